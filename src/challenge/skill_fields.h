#pragma once

#include <array>

#include "state/game_values.h"

namespace challenge {

// The opponent's values that take six skills in their order (Clear, Drop, Drive, Serve,
// Speed, Stamina); a null one takes nothing. The opponent's Serve stays behind: nothing in a
// match reads it.
inline constexpr std::array<int state::OpponentSetup::*, 6> kOpponentSkillFields{
    &state::OpponentSetup::Clear_ADV,   &state::OpponentSetup::A_Drop,
    &state::OpponentSetup::A_Drive,     nullptr,
    &state::OpponentSetup::vitesse_ADV, &state::OpponentSetup::A_Stamina,
};

inline void spreadOpponentSkills(state::OpponentSetup& into, const std::array<int, 6>& skills) {
    for (std::size_t i = 0; i < kOpponentSkillFields.size(); ++i) {
        if (kOpponentSkillFields[i] != nullptr) into.*kOpponentSkillFields[i] = skills[i];
    }
}

}  // namespace challenge
