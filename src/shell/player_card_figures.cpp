/*
 * Derives the card's figures from the profile and writes them into g.card, leaving the profile
 * untouched. computeCardFigures turns the first-win cells of TAB_LOCK into 0 or 1 flags with
 * running totals, then takes the match count and win rate from the win and loss counters. It does
 * not write g.card.P, which here only clearCardFigures sets. trophyFlag stands apart: it reads the
 * profile's tournament wins directly and stores nothing.
 */
#include "shell/player_card_figures.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace shell {

namespace {

constexpr int kDrillRows = 4;
constexpr int kDrillLevels = 4;
constexpr int kOpponents = 16;

// Narrows to int by pinning at the int limits, so a sum of two large counters stays at the maximum
// instead of wrapping negative.
int saturated(std::int64_t n) {
    return static_cast<int>(std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// A first-win flag counts only when it holds exactly 1.
int won(int cell) {
    return cell == 1 ? 1 : 0;
}

}  // namespace

std::string_view trophyFlag(const state::GameValues& g, int tournament) {
    if (tournament < 0 || tournament >= state::kTournaments) return {};
    if (g.profile.Player_T_Wins[static_cast<std::size_t>(tournament)] == 0) return {};
    // Dividing by 4 picks the tier and the remainder picks the slot: tournament 6 gives tier 1,
    // slot 2, so "F_AUS".
    const auto& tier = kTrophyTiers[static_cast<std::size_t>(tournament / 4)];
    return tier.hostFlags[static_cast<std::size_t>(tournament % 4)];
}

int winRate(int wins, int lost) {
    // A damaged save may hold negative counts; they count as none.
    const std::int64_t w = std::max(wins, 0);
    const std::int64_t n = w + std::max(lost, 0);
    if (n == 0) return 0;
    // Adding half the divisor before dividing rounds half up in whole numbers: 1 win and 7 losses
    // give (200 + 8) / 16 = 13 for 12.5 percent.
    return static_cast<int>((200 * w + n) / (2 * n));
}

void clearCardFigures(state::GameValues& g) {
    g.card.P.Clear = g.card.P.Drop = g.card.P.Drive = g.card.P.Serve = g.card.P.Speed =
        g.card.P.Stamina = 0;
    g.card.NbMatchs = 0;
    g.card.Rate = 0;
    g.card.Ttotal = 0;
    g.card.TMtotal = 0;
    g.card.TC.fill(0);
    g.card.TD.fill(0);
    g.card.TH.fill(0);
    g.card.TS.fill(0);
    g.card.TM.fill(0);
}

void computeCardFigures(state::GameValues& g) {
    // Rows 0 to 3 of TAB_LOCK are the clear, drop, drive and serve drills.
    const std::array<std::array<int, 4>*, kDrillRows> drills{&g.card.TC, &g.card.TD, &g.card.TH,
                                                             &g.card.TS};
    g.card.Ttotal = 0;
    for (int row = 0; row < kDrillRows; ++row) {
        for (int level = 0; level < kDrillLevels; ++level) {
            const int flag = won(
                g.profile.TAB_LOCK[static_cast<std::size_t>(row)][static_cast<std::size_t>(level)]);
            (*drills[static_cast<std::size_t>(row)])[static_cast<std::size_t>(level)] = flag;
            g.card.Ttotal += flag;
        }
    }
    g.card.TMtotal = 0;
    for (int opponent = 0; opponent < kOpponents; ++opponent) {
        const int flag =
            won(g.profile.TAB_LOCK[state::Lock_Row_Challenge][static_cast<std::size_t>(opponent)]);
        g.card.TM[static_cast<std::size_t>(opponent)] = flag;
        g.card.TMtotal += flag;
    }
    g.card.NbMatchs = saturated(std::int64_t{g.profile.Player_Wins} + g.profile.Player_Lost);
    g.card.Rate = winRate(g.profile.Player_Wins, g.profile.Player_Lost);
}

}  // namespace shell
