#pragma once

#include <string_view>

#include "runtime/canvas.h"

namespace shell {

// The level an experience total has reached: its name and the star drawn beside it.
struct ExperienceLevel {
    std::string_view name;
    std::string_view star;  // empty: no star
};

ExperienceLevel experienceLevel(int xp);

// The level's star is drawn at this fraction of its picture's size.
constexpr double kLevelStarScale = 0.1;

// Writes the level name of `xp` at (x, y) in `style` and its star just right of the name,
// on the text's middle line, showing sub-image `frame`.
void Experience_Level(runtime::Canvas& canvas, double x, double y, int xp, double frame,
                      const runtime::TextStyle& style);

}  // namespace shell
