/*
 * Computes the corner points of ellipses, rounded rectangles and thick segments. Curves are cut
 * into pieces by their length, within a lower and an upper limit. The edge from the last point
 * back to the first is implied, so the start is not repeated on purpose.
 */
#include "platform/outlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Segments about this long keep a curve smooth without wasting triangles.
constexpr double kSegmentLength = 3;

int segmentsFor(double arcLength, int least, int most) {
    return std::clamp(static_cast<int>(std::ceil(arcLength / kSegmentLength)), least, most);
}

// Both ends are included, which makes segments + 1 points.
void addArc(std::vector<runtime::Vec2>& out, double cx, double cy, double r, double from, double to,
            int segments) {
    for (int i = 0; i <= segments; ++i) {
        double a = from + (to - from) * i / segments;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
}

}  // namespace

std::vector<runtime::Vec2> ellipseOutline(double cx, double cy, double rx, double ry) {
    rx = std::abs(rx);
    ry = std::abs(ry);
    // The larger radius sets the count, so a flat ellipse is not cut too coarsely. A circle of
    // radius 10 has 62.8 / 3, rounded up to 21 points.
    int n = segmentsFor(2 * std::numbers::pi * std::max(rx, ry), 12, 512);
    std::vector<runtime::Vec2> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        double a = 2 * std::numbers::pi * i / n;
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return out;
}

std::vector<runtime::Vec2> roundRectOutline(double left, double top, double right, double bottom,
                                            double radius) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // Half the shorter side is the most two corners can share; a negative radius becomes 0 and
    // gives a plain rectangle.
    double r = std::clamp(radius, 0.0, std::min(right - left, bottom - top) / 2);
    if (r <= 0) return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    constexpr double pi = std::numbers::pi;
    int n = segmentsFor(pi / 2 * r, 2, 64);
    std::vector<runtime::Vec2> out;
    // Clockwise from the top right, as angles grow clockwise with y down. The straight sides are
    // the gaps between arcs; when the radius uses up a side, two arcs meet in a duplicate point,
    // which Mesh::ring removes.
    addArc(out, right - r, top + r, r, -pi / 2, 0, n);
    addArc(out, right - r, bottom - r, r, 0, pi / 2, n);
    addArc(out, left + r, bottom - r, r, pi / 2, pi, n);
    addArc(out, left + r, top + r, r, pi, 3 * pi / 2, n);
    return out;
}

std::vector<runtime::Vec2> segmentOutline(runtime::Vec2 a, runtime::Vec2 b, double width) {
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double length = std::hypot(dx, dy);
    double h = width / 2;
    // Without a length there is no direction, so a point becomes a square `width` wide.
    if (length <= 0) {
        return {{a.x - h, a.y - h}, {a.x + h, a.y - h}, {a.x + h, a.y + h}, {a.x - h, a.y + h}};
    }
    // The perpendicular, half the width long: from (0,0) to (10,0) at width 2 it is (0,1), giving
    // sides at y = 1 and y = -1.
    double nx = -dy / length * h;
    double ny = dx / length * h;
    return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

}  // namespace platform
