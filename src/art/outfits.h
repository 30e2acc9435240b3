#pragma once

#include <array>

#include "runtime/color.h"

namespace art {

// A player's kit as seen from above: the shirt with its trim, and the shorts.
struct Kit {
    runtime::Color shirt;
    runtime::Color trim;
    runtime::Color shorts;
};

// Outfits 1 to 6 (index 0 is outfit 1). The user wears 1 or 2, the opponent any of them;
// both wear the same victory picture for the same outfit number. None is green, so every
// one stands out on the court.
// clang-format off
constexpr std::array<Kit, 6> kKits{{
    {{220, 56, 52, 255},   {255, 255, 255, 255}, {36, 38, 48, 255}},    // 1 red
    {{44, 46, 54, 255},    {255, 160, 64, 255},  {28, 28, 34, 255}},    // 2 black and orange
    {{48, 116, 220, 255},  {255, 255, 255, 255}, {24, 44, 96, 255}},    // 3 blue
    {{250, 204, 48, 255},  {36, 38, 48, 255},    {36, 38, 48, 255}},    // 4 yellow
    {{138, 76, 206, 255},  {255, 206, 84, 255},  {54, 30, 88, 255}},    // 5 purple
    {{242, 242, 236, 255}, {30, 58, 120, 255},   {30, 58, 120, 255}},   // 6 white
}};
// clang-format on

constexpr const Kit& kitFor(int outfit) {
    return kKits[static_cast<std::size_t>(outfit >= 1 && outfit <= 6 ? outfit - 1 : 1)];
}

}  // namespace art
