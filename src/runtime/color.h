#pragma once

#include <cstdint>

namespace runtime {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kBlack{0, 0, 0, 255};
// The green of the game's texts, bars and gauges.
constexpr Color kGreen{0, 255, 0, 255};

}  // namespace runtime
