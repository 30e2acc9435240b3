#pragma once

#include "runtime/canvas.h"
#include "shell/stroke_buttons.h"
#include "state/game_object.h"

namespace shell {

// The input record: folds the arrow keys, Joystick_Val and the stroke keys into the ten
// flags of the game-wide `input`, afresh every frame. It is made by ctrl_main after the
// screen's controller and stroke buttons, because it reads the host's strokes and the
// buttons' places once, when it is made.
class input : public state::GameObject {
  public:
    static constexpr const char* kKind = "input";

    void create() override;
    void step() override;
    void draw(runtime::Canvas&) override {}

  private:
    void layKeys();
};

// Makes the input record at its own place.
class ctrl_main : public state::GameObject {
  public:
    static constexpr const char* kKind = "ctrl_main";

    void create() override;
    void draw(runtime::Canvas&) override {}
};

}  // namespace shell
