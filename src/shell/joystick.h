#pragma once

#include <array>
#include <cmath>

#include "runtime/geometry.h"

namespace shell {

// Joystick_Val codes: 0 none, then the eight directions in reading order (up is toward the
// top of the screen).
constexpr int kJoyNone = 0;

constexpr double kJoyRegion = 256;  // a touch that begins left of this takes the joystick
constexpr double kJoyRange = 100;   // the knob goes no farther from its start
constexpr double kJoyDeadZone = 20;

// A band of one axis of the knob offset, cut at the dead zone's edges (edges included).
enum class Band { Low, Mid, High };

struct Sector {
    int code;
    Band x;
    Band y;  // y grows downward: Low is up
};

// Tested in this order; where several hold, the last one counts. The bands overlap on their
// edges, so an offset on a threshold goes to the later row.
constexpr std::array<Sector, 8> kSectors{{
    {1, Band::Low, Band::Low},
    {2, Band::Mid, Band::Low},
    {3, Band::High, Band::Low},
    {4, Band::Low, Band::Mid},
    {5, Band::High, Band::Mid},
    {6, Band::Low, Band::High},
    {7, Band::Mid, Band::High},
    {8, Band::High, Band::High},
}};

constexpr bool inBand(double v, Band band) {
    switch (band) {
        case Band::Low:
            return v <= -kJoyDeadZone;
        case Band::Mid:
            return v >= -kJoyDeadZone && v <= kJoyDeadZone;
        case Band::High:
            return v >= kJoyDeadZone;
    }
    return false;
}

// The code for a knob offset; inside the dead square the previous code holds, so a finger
// brought back to the centre keeps the player running the same way.
constexpr int joystickCode(runtime::Vec2 knob, int previous) {
    int code = previous;
    for (const Sector& s : kSectors) {
        if (inBand(knob.x, s.x) && inBand(knob.y, s.y)) code = s.code;
    }
    return code;
}

// The knob offset for a finger at `at` whose touch began at `start`: shortened to the range,
// direction kept.
inline runtime::Vec2 knobOffset(runtime::Vec2 start, runtime::Vec2 at) {
    runtime::Vec2 d{at.x - start.x, at.y - start.y};
    const double length = std::hypot(d.x, d.y);
    if (length > kJoyRange) {
        d.x *= kJoyRange / length;
        d.y *= kJoyRange / length;
    }
    return d;
}

}  // namespace shell
