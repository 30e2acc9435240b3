/*
 * Keeps the geometry of each drawing call in lists a test can read, then passes the call on to the
 * recording canvas, so that its own record stays complete. The lists grow in drawing order until
 * clear() empties them.
 */
#include "support/shape_canvas.h"

namespace testing_support {

// Matches the whole name and returns copies, which outlast the next clear(); an unknown name gives
// an empty list.
std::vector<ShapeCanvas::Shape> ShapeCanvas::of(std::string_view what) const {
    std::vector<Shape> found;
    for (const Shape& s : shapes) {
        if (s.what == what) found.push_back(s);
    }
    return found;
}

void ShapeCanvas::clear(runtime::Color c) {
    shapes.clear();
    lines.clear();
    gauges.clear();
    RecordingCanvas::clear(c);
}

void ShapeCanvas::rect(double x1, double y1, double x2, double y2, runtime::Color c, bool o) {
    shapes.push_back({"rect", {x1, y1, x2, y2}, c, o});
    RecordingCanvas::rect(x1, y1, x2, y2, c, o);
}

void ShapeCanvas::roundRect(double x1, double y1, double x2, double y2, double r, runtime::Color c,
                            bool o) {
    // The corner radius goes to the base call only; the shape does not keep it.
    shapes.push_back({"roundRect", {x1, y1, x2, y2}, c, o});
    RecordingCanvas::roundRect(x1, y1, x2, y2, r, c, o);
}

void ShapeCanvas::ellipse(double x1, double y1, double x2, double y2, runtime::Color c, bool o) {
    shapes.push_back({"ellipse", {x1, y1, x2, y2}, c, o});
    RecordingCanvas::ellipse(x1, y1, x2, y2, c, o);
}

void ShapeCanvas::circle(double x, double y, double r, runtime::Color c, bool o) {
    // Stored as the box around the circle: centre (100, 50) with radius 10 gives 90, 40, 110, 60.
    shapes.push_back({"circle", {x - r, y - r, x + r, y + r}, c, o});
    RecordingCanvas::circle(x, y, r, c, o);
}

void ShapeCanvas::line(double x1, double y1, double x2, double y2, double width, runtime::Color c) {
    lines.push_back({{x1, y1}, {x2, y2}, c});
    RecordingCanvas::line(x1, y1, x2, y2, width, c);
}

void ShapeCanvas::gauge(double x1, double y1, double x2, double y2, double percent,
                        const runtime::GaugeStyle& style) {
    gauges.push_back({{x1, y1, x2, y2}, percent, style});
    RecordingCanvas::gauge(x1, y1, x2, y2, percent, style);
}

}  // namespace testing_support
