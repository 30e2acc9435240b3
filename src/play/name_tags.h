#pragma once

#include "runtime/canvas.h"
#include "runtime/color.h"
#include "runtime/geometry.h"
#include "state/game_object.h"

namespace play {

// One tag, relative to its player's position.
struct TagLayout {
    runtime::Rect plate;    // filled
    runtime::Rect outline;  // drawn round it
    runtime::Vec2 flag;     // the flag's centre
    double flagScale;
    runtime::Vec2 name;  // where the name starts
};
constexpr TagLayout kTagLayout{
    {-79, 90, 154, 120}, {-80, 90, 155, 120}, {-48, 105}, 0.6, {-12, 91}};
constexpr runtime::Color kTagPlate{0, 0, 128, 255};
constexpr runtime::Color kTagOutline{64, 64, 64, 255};
constexpr runtime::Color kUserNameColour = runtime::kGreen;
constexpr runtime::Color kOpponentNameColour{255, 0, 0, 255};
constexpr double kTagDepth = -600;

// The players' name tags of the match intro: a plate under each player with its flag and
// name, following the player. The controller hides them when the first server is drawn.
class Find_Players final : public state::GameObject {
  public:
    static constexpr const char* kKind = "Find_Players";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;
};

}  // namespace play
