#pragma once

#include <array>

#include "runtime/geometry.h"

namespace state {

// Joystick_Val: where the joystick points. The numbers are the game's own (dumps show them):
// 0 nowhere, then the eight directions in reading order, up toward the top of the screen.
enum class JoyDirection : int {
    None = 0,
    UpLeft = 1,
    Up = 2,
    UpRight = 3,
    Left = 4,
    Right = 5,
    DownLeft = 6,
    Down = 7,
    DownRight = 8,
};

// Nearer the knob's start than this on both axes, the knob points nowhere new.
constexpr double kJoyDeadZone = 20;

// A band of one axis of the knob offset, cut at the dead zone's edges (edges included).
enum class JoyBand { Low, Mid, High };

struct JoySector {
    JoyDirection direction;
    JoyBand x;
    JoyBand y;  // y grows downward: Low is up
};

// The one table of the directions. Tested in this order; where several hold, the last one
// counts. The bands overlap on their edges, so an offset on a threshold goes to the later row.
constexpr std::array<JoySector, 8> kJoySectors{{
    {JoyDirection::UpLeft, JoyBand::Low, JoyBand::Low},
    {JoyDirection::Up, JoyBand::Mid, JoyBand::Low},
    {JoyDirection::UpRight, JoyBand::High, JoyBand::Low},
    {JoyDirection::Left, JoyBand::Low, JoyBand::Mid},
    {JoyDirection::Right, JoyBand::High, JoyBand::Mid},
    {JoyDirection::DownLeft, JoyBand::Low, JoyBand::High},
    {JoyDirection::Down, JoyBand::Mid, JoyBand::High},
    {JoyDirection::DownRight, JoyBand::High, JoyBand::High},
}};

constexpr bool inJoyBand(double v, JoyBand band) {
    switch (band) {
        case JoyBand::Low:
            return v <= -kJoyDeadZone;
        case JoyBand::Mid:
            return v >= -kJoyDeadZone && v <= kJoyDeadZone;
        case JoyBand::High:
            return v >= kJoyDeadZone;
    }
    return false;
}

// The direction of a knob offset; inside the dead square the previous direction holds, so a
// finger brought back to the centre keeps the player running the same way.
constexpr JoyDirection joystickDirection(runtime::Vec2 knob, JoyDirection previous) {
    JoyDirection d = previous;
    for (const JoySector& s : kJoySectors) {
        if (inJoyBand(knob.x, s.x) && inJoyBand(knob.y, s.y)) d = s.direction;
    }
    return d;
}

// The arrow keys a direction stands for: a diagonal holds two.
struct JoyArrows {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
};

constexpr JoyArrows arrowsOf(JoyDirection d) {
    for (const JoySector& s : kJoySectors) {
        if (s.direction == d) {
            return {s.y == JoyBand::Low, s.y == JoyBand::High, s.x == JoyBand::Low,
                    s.x == JoyBand::High};
        }
    }
    return {};
}

}  // namespace state
