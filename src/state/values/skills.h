#pragma once

#include <array>
#include <cstddef>

namespace state {

// Six skill amounts in the game's order. The profile holds the user's experience in each
// (XP_Clear .. XP_Stamina) and the player card their percentages (P_Clear .. P_Stamina).
struct Skills {
    int Clear = 0;
    int Drop = 0;
    int Drive = 0;
    int Serve = 0;
    int Speed = 0;
    int Stamina = 0;

    static constexpr std::array<int Skills::*, 6> kMembers{
        &Skills::Clear, &Skills::Drop,  &Skills::Drive,
        &Skills::Serve, &Skills::Speed, &Skills::Stamina,
    };

    // The amounts in kMembers order, as the game's tables give them.
    constexpr void assign(const std::array<int, 6>& amounts) {
        for (std::size_t i = 0; i < kMembers.size(); ++i) this->*kMembers[i] = amounts[i];
    }
};

}  // namespace state
