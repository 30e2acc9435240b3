/*
 * Fills the asset store and the catalog by calling the subsystems' own register functions one
 * after another. The shell's start screen and main menus also take a table of screen names that
 * belong to drills, challenge and tournament, so those names are joined to the shell here. Session
 * calls this once in its constructor, before it builds the world on the same catalog.
 */
#include "game/catalog.h"

#include "art/book.h"
#include "challenge/challenge.h"
#include "challenge/setup_screens.h"
#include "drills/drills.h"
#include "drills/training_menus.h"
#include "play/match_screens.h"
#include "play/scoreboards.h"
#include "rally/rally.h"
#include "shell/back_buttons.h"
#include "shell/career_home.h"
#include "shell/controls_help.h"
#include "shell/main_menu.h"
#include "shell/player_card.h"
#include "shell/player_creation.h"
#include "shell/start_menu.h"
#include "shell/touch_controls.h"
#include "tournament/selection.h"
#include "tournament/tournament.h"

namespace game {

namespace {

constexpr shell::Activities kActivities{
    .training = drills::kTrainingMenuScreen,
    .trainingDemo = drills::kTrainingMenuDemoScreen,
    .match = challenge::kMatchSetupScreen,
    .matchDemo = challenge::kMatchSetupDemoScreen,
    .tournament = tournament::kSelectionScreen,
    .tournamentDemo = tournament::kSelectionDemoScreen,
    .tournamentFromStart = tournament::kSelectionDemo2Screen,
};

}  // namespace

void registerEverything(runtime::Catalog& catalog, runtime::Assets& assets) {
    art::registerAll(assets);
    shell::registerStartScreen(catalog, kActivities);
    shell::registerTouchControls(catalog);
    shell::registerMainMenus(catalog, kActivities);
    shell::registerPlayerCard(catalog);
    shell::registerCareerHome(catalog);
    shell::registerPlayerCreation(catalog);
    shell::registerBackButtons(catalog);
    shell::registerControlsHelp(catalog);
    rally::registerRally(catalog);
    // The practice scoreboard's kind goes in as a value; registerMatch has not run yet at this
    // point.
    drills::registerDrills(catalog, play::Scoreboard_Practice::kKind);
    challenge::registerChallenge(catalog);
    play::registerMatch(catalog);
    tournament::registerTournament(catalog);
}

}  // namespace game
