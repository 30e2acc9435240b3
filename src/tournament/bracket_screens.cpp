#include "tournament/bracket_screens.h"

#include <cstddef>
#include <utility>

#include "rally/rally.h"
#include "shell/back_buttons.h"
#include "shell/profile.h"
#include "tournament/bracket_run.h"
#include "tournament/bracket_screen.h"
#include "tournament/match_handoff.h"
#include "tournament/match_results.h"
#include "tournament/roster_kinds.h"
#include "tournament/steppers.h"
#include "tournament/trophy_button.h"
#include "tournament/trophy_overlay.h"

namespace tournament {

namespace {

constexpr double kButtonDepth = -900;

// The last matches of round 2 and of the quarter-finals: a user who won one of them
// resumes on the next round's first match.
constexpr int kLastRoundOneRow = 15;
// TAB_RESULT keeps one winner a match: 16 in rows 0 to 15, then 8 in rows 16 to 23 and 4 in rows
// 24 to 27.
constexpr int kLastRoundTwoRow = 23;
constexpr int kLastQuarterRow = 27;

bool career(const state::GameValues& g) {
    return g.shell.DEMO == state::PlayMode::Career;
}

// A seeking stepper made on entry stands on the next round's first match and decides it in
// the entry frame, as a press's match is decided in the frame of the press.
template <class Seeking>
void seekAtOnce(runtime::World& w) {
    w.create<Seeking>(kStepperAt.x, kStepperAt.y).step();
}

}  // namespace

void GESTION_TOURNOI_Init::create() {
    auto& g = values();
    // handOffMatch writes these as matches are confirmed, so here they lose what an earlier
    // bracket left in them.
    g.tournament.n_Init = 0;
    g.tournament.j_Init = 0;
    g.tournament.i_Tour = 0;
    g.tournament.Player_IA = 0;
    g.tournament.Player_Level = 0;
    g.opponentSetup.ADV_IA = 0;
    // The roster before the draw that copies it.
    world().create(TDBRANK::kKind, kFrameAt.x, kFrameAt.y);
    world().create(TDBTOURNOI::kKind, kFrameAt.x, kFrameAt.y);
    world().create(AFFICH_TOURNOI_Init::kKind, kFrameAt.x, kFrameAt.y);
    // Leaving before the first match counts and saves nothing.
    if (career(g)) {
        world().create(shell::Return::kKind, kBackAt.x, kBackAt.y);
    } else {
        world().create(shell::Return_Training_Demo::kKind, kBackAt.x, kBackAt.y);
    }
}

void ButtonTournoi_First_Start::create() {
    OnceButton::create();
    depth = kButtonDepth;
}

void ButtonTournoi_First_Start::actOnce() {
    // The reset comes first, so that the stepper this button turns into starts on fresh cursors.
    resetBracket(values().tournament);
    runtime::World& w = world();
    // This object is gone once it has turned: only the world is used after it.
    w.changeKind(*this, ButtonTournoi_Init::kKind);
    w.create(Moteur::kKind, kResultsAt.x, kResultsAt.y);
}

void GESTION_TOURNOI::create() {
    const bool quick = values().shell.DEMO == state::PlayMode::QuickPlay;
    world().create(quick ? GEST_BONUS_TOURNOI_DEMO::kKind : GEST_BONUS_TOURNOI::kKind, x, y);
    world().create(AFFICH_TOURNOI::kKind, kFrameAt.x, kFrameAt.y);
    world().create(Moteur2::kKind, kResultsAt.x, kResultsAt.y);
    resume();
}

void GESTION_TOURNOI::resume() {
    auto& t = values().tournament;
    const auto stepper = [&](const char* kind) {
        world().create(kind, kStepperAt.x, kStepperAt.y);
    };
    const auto nextMatch = [&] {
        t.k += 2;
        t.m += 1;
        t.j += 1;
    };
    switch (t.i_Tour) {
        case 1:
            if (t.j == kLastRoundOneRow) {
                t.n_Init = 0;
                t.n = kRoundOneEnd;
                t.j = kFirstLaterRow;
                seekAtOnce<ButtonTournoiQuarter>(world());
            } else {
                stepper(ButtonTournoi2::kKind);
            }
            break;
        case 2:
            if (t.j == kLastRoundTwoRow) {
                nextMatch();
                seekAtOnce<ButtonTournoiSemi>(world());
            } else {
                stepper(ButtonTournoiQuarter2::kKind);
            }
            break;
        case 3:
            if (t.j == kLastQuarterRow) {
                nextMatch();
                seekAtOnce<ButtonTournoiFinal>(world());
            } else {
                stepper(ButtonTournoiSemi2::kKind);
            }
            break;
        case 4:
            stepper(ButtonTournoiFinal2::kKind);
            break;
        case 5:
            if (isUser(t.TAB_RESULT[kChampionRow].marker)) crown();
            break;
        default:
            break;
    }
}

void GESTION_TOURNOI::crown() {
    auto& g = values();
    const int open = g.shell.CPU_ADV;
    if (career(g) && open >= 0 && open < state::kOpens) {
        state::raiseCount(g.profile.Player_T_Wins[static_cast<std::size_t>(open)], 1);
        // Saved at once: the game may close before any later save point.
        shell::Save_Parameters(world());
    }
    // Standing before this controller on the screen, so it is there to hide.
    if (runtime::Object* back = world().find(Return_Tournament::kKind)) world().deactivate(*back);
    world().create(TOURNOI_Vict::kKind, kTrophyButtonAt.x, kTrophyButtonAt.y);
}

void registerBracketRun(runtime::Catalog& catalog) {
    registerSteppers(catalog);
    registerMatchHandOff(catalog);
    registerMatchResults(catalog);
    catalog.addKind<GESTION_TOURNOI_Init>();
    catalog.addKind<ButtonTournoi_First_Start>();
    catalog.addKind<GESTION_TOURNOI>();

    runtime::Screen start;
    start.name = kBracketStartScreen;
    start.objects = {
        {GESTION_TOURNOI_Init::kKind, 0, 0},
        {ButtonTournoi_First_Start::kKind, kStepperAt.x, kStepperAt.y},
    };
    catalog.addScreen(std::move(start));

    runtime::Screen bracket;
    bracket.name = kBracketScreen;
    bracket.objects = {
        {Return_Tournament::kKind, kBackAt.x, kBackAt.y},
        {GESTION_TOURNOI::kKind, 0, 0},
    };
    catalog.addScreen(std::move(bracket));
}

}  // namespace tournament
