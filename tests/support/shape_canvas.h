#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/color.h"
#include "runtime/geometry.h"
#include "runtime/recording_canvas.h"

namespace testing_support {

// Records what the recording canvas drops: both corners of every shape, both ends of every
// line and the style of every gauge. Each frame starts afresh.
class ShapeCanvas : public runtime::RecordingCanvas {
  public:
    struct Shape {
        std::string what;  // "rect", "roundRect", "ellipse" or "circle"
        runtime::Rect at;
        runtime::Color colour;
        bool outline;
    };
    struct Line {
        runtime::Vec2 a;
        runtime::Vec2 b;
        runtime::Color colour;
    };
    struct Gauge {
        runtime::Rect at;
        double percent;
        runtime::GaugeStyle style;
    };

    std::vector<Shape> shapes;
    std::vector<Line> lines;
    std::vector<Gauge> gauges;

    // The shapes of one kind drawn in the last frame.
    std::vector<Shape> of(std::string_view what) const;

    void clear(runtime::Color c) override;
    void rect(double x1, double y1, double x2, double y2, runtime::Color c, bool o) override;
    void roundRect(double x1, double y1, double x2, double y2, double r, runtime::Color c,
                   bool o) override;
    void ellipse(double x1, double y1, double x2, double y2, runtime::Color c, bool o) override;
    void circle(double x, double y, double r, runtime::Color c, bool o) override;
    void line(double x1, double y1, double x2, double y2, double width, runtime::Color c) override;
    void gauge(double x1, double y1, double x2, double y2, double percent,
               const runtime::GaugeStyle& style) override;
};

}  // namespace testing_support
