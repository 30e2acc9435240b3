#pragma once

#include <array>
#include <string_view>

#include "runtime/geometry.h"
#include "runtime/input.h"
#include "state/game_object.h"
#include "state/rally_host.h"

namespace shell {

using state::Strokes;

// The side of a stroke key's square, centred on its button.
constexpr double kStrokeKeySide = 128;

struct StrokeEntry {
    Strokes stroke;
    std::string_view kind;
    int key;
    std::string_view normal;
    std::string_view pressed;
    runtime::Vec2 at;  // where every play screen shows it
};

// Bottom right, in a row below the court: clear of the joystick (x < 256), which shares
// their height, and far from the restart square at the top right.
constexpr std::array<StrokeEntry, 3> kStrokeButtons{{
    {state::kStrokeClear,
     "Button_Clear",
     runtime::keys::W,
     "B_Clear_150",
     "B_Clear_Press_150",
     {388, 1335}},
    {state::kStrokeDrop,
     "Button_Drop",
     runtime::keys::X,
     "B_Drop_150",
     "B_Drop_Press_150",
     {572, 1335}},
    {state::kStrokeDrive,
     "Button_Drive",
     runtime::keys::C,
     "B_Drive_150",
     "B_Drive_Press_150",
     {756, 1335}},
}};

// A stroke button only shows whether a finger is on it; the key itself comes from the
// virtual key that the input record lays over it.
class StrokeButton : public state::GameObject {
  public:
    explicit StrokeButton(const StrokeEntry& layout) : entry_(layout) {}

    void create() override;
    void onPress() override;
    void onRelease() override;
    // A finger that slides off and lifts elsewhere sends no release here.
    void onLeave() override;

  private:
    const StrokeEntry& entry_;
};

class Button_Clear : public StrokeButton {
  public:
    static constexpr const char* kKind = "Button_Clear";
    Button_Clear() : StrokeButton(kStrokeButtons[0]) {}
};

class Button_Drop : public StrokeButton {
  public:
    static constexpr const char* kKind = "Button_Drop";
    Button_Drop() : StrokeButton(kStrokeButtons[1]) {}
};

class Button_Drive : public StrokeButton {
  public:
    static constexpr const char* kKind = "Button_Drive";
    Button_Drive() : StrokeButton(kStrokeButtons[2]) {}
};

}  // namespace shell
