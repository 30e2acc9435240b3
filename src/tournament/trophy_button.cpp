#include "tournament/trophy_button.h"

#include <cstddef>

#include "challenge/setup_screens.h"
#include "shell/main_menu.h"
#include "shell/profile.h"
#include "state/game_values.h"
#include "tournament/trophy_overlay.h"

namespace tournament {

namespace {

// In front of the bracket, behind the reward texts.
constexpr double kTrophyDepth = -1000;

}  // namespace

void TOURNOI_Vict::create() {
    ResultButton::create();
    depth = kTrophyDepth;
}

void TOURNOI_Vict::settle() {
    auto& g = values();
    g.match.victory = state::Victory::Running;
    if (g.shell.DEMO != state::PlayMode::Career) {
        world().goTo(challenge::kMatchSetupDemoScreen);
        return;
    }
    state::raiseCount(g.profile.Player_Wins, 1);
    // Only the career overlay fixed a reward to pay.
    const int i = g.shell.CPU_ADV;
    if (i >= 0 && i < state::kOpens && world().exists(GEST_BONUS_TOURNOI::kKind)) {
        const auto column = static_cast<std::size_t>(i);
        g.profile.TAB_LOCK[static_cast<std::size_t>(state::Lock_Row_Tournament)][column] = 1;
        challenge::payReward(g, g.tournament.B_TR[column]);
    }
    // The extra win, the reward and the flag are on disk before the main menu opens: the
    // game may be closed there. Quick play never saves its preset skills over the career.
    shell::Save_Parameters(world());
    world().goTo(shell::kMainMenuScreen);
}

void registerTrophy(runtime::Catalog& catalog) {
    catalog.addKind<GEST_BONUS_TOURNOI>();
    catalog.addKind<GEST_BONUS_TOURNOI_DEMO>();
    catalog.addKind<TOURNOI_Vict>();
}

}  // namespace tournament
