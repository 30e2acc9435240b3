#pragma once

#include "state/joystick_direction.h"
#include "state/value_fields.h"

namespace state {

// The per-frame input record of a rally screen.
struct InputRecord {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool W_Size = false;
    bool X_Size = false;
    bool C_Size = false;
    bool W_Size_R = false;
    bool X_Size_R = false;
    bool C_Size_R = false;
};

// What the user's controls gave this frame: the joystick's direction code and the record.
struct Controls {
    JoyDirection Joystick_Val = JoyDirection::None;
    InputRecord input;

    template <class F>
    static constexpr void fields(F&& f) {
        f("Joystick_Val", &Controls::Joystick_Val);
        f("input", &Controls::input);
    }
};

}  // namespace state
