/*
 * Closes a tournament match or leaves the bracket: the match's winner is copied into the result
 * table and the next screen is opened. Each actOnce is reached through OnceButton::act, which lets
 * only a button's first press in, so repeated touches cannot raise a count twice. career() splits
 * the paths: quick play fills the same table but skips the counts and the saves.
 */
#include "tournament/match_results.h"

#include <cstddef>

#include "shell/main_menu.h"
#include "shell/profile.h"
#include "shell/start_menu.h"
#include "state/game_values.h"
#include "tournament/bracket_screens.h"
#include "tournament/selection.h"

namespace tournament {

namespace {

// Above the court and its players.
constexpr double kButtonDepth = -900;

bool career(const state::GameValues& g) {
    return g.shell.DEMO == state::PlayMode::Career;
}

// Row j of TAB_RESULT, or nothing when the cursor stands outside it.
state::Result_Entry* resultRow(state::GameValues& g) {
    // The cursor is read here and not moved. Outside 0 to kBracketResults - 1 the caller writes no
    // row, yet still counts, saves and changes screen.
    const int j = g.tournament.j;
    if (j < 0 || j >= state::kBracketResults) return nullptr;
    return &g.tournament.TAB_RESULT[static_cast<std::size_t>(j)];
}

}  // namespace

void TOURNOI_Match_Victory::create() {
    OnceButton::create();
    depth = kButtonDepth;
}

void TOURNOI_Match_Victory::actOnce() {
    auto& g = values();
    // Raised before Save_Parameters runs below, so the win is already in the values when they are
    // saved.
    if (career(g)) state::raiseCount(g.profile.Player_Wins, 1);
    // The colour column stays 0: nothing reads the user's.
    if (state::Result_Entry* row = resultRow(g)) {
        *row = {.name = g.shell.username,
                .flag = g.profile.Pays_Player,
                .level = g.tournament.Player_Level,
                .marker = g.tournament.Player_IA,
                .code = g.profile.Pays_Abv,
                .outfit = 0};
    }
    // Quick play's preset stands over the profile in memory: it never reaches the file.
    if (career(g)) shell::Save_Parameters(world());
    world().goTo(kBracketScreen);
}

void TOURNOI_Match_Lost::create() {
    OnceButton::create();
    depth = kButtonDepth;
}

void TOURNOI_Match_Lost::actOnce() {
    auto& g = values();
    if (career(g)) {
        state::raiseCount(g.profile.Player_Lost, 1);
        shell::Save_Parameters(world());
    }
    if (state::Result_Entry* row = resultRow(g)) {
        const auto& o = g.opponentSetup;
        *row = {.name = o.Pays_ADV,
                .flag = o.Pays_ADV_Flag,
                .level = o.niveau_ADV,
                .marker = o.ADV_IA,
                .code = o.Pays_ADV_Abv,
                .outfit = 0};
    }
    // A loss does not return to the bracket as a win does; the mode decides which menu follows.
    if (career(g)) {
        world().goTo(shell::kMainMenuScreen);
    } else {
        world().goTo(shell::kStartScreen);
    }
}

void Return_Tournament::create() {
    OnceButton::create();
    depth = kButtonDepth;
}

void Return_Tournament::actOnce() {
    if (career(values())) {
        shell::Save_Parameters(world());
        world().goTo(shell::kMainMenuScreen);
    } else {
        world().goTo(kSelectionDemo2Screen);
    }
}

void registerMatchResults(runtime::Catalog& catalog) {
    catalog.addKind<TOURNOI_Match_Victory>();
    catalog.addKind<TOURNOI_Match_Lost>();
    catalog.addKind<Return_Tournament>();
}

}  // namespace tournament
