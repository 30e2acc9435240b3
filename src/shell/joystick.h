#pragma once

#include <cmath>

#include "runtime/geometry.h"

namespace shell {

// The joystick's directions are worked out in state/joystick_direction.h; here is where a
// finger takes it and how far the knob goes.
constexpr double kJoyRegion = 256;  // a touch that begins left of this takes the joystick
constexpr double kJoyRange = 100;   // the knob goes no farther from its start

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
