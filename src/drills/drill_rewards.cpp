/*
 * Works out and pays the drills' first-win XP. fixDrillRewards turns the win flags into amounts in
 * the B_T table, and payDrillReward later pays from that table without testing the flag again. The
 * table must therefore be fixed before a payment, and a newly set flag lowers the reward only at
 * the next fixing.
 */
#include "drills/drill_rewards.h"

#include <cstddef>
#include <limits>
#include <utility>

namespace drills {

namespace {

bool validLevel(int level) {
    return level >= 0 && level < kDrillLevels;
}

void add(int& to, int amount) {
    // Summed in a wider type so that the int itself never overflows: 2147483640 plus 11 is stored
    // as 2147483647.
    const long long sum = static_cast<long long>(to) + amount;
    to = sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                               : static_cast<int>(sum);
}

}  // namespace

const int* firstWinFlag(const state::GameValues& g, DrillKind kind, int level) {
    if (!validLevel(level)) return nullptr;
    return &g.profile.TAB_LOCK[static_cast<std::size_t>(kind)][static_cast<std::size_t>(level)];
}

int* firstWinFlag(state::GameValues& g, DrillKind kind, int level) {
    // as_const picks the const overload, without which this would call itself; the cast is legal
    // because g came in non-const.
    return const_cast<int*>(firstWinFlag(std::as_const(g), kind, level));
}

void fixDrillRewards(state::GameValues& g) {
    for (const Drill* drill : kDrills) {
        for (int level = 0; level < kDrillLevels; ++level) {
            const auto l = static_cast<std::size_t>(level);
            // B_T is indexed by level first, TAB_LOCK by kind first. Level 2 with flag 0 gets {11,
            // 3, 3, 45}.
            g.drillRewards.B_T[l][static_cast<std::size_t>(drill->kind)] =
                *firstWinFlag(g, drill->kind, level) == 0 ? kFirstWinBonus[l]
                                                          : state::Drill_Bonus{};
        }
    }
}

state::Drill_Bonus fixedReward(const state::GameValues& g, DrillKind kind, int level) {
    if (!validLevel(level)) return {};
    return g.drillRewards.B_T[static_cast<std::size_t>(level)][static_cast<std::size_t>(kind)];
}

void payDrillReward(state::GameValues& g, const Drill& drill, int level) {
    int* flag = firstWinFlag(g, drill.kind, level);
    if (flag == nullptr) return;
    const state::Drill_Bonus reward = fixedReward(g, drill.kind, level);
    add(g.profile.XP.*drill.skill, reward.Skill);
    add(g.profile.XP.Speed, reward.Speed);
    add(g.profile.XP.Stamina, reward.Stamina);
    add(g.profile.XP_General, reward.XP);
    *flag = 1;
}

}  // namespace drills
