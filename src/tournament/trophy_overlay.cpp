/*
 * Works out what a won final is worth in each Open and draws the matching congratulation over the
 * bracket. On creation the career overlay turns the profile's first-win flags into the rewards in
 * B_TR and keeps a copy of those flags. Its drawing picks the wording from the copy and takes the
 * amounts from B_TR. The quick-play overlay shares the text table but reads no flag and writes no
 * reward. Both draw nothing until a TOURNOI_Vict object stands in the world.
 */
#include "tournament/trophy_overlay.h"

#include <cstddef>
#include <string_view>

#include "challenge/reward_amounts.h"
#include "tournament/open_table.h"
#include "tournament/trophy_button.h"

namespace tournament {

namespace {

// In front of the trophy and of the bracket.
constexpr double kTextDepth = -1100;

// Selects the rows of kLines to draw; a row belongs to one case, so a text shown in several cases
// is repeated in the table.
enum class Case { FirstWin, WonBefore, QuickPlay };

using challenge::Amount;

struct Line {
    Case shown;
    std::string_view words;
    double x;
    double y;  // the text's top
    runtime::Align align;
    Amount amount;
};

constexpr auto C = runtime::Align::Center;
constexpr auto L = runtime::Align::Left;

// clang-format off
constexpr std::array<Line, 16> kLines{{
    {Case::FirstWin,  "Great !!!",                374,  18, C, Amount::None},
    {Case::FirstWin,  "You win many XP points:",  374,  58, C, Amount::None},
    {Case::FirstWin,  " Clear XP",                274,  98, L, Amount::Clear},
    {Case::FirstWin,  " Drop  XP",                274, 138, L, Amount::Drop},
    {Case::FirstWin,  " Drive XP",                274, 178, L, Amount::Drive},
    {Case::FirstWin,  " Serve XP",                274, 218, L, Amount::Serve},
    {Case::FirstWin,  " Speed XP",                274, 258, L, Amount::Speed},
    {Case::FirstWin,  " Stamina XP",              274, 298, L, Amount::Stamina},
    {Case::FirstWin,  " EXP",                     274, 338, L, Amount::XP},
    {Case::FirstWin,  " Press to Continue ",      214, 420, L, Amount::None},
    {Case::WonBefore, "Great !!!",                374,  18, C, Amount::None},
    {Case::WonBefore, " But You have already ",   214, 168, L, Amount::None},
    {Case::WonBefore, " won this stage ",         214, 208, L, Amount::None},
    {Case::WonBefore, " Press to Continue ",      214, 420, L, Amount::None},
    {Case::QuickPlay, "Great !!!",                374,  18, C, Amount::None},
    {Case::QuickPlay, " Press to Continue ",      214, 420, L, Amount::None},
}};
// clang-format on

void drawLines(runtime::Canvas& canvas, Case shown, const state::Bonus_Entry& reward) {
    runtime::TextStyle style;
    style.font = "font7";
    style.scale = 1.5;
    style.color = runtime::Color{0, 255, 0, 255};
    for (const Line& line : kLines) {
        if (line.shown != shown) continue;
        // One style object serves all rows, so the alignment is set for each; otherwise a
        // left-aligned row would keep the centring of the heading before it.
        style.align = line.align;
        canvas.text(line.x, line.y, challenge::withAmount(reward, line.amount, line.words), style);
    }
}

// Returns a reference into the profile, not a copy: a flag set later shows through it. A caller
// that needs the earlier value has to copy it.
const auto& tournamentRow(const state::GameValues& g) {
    return g.profile.TAB_LOCK[static_cast<std::size_t>(state::Lock_Row_Tournament)];
}

bool namesAnOpen(int i) {
    return i >= 0 && i < state::kOpens;
}

}  // namespace

// Overwrites every entry from the flags as they are now, so calling it again after a win empties
// that Open's reward. With flags 1, 0 in the first two columns, B_TR[0] becomes an empty entry and
// B_TR[1] gets kTrophySkill six times plus kOpenTable[1].firstWinXP. The same index must mean the
// same Open in all three tables.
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
    // Copied in the same call that fixed B_TR, so a 0 here goes with a full reward there.
    for (std::size_t i = 0; i < fixedFlags_.size(); ++i) fixedFlags_[i] = row[i];
}

void GEST_BONUS_TOURNOI::draw(runtime::Canvas& canvas) const {
    if (!world().exists(TOURNOI_Vict::kKind)) return;
    const auto& g = values();
    const int i = g.shell.CPU_ADV;
    // The range test comes first because a negative index cast to std::size_t would become a huge
    // one.
    if (namesAnOpen(i) && fixedFlags_[static_cast<std::size_t>(i)] == 0) {
        drawLines(canvas, Case::FirstWin, g.tournament.B_TR[static_cast<std::size_t>(i)]);
    } else {
        // An index that names no Open also lands here. The empty reward is enough, as no WonBefore
        // row shows an amount.
        drawLines(canvas, Case::WonBefore, {});
    }
}

void GEST_BONUS_TOURNOI_DEMO::create() {
    depth = kTextDepth;
}

void GEST_BONUS_TOURNOI_DEMO::draw(runtime::Canvas& canvas) const {
    if (world().exists(TOURNOI_Vict::kKind)) drawLines(canvas, Case::QuickPlay, {});
}

}  // namespace tournament
