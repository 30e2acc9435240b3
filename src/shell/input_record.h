#pragma once

#include <array>
#include <string_view>

#include "runtime/canvas.h"
#include "shell/stroke_buttons.h"
#include "state/game_object.h"

namespace shell {

// Which stroke keys the record lays, by the screen controller that exists when it is made.
// Every row is tested by itself, in order.
struct KeyLaying {
    std::array<std::string_view, 2> controllers;  // an empty name matches nothing
    unsigned strokes;
};

constexpr std::array<KeyLaying, 6> kKeyLayings{{
    {{"GESTION_MATCH", "GESTION_MATCH_CHALLENGE"}, kAllStrokes},
    {{"GESTION_PRACTICE_CLEAR", ""}, kStrokeClear},
    {{"GESTION_PRACTICE_DROP", ""}, kStrokeDrop},
    {{"GESTION_PRACTICE_DRIVE", ""}, kStrokeDrive},
    {{"GESTION_PRACTICE_SERVE", ""}, kAllStrokes},
    {{"GESTION_HELP", "GESTION_HELP_DEMO"}, kAllStrokes},
}};

// The input record: folds the arrow keys, Joystick_Val and the stroke keys into the ten
// flags of the game-wide `input`, afresh every frame. It is made by ctrl_main after the
// screen's controller and stroke buttons, because it reads both once, when it is made.
class input : public state::GameObject {
  public:
    static constexpr const char* kKind = "input";

    void create() override;
    void step() override;
    void draw(runtime::Canvas&) const override {}

  private:
    void layKeys();
};

// Makes the input record at its own place.
class ctrl_main : public state::GameObject {
  public:
    static constexpr const char* kKind = "ctrl_main";

    void create() override;
    void draw(runtime::Canvas&) const override {}
};

}  // namespace shell
