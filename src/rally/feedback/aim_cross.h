#pragma once

#include <string_view>

#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "state/game_object.h"

namespace rally {

constexpr double kAimCrossDepth = -40;

// The aim cross: its position is the aim point, which only the user's aims move. It shows
// the incoming shuttle's height class while a stroke key is held.
class CF final : public state::GameObject {
  public:
    static constexpr const char* kKind = "CF";
    void create() override;
    void draw(runtime::Canvas& canvas) override;
};

// The cross's picture for an incoming shuttle's height class.
std::string_view aimCrossPicture(std::string_view heightClass);

// The dotted line from the user's player to the aim point, while a shuttle comes in and a
// stroke key is held.
class Ligne_Trajectoire final : public state::GameObject {
  public:
    static constexpr const char* kKind = "Ligne_Trajectoire";
    void create() override;
    void draw(runtime::Canvas& canvas) override;
};

// A dotted line: runs of `step` small circles on consecutive pixels along the longer axis,
// then gaps of `step`; a step below 1 draws single pixels.
void draw_line_DDA_ext(runtime::Canvas& canvas, double x1, double y1, double x2, double y2,
                       double step, runtime::Color color);

}  // namespace rally
