#pragma once

#include <array>

#include "drills/drill_kinds.h"
#include "state/game_values.h"

namespace drills {

// A drill level's first-win reward by Drill_Level, the same for every drill.
inline constexpr std::array<state::Drill_Bonus, kDrillLevels> kFirstWinBonus{{
    {11, 2, 2, 25},
    {11, 2, 2, 35},
    {11, 3, 3, 45},
    {11, 4, 4, 55},
}};

// The first-win flag of a drill level (TAB_LOCK row Drill_Kind); null outside levels 0 to 3.
int* firstWinFlag(state::GameValues& g, DrillKind kind, int level);
const int* firstWinFlag(const state::GameValues& g, DrillKind kind, int level);

// Every drill level's reward from its flag: the full reward while the flag is 0, nothing
// otherwise (a hand-edited cell holding anything but 0 never pays).
void fixDrillRewards(state::GameValues& g);

// The reward fixed for a drill level; nothing outside levels 0 to 3.
state::Drill_Bonus fixedReward(const state::GameValues& g, DrillKind kind, int level);

// Pays a level's fixed reward into the drill's skill, XP_Speed, XP_Stamina and XP_General
// (a huge value stops at the largest int) and marks the level won, in one step: a level is
// only ever marked won by the payment itself.
void payDrillReward(state::GameValues& g, const Drill& drill, int level);

}  // namespace drills
