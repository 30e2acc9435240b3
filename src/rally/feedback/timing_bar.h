#pragma once

#include "runtime/canvas.h"
#include "state/game_object.h"

namespace rally {

// Lit cells, filling downward as the incoming shuttle nears its landing while a stroke
// key is held; frozen at the release. Fully lit until the first measure.
class Timing_Bar final : public state::GameObject {
  public:
    static constexpr const char* kKind = "Timing_Bar";
    static constexpr int kCells = 13;

    double y_Timing_Draw = 640;  // the measure as a fraction

    void create() override;
    void step() override;
    void draw(runtime::Canvas&) const override {}
    void drawOverlay(runtime::Canvas& canvas) const override;

    // Whether cell k (0 at the top, below kCells) is lit at the shown value.
    static bool cellLit(int k, double shown);
};

// The bar's legend.
class Timing_Bar_Leg final : public state::GameObject {
  public:
    static constexpr const char* kKind = "Timing_Bar_Leg";
    void draw(runtime::Canvas&) const override {}
    void drawOverlay(runtime::Canvas& canvas) const override;
};

}  // namespace rally
