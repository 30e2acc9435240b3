#include "shell/input_record.h"

#include "runtime/input.h"
#include "state/joystick_direction.h"
#include "state/rally_host.h"

namespace shell {

void input::create() {
    values().controls.Joystick_Val = state::JoyDirection::None;
    values().controls.input = {};
    layKeys();
}

// Keys only for the strokes the host offers: a clear drill that shows all three buttons
// still plays only CLEAR. Without a host no key is laid.
void input::layKeys() {
    runtime::World& w = world();
    const state::RallyHost* host = state::rallyHost(w);
    if (host == nullptr) return;
    for (const StrokeEntry& b : kStrokeButtons) {
        if ((host->strokes() & b.stroke) == 0) continue;
        const runtime::Object* button = w.find(b.kind);
        if (button == nullptr) continue;  // a screen that lacks its button gets no key
        const double half = kStrokeKeySide / 2;
        w.input().addVirtualKey(
            {{button->x - half, button->y - half, button->x + half, button->y + half}, b.key});
    }
}

void input::step() {
    const runtime::Input& in = world().input();
    const state::JoyArrows joy = state::arrowsOf(values().controls.Joystick_Val);
    state::InputRecord& r = values().controls.input;
    r.up = in.keyHeld(runtime::keys::Up) || joy.up;
    r.down = in.keyHeld(runtime::keys::Down) || joy.down;
    r.left = in.keyHeld(runtime::keys::Left) || joy.left;
    r.right = in.keyHeld(runtime::keys::Right) || joy.right;
    r.W_Size = in.keyHeld(runtime::keys::W);
    r.W_Size_R = in.keyReleased(runtime::keys::W);
    r.X_Size = in.keyHeld(runtime::keys::X);
    r.X_Size_R = in.keyReleased(runtime::keys::X);
    r.C_Size = in.keyHeld(runtime::keys::C);
    r.C_Size_R = in.keyReleased(runtime::keys::C);
}

void ctrl_main::create() {
    world().create(input::kKind, x, y);
}

}  // namespace shell
