/*
 * Fills one asset registry by passing it to each group's add function in turn: fonts first, then
 * the two sets of sounds, then the pictures, group by group. No state is kept here between the
 * calls, and they return nothing that is looked at.
 */
#include "art/book.h"

#include "art/fonts.h"
#include "art/pictures_adv.h"
#include "art/pictures_card.h"
#include "art/pictures_challenge.h"
#include "art/pictures_controls.h"
#include "art/pictures_creation.h"
#include "art/pictures_drill_results.h"
#include "art/pictures_drills.h"
#include "art/pictures_feedback.h"
#include "art/pictures_flags.h"
#include "art/pictures_help.h"
#include "art/pictures_match.h"
#include "art/pictures_menu.h"
#include "art/pictures_player.h"
#include "art/pictures_shuttle.h"
#include "art/pictures_start.h"
#include "art/pictures_tournament_bracket.h"
#include "art/pictures_tournament_select.h"
#include "art/pictures_tournament_trophy.h"
#include "art/pictures_training.h"
#include "art/sounds.h"
#include "art/stroke_sounds.h"

namespace art {

// A new group of pictures or sounds needs its header included above and its call added here;
// defining its add function alone does not bring it into the registry through this path.
void registerAll(runtime::Assets& assets) {
    addFonts(assets);
    addSounds(assets);
    addStrokeSounds(assets);
    addStartPictures(assets);
    addMenuPictures(assets);
    addCardPictures(assets);
    addControlsPictures(assets);
    addFlagPictures(assets);
    addCreationPictures(assets);
    addShuttlePictures(assets);
    addPlayerPictures(assets);
    addHelpPictures(assets);
    addFeedbackPictures(assets);
    addOpponentPictures(assets);
    addChallengePictures(assets);
    addMatchPictures(assets);
    addDrillResultPictures(assets);
    addTrainingPictures(assets);
    addDrillPictures(assets);
    addTournamentBracketPictures(assets);
    addTournamentSelectPictures(assets);
    addTrophyPictures(assets);
}

}  // namespace art
