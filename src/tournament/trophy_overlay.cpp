/*
 * Shows the texts that go with the trophy after a won final and, in career, fixes what each Open
 * will pay. The career overlay fills B_TR and copies the won flags when it is created, then draws
 * nothing until a TOURNOI_Vict exists. TOURNOI_Vict::settle later pays from B_TR and sets the live
 * flag, provided the career overlay is there. The quick-play overlay only draws.
 */
#include "tournament/trophy_overlay.h"

#include <cstddef>
#include <string_view>

#include "shell/result_lines.h"
#include "tournament/open_table.h"
#include "tournament/trophy_button.h"

namespace tournament {

namespace {

// In front of the trophy and of the bracket.
constexpr double kTextDepth = -1100;

using shell::ResultLine;
constexpr auto C = runtime::Align::Center;
constexpr auto L = runtime::Align::Left;

// clang-format off
constexpr std::array<ResultLine, 4> kWonBefore{{
    {.words = "Great !!!",              .x = 374, .y =  18, .align = C},
    {.words = " But You have already ", .x = 214, .y = 168, .align = L},
    {.words = " won this stage ",       .x = 214, .y = 208, .align = L},
    {.words = " Press to Continue ",    .x = 214, .y = 420, .align = L},
}};
constexpr std::array<ResultLine, 2> kQuickPlay{{
    {.words = "Great !!!",              .x = 374, .y =  18, .align = C},
    {.words = " Press to Continue ",    .x = 214, .y = 420, .align = L},
}};
// clang-format on

constexpr shell::FirstWinPanel kFirstWin{
    .middleX = 374, .top = 18, .rewardX = 274, .pressAt = {214, 420}};

runtime::TextStyle textStyle() {
    runtime::TextStyle style;
    style.font = "font7";
    style.scale = 1.5;
    style.color = runtime::kGreen;
    return style;
}

// Column i belongs to Open i: 0 until its first win is settled, then 1. This is the live row, not
// the overlay's copy.
const auto& tournamentRow(const state::GameValues& g) {
    return g.profile.TAB_LOCK[static_cast<std::size_t>(state::Lock_Row_Tournament)];
}

bool namesAnOpen(int i) {
    return i >= 0 && i < state::kOpens;
}

}  // namespace

// Must run before settle sets the won flag, or the first win would find an empty reward. A flag of
// 0 gives kTrophySkill six times plus the Open's firstWinXP; any other flag gives a default entry.
// The index runs over B_TR, so kOpenTable and the flag row need at least as many columns.
void fixOpenRewards(state::GameValues& g) {
    for (std::size_t i = 0; i < g.tournament.B_TR.size(); ++i) {
        const int xp = kOpenTable[i].firstWinXP;
        g.tournament.B_TR[i] = tournamentRow(g)[i] == 0 ? state::Bonus_Entry{kTrophySkill,
                                                                             kTrophySkill,
                                                                             kTrophySkill,
                                                                             kTrophySkill,
                                                                             kTrophySkill,
                                                                             kTrophySkill,
                                                                             xp}
                                                        : state::Bonus_Entry{};
    }
}

void GEST_BONUS_TOURNOI::create() {
    depth = kTextDepth;
    auto& g = values();
    fixOpenRewards(g);
    const auto& row = tournamentRow(g);
    // A copy, because settle sets the live flag to 1; a draw after that still shows the first-win
    // reward.
    for (std::size_t i = 0; i < fixedFlags_.size(); ++i) fixedFlags_[i] = row[i];
}

void GEST_BONUS_TOURNOI::draw(runtime::Canvas& canvas) const {
    if (!world().exists(TOURNOI_Vict::kKind)) return;
    const auto& g = values();
    const int i = g.shell.CPU_ADV;
    // With CPU_ADV 3 and a copied flag of 0, B_TR[3] is shown. A flag already set, or an index
    // that names no Open, gives the won-before lines.
    if (namesAnOpen(i) && fixedFlags_[static_cast<std::size_t>(i)] == 0) {
        shell::drawFirstWin(canvas, kFirstWin, g.tournament.B_TR[static_cast<std::size_t>(i)],
                            textStyle());
    } else {
        shell::drawResultLines(canvas, kWonBefore, textStyle());
    }
}

// Fixes no rewards, as quick play pays none.
void GEST_BONUS_TOURNOI_DEMO::create() {
    depth = kTextDepth;
}

void GEST_BONUS_TOURNOI_DEMO::draw(runtime::Canvas& canvas) const {
    if (world().exists(TOURNOI_Vict::kKind)) {
        shell::drawResultLines(canvas, kQuickPlay, textStyle());
    }
}

}  // namespace tournament
