#include "shell/input_record.h"

#include "runtime/input.h"
#include "shell/joystick.h"
#include "state/rally_host.h"

namespace shell {

namespace {

// Joystick_Val codes that point each way.
constexpr bool pointsUp(int code) {
    return code == 1 || code == 2 || code == 3;
}
constexpr bool pointsDown(int code) {
    return code == 6 || code == 7 || code == 8;
}
constexpr bool pointsLeft(int code) {
    return code == 1 || code == 4 || code == 6;
}
constexpr bool pointsRight(int code) {
    return code == 3 || code == 5 || code == 8;
}

}  // namespace

void input::create() {
    values().controls.Joystick_Val = kJoyNone;
    values().controls.input = {};
    layKeys();
}

// Keys only for the strokes the host offers: a clear drill that shows all three buttons
// still plays only CLEAR. Without a host no key is laid.
void input::layKeys() {
    runtime::World& w = world();
    const state::RallyHost* host = state::rallyHost(w);
    if (host == nullptr) return;
    for (const StrokeSpec& b : kStrokeButtons) {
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
    const int code = values().controls.Joystick_Val;
    state::InputRecord& r = values().controls.input;
    r.up = in.keyHeld(runtime::keys::Up) || pointsUp(code);
    r.down = in.keyHeld(runtime::keys::Down) || pointsDown(code);
    r.left = in.keyHeld(runtime::keys::Left) || pointsLeft(code);
    r.right = in.keyHeld(runtime::keys::Right) || pointsRight(code);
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
