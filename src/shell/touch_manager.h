#pragma once

#include <array>
#include <string>

#include "runtime/canvas.h"
#include "runtime/geometry.h"
#include "runtime/input.h"
#include "state/game_object.h"

namespace shell {

// Where the joystick is drawn, whatever touch drives it.
constexpr runtime::Vec2 kJoyBaseAt{133, 1335};
// The invisible restart square's side, at the top right corner of the display.
constexpr double kRestartSquare = 128;

// The touch manager of a play screen: a touch that begins in the left part of the screen
// becomes the joystick, and a touch on the top right square restarts the screen while no
// other touch is followed. It publishes its direction as Joystick_Val in its late step, so
// its readers see a new direction in the next frame.
class Test : public state::GameObject {
  public:
    static constexpr const char* kKind = "Test";

    void create() override;
    void step() override;
    void lateStepOverlay() override;
    void draw(runtime::Canvas&) const override {}
    void drawOverlay(runtime::Canvas& canvas) const override;
    std::string stateLabel() const override;

    bool joystickActive() const { return joystick_.active; }
    int joystickSlot() const { return joystick_.slot; }
    runtime::Vec2 knob() const { return joystick_.knob; }
    bool trackedActive() const { return tracked_.active; }
    int trackedSlot() const { return tracked_.slot; }

  private:
    struct Slot {
        bool held = false;
        bool pressed = false;  // down now and not in the previous frame
        runtime::Vec2 at;
    };
    struct Joystick {
        bool active = false;
        int slot = 0;
        runtime::Vec2 start;
        runtime::Vec2 knob;
    };
    struct Tracked {
        bool active = false;
        int slot = 0;
    };

    bool inRestartSquare(runtime::Vec2 at) const;

    std::array<Slot, runtime::kTouchSlots> slots_{};
    Joystick joystick_;
    Tracked tracked_;
    bool restart_ = false;
};

}  // namespace shell
