#include "game/catalog.h"

#include "art/book.h"
#include "challenge/challenge.h"
#include "play/match_screens.h"
#include "rally/adv.h"
#include "rally/jo.h"
#include "rally/line_judge.h"
#include "rally/reach.h"
#include "rally/shadow.h"
#include "rally/shuttle.h"
#include "rally/timing_feedback.h"
#include "shell/back_buttons.h"
#include "shell/career_home.h"
#include "shell/controls_help.h"
#include "shell/main_menu.h"
#include "shell/player_card.h"
#include "shell/player_creation.h"
#include "shell/start_menu.h"
#include "shell/touch_controls.h"

namespace game {

void registerEverything(runtime::Catalog& catalog, runtime::Assets& assets) {
    art::registerAll(assets);
    shell::registerStartScreen(catalog);
    shell::registerTouchControls(catalog);
    shell::registerMainMenus(catalog);
    shell::registerPlayerCard(catalog);
    shell::registerCareerHome(catalog);
    shell::registerPlayerCreation(catalog);
    shell::registerBackButtons(catalog);
    shell::registerControlsHelp(catalog);
    rally::registerShuttles(catalog);
    rally::registerPlayer(catalog);
    rally::registerReachAndStamina(catalog);
    rally::registerLineJudges(catalog);
    rally::registerShadows(catalog);
    rally::registerTimingFeedback(catalog);
    rally::registerOpponent(catalog);
    challenge::registerChallenge(catalog);
    play::registerMatch(catalog);
}

}  // namespace game
