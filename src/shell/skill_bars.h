#pragma once

#include <array>

#include "runtime/canvas.h"
#include "state/game_values.h"

namespace shell {

// The six skills in Skill_Set order: Clear, Drop, Drive, Serve, Speed, Stamina.
constexpr int kSkills = 6;
using SkillValues = std::array<int, kSkills>;

// Points on the bars' full scale; a value above it runs past the end of the track.
constexpr int kSkillFullScale = 300;

// A skill as a percentage of the full scale, rounded to the nearest whole number.
constexpr int skillPercent(int value) {
    // value * 100 / 300 is value / 3, whose fraction is never a half.
    const long long v = value;
    return static_cast<int>(v >= 0 ? (v + 1) / 3 : (v - 1) / 3);
}

SkillValues skillPercents(const SkillValues& skills);

// Draws the six bars of one player, the block's origin at (x0, y0); gives back the six
// percentages it wrote.
SkillValues Skill_Bars(runtime::Canvas& canvas, double x0, double y0, const SkillValues& skills);

SkillValues userSkills(const state::GameValues& g);
// The percentages of the user's bars, kept in P_Clear .. P_Stamina.
void keepUserPercents(state::GameValues& g);

}  // namespace shell
