#pragma once

#include <array>
#include <string_view>

#include "runtime/world.h"

namespace rally {

// The two drop-stroke sounds; a drop plays one at random, for either player.
constexpr std::array<std::string_view, 2> kDropSounds{"Snd_Drop_A", "Snd_Drop_B"};
constexpr int kStrokeSoundPriority = 10;

inline void playDropSound(runtime::World& world) {
    const int pick = world.rng().range(0, static_cast<int>(kDropSounds.size()) - 1);
    world.sound().play(kDropSounds[static_cast<std::size_t>(pick)], kStrokeSoundPriority);
}

}  // namespace rally
