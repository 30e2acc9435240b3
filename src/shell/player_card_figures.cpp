#include "shell/player_card_figures.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace shell {

namespace {

constexpr int kDrillRows = 4;
constexpr int kDrillLevels = 4;
constexpr int kOpponents = 16;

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
    if (g.Player_T_Wins[static_cast<std::size_t>(tournament)] == 0) return {};
    const auto& tier = kTrophyTiers[static_cast<std::size_t>(tournament / 4)];
    return tier.hostFlags[static_cast<std::size_t>(tournament % 4)];
}

int winRate(int wins, int lost) {
    // A damaged save may hold negative counts; they count as none.
    const std::int64_t w = std::max(wins, 0);
    const std::int64_t n = w + std::max(lost, 0);
    if (n == 0) return 0;
    return static_cast<int>((200 * w + n) / (2 * n));
}

void clearCardFigures(state::GameValues& g) {
    g.P_Clear = g.P_Drop = g.P_Drive = g.P_Serve = g.P_Speed = g.P_Stamina = 0;
    g.NbMatchs = 0;
    g.Rate = 0;
    g.Ttotal = 0;
    g.TMtotal = 0;
    g.TC.fill(0);
    g.TD.fill(0);
    g.TH.fill(0);
    g.TS.fill(0);
    g.TM.fill(0);
}

void computeCardFigures(state::GameValues& g) {
    // Rows 0 to 3 of TAB_LOCK are the clear, drop, drive and serve drills.
    const std::array<std::array<int, 4>*, kDrillRows> drills{&g.TC, &g.TD, &g.TH, &g.TS};
    g.Ttotal = 0;
    for (int row = 0; row < kDrillRows; ++row) {
        for (int level = 0; level < kDrillLevels; ++level) {
            const int flag =
                won(g.TAB_LOCK[static_cast<std::size_t>(row)][static_cast<std::size_t>(level)]);
            (*drills[static_cast<std::size_t>(row)])[static_cast<std::size_t>(level)] = flag;
            g.Ttotal += flag;
        }
    }
    g.TMtotal = 0;
    for (int opponent = 0; opponent < kOpponents; ++opponent) {
        const int flag =
            won(g.TAB_LOCK[state::Lock_Row_Challenge][static_cast<std::size_t>(opponent)]);
        g.TM[static_cast<std::size_t>(opponent)] = flag;
        g.TMtotal += flag;
    }
    g.NbMatchs = saturated(std::int64_t{g.Player_Wins} + g.Player_Lost);
    g.Rate = winRate(g.Player_Wins, g.Player_Lost);
}

}  // namespace shell
