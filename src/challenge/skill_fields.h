#pragma once

#include <array>
#include <cstddef>

#include "state/game_values.h"

namespace challenge {

// The values that take six skills in their order (Clear, Drop, Drive, Serve, Speed,
// Stamina); a null one takes nothing.
using SkillFields = std::array<int state::GameValues::*, 6>;

inline constexpr SkillFields kPercentFields{
    &state::GameValues::P_Clear, &state::GameValues::P_Drop,  &state::GameValues::P_Drive,
    &state::GameValues::P_Serve, &state::GameValues::P_Speed, &state::GameValues::P_Stamina,
};
inline constexpr SkillFields kUserSkillFields{
    &state::GameValues::XP_Clear, &state::GameValues::XP_Drop,  &state::GameValues::XP_Drive,
    &state::GameValues::XP_Serve, &state::GameValues::XP_Speed, &state::GameValues::XP_Stamina,
};
// The opponent's Serve stays behind: nothing in a match reads it.
inline constexpr SkillFields kOpponentSkillFields{
    &state::GameValues::Clear_ADV,   &state::GameValues::A_Drop,
    &state::GameValues::A_Drive,     nullptr,
    &state::GameValues::vitesse_ADV, &state::GameValues::A_Stamina,
};

inline void spreadSkills(state::GameValues& g, const std::array<int, 6>& skills,
                         const SkillFields& into) {
    for (std::size_t i = 0; i < into.size(); ++i) {
        if (into[i] != nullptr) g.*into[i] = skills[i];
    }
}

}  // namespace challenge
