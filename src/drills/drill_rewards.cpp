/*
 * Works out, hands over and records the first-win rewards of the drill levels. fixDrillRewards
 * turns the profile's flags into the reward table B_T, fixedReward reads one cell of it, and
 * payDrillReward adds that cell to the experience and sets the flag. Setting the flag leaves B_T
 * as it was, so fixDrillRewards has to run before the table shows that level as paid.
 */
#include "drills/drill_rewards.h"

#include <cstddef>
#include <utility>

#include "shell/capped_add.h"

namespace drills {

namespace {

bool validLevel(int level) {
    return level >= 0 && level < kDrillLevels;
}

}  // namespace

const int* firstWinFlag(const state::GameValues& g, DrillKind kind, int level) {
    if (!validLevel(level)) return nullptr;
    return &g.profile.TAB_LOCK[static_cast<std::size_t>(kind)][static_cast<std::size_t>(level)];
}

int* firstWinFlag(state::GameValues& g, DrillKind kind, int level) {
    // as_const picks the const overload, without which this would call itself; the cast only
    // undoes that added const, since g came in writable.
    return const_cast<int*>(firstWinFlag(std::as_const(g), kind, level));
}

void fixDrillRewards(state::GameValues& g) {
    for (const Drill* drill : kDrills) {
        for (int level = 0; level < kDrillLevels; ++level) {
            const auto l = static_cast<std::size_t>(level);
            // B_T runs level first, then drill; TAB_LOCK runs the other way round.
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
    shell::addCapped(g.profile.XP.*drill.skill, reward.Skill);
    shell::addCapped(g.profile.XP.Speed, reward.Speed);
    shell::addCapped(g.profile.XP.Stamina, reward.Stamina);
    shell::addCapped(g.profile.XP_General, reward.XP);
    *flag = 1;
}

}  // namespace drills
