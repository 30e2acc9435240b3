/*
 * Follows the fingers on a play screen, steering with one of them and watching for a restart. The
 * step copies the touch slots, assigns touches to joystick_ and tracked_, and frees either once
 * its finger lifts. The late step then turns the knob that step left into the published direction,
 * and drawOverlay shows the same knob.
 */
#include "shell/touch_manager.h"

#include <cmath>

#include "shell/joystick.h"
#include "state/joystick_direction.h"

namespace shell {

void Test::create() {
    depth = -1000;
}

bool Test::inRestartSquare(runtime::Vec2 at) const {
    const double w = world().width();
    return at.x >= w - kRestartSquare && at.x <= w && at.y >= 0 && at.y <= kRestartSquare;
}

void Test::step() {
    const runtime::Input& in = world().input();
    restart_ = false;
    for (int s = 0; s < runtime::kTouchSlots; ++s) {
        Slot& slot = slots_[static_cast<std::size_t>(s)];
        const runtime::Touch& touch = in.touch(s);
        if (!touch.held) {
            slot.held = false;
            slot.pressed = false;
            continue;
        }
        // This reads held from the previous frame, so it must come before the next line sets it.
        slot.pressed = !slot.held;
        slot.held = true;
        slot.at = touch.position;
        // Only a lone finger restarts: any touch already followed blocks the square.
        if (!joystick_.active && !tracked_.active && !restart_ && inRestartSquare(slot.at)) {
            restart_ = true;
        }
        // Only a touch that lands left of kJoyRegion can take the joystick; one that slides in
        // cannot, as its pressed flag is already false.
        if (!joystick_.active && slot.pressed && slot.at.x < kJoyRegion) {
            joystick_ = {true, s, slot.at, {0, 0}};
        } else if (!tracked_.active && !(joystick_.active && joystick_.slot == s)) {
            tracked_ = {true, s};
        }
    }
    if (restart_) world().restart();
    if (joystick_.active) {
        const Slot& owner = slots_[static_cast<std::size_t>(joystick_.slot)];
        if (owner.held) {
            // The offset is taken from where the finger landed, not from the drawn base, so the
            // player need not hit the base itself.
            joystick_.knob = knobOffset(joystick_.start, owner.at);
        } else {
            joystick_ = {};
        }
    }
    if (tracked_.active && !slots_[static_cast<std::size_t>(tracked_.slot)].held) tracked_ = {};
}

void Test::lateStepOverlay() {
    state::JoyDirection& d = values().controls.Joystick_Val;
    // The last published direction goes in along with the knob, so the result can depend on both.
    d = joystick_.active ? state::joystickDirection(joystick_.knob, d) : state::JoyDirection::None;
}

void Test::drawOverlay(runtime::Canvas& canvas) const {
    canvas.picture(runtime::PictureDraw{"spr_joy_base", 0, kJoyBaseAt.x, kJoyBaseAt.y});
    canvas.picture(runtime::PictureDraw{"spr_joystick", 0,
                                        kJoyBaseAt.x + std::floor(joystick_.knob.x),
                                        kJoyBaseAt.y + std::floor(joystick_.knob.y)});
}

std::string Test::stateLabel() const {
    return joystick_.active ? "joystick" : "idle";
}

}  // namespace shell
