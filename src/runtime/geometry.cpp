#include "runtime/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {

namespace {

// Absolute slack in pixels: enough to absorb rounding of sines and cosines, far below
// anything a player could see, so exact touching stays a hit.
constexpr double kTolerance = 1e-9;

struct Axes {
    Vec2 u;  // the box's own +x on screen
    Vec2 v;  // the box's own +y (downward before rotation) on screen
};

// Counter-clockwise on screen with y down: +x turns toward -y.
Axes axesOf(double angleDegrees) {
    // Most boxes stand upright: skip the sine and cosine, keeping the sign of a zero.
    if (angleDegrees == 0) return Axes{{1.0, -angleDegrees}, {angleDegrees, 1.0}};
    const double r = angleDegrees * std::numbers::pi / 180.0;
    const double c = std::cos(r);
    const double s = std::sin(r);
    return Axes{{c, -s}, {s, c}};
}

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Vec2 minus(Vec2 a, Vec2 b) {
    return Vec2{a.x - b.x, a.y - b.y};
}

bool finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool finite(const Box& b) {
    return finite(b.center) && finite(b.half) && std::isfinite(b.angle);
}

// A point in the box's own frame, centred on the box.
Vec2 toLocal(Vec2 p, const Box& box, const Axes& axes) {
    const Vec2 d = minus(p, box.center);
    return Vec2{dot(d, axes.u), dot(d, axes.v)};
}

// Half extents as stored; a negative one from careless code is read as its size.
Vec2 halfOf(const Box& b) {
    return Vec2{std::abs(b.half.x), std::abs(b.half.y)};
}

// Projection radius of a box on a unit axis.
double radiusOn(Vec2 axis, Vec2 half, const Axes& axes) {
    return half.x * std::abs(dot(axes.u, axis)) + half.y * std::abs(dot(axes.v, axis));
}

}  // namespace

std::array<Vec2, 4> Box::corners() const {
    const Axes axes = axesOf(angle);
    const Vec2 h = halfOf(*this);
    auto at = [&](double sx, double sy) {
        return Vec2{center.x + sx * h.x * axes.u.x + sy * h.y * axes.v.x,
                    center.y + sx * h.x * axes.u.y + sy * h.y * axes.v.y};
    };
    return {at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)};
}

Box placeBox(const Rect& pictureBox, Vec2 origin, double x, double y, double xscale, double yscale,
             double angle) {
    // Scaling about the origin carries the box centre with it; a negative scale mirrors it
    // to the other side of the origin while the extents stay positive.
    const double localX = ((pictureBox.left + pictureBox.right) / 2 - origin.x) * xscale;
    const double localY = ((pictureBox.top + pictureBox.bottom) / 2 - origin.y) * yscale;
    const Axes axes = axesOf(angle);
    Box box;
    box.center =
        Vec2{x + localX * axes.u.x + localY * axes.v.x, y + localX * axes.u.y + localY * axes.v.y};
    box.half = Vec2{std::abs((pictureBox.right - pictureBox.left) / 2 * xscale),
                    std::abs((pictureBox.bottom - pictureBox.top) / 2 * yscale)};
    box.angle = angle;
    return box;
}

bool overlaps(const Box& a, const Box& b) {
    if (!finite(a) || !finite(b)) return false;
    const Axes axesA = axesOf(a.angle);
    const Axes axesB = axesOf(b.angle);
    const Vec2 halfA = halfOf(a);
    const Vec2 halfB = halfOf(b);
    const Vec2 d = minus(b.center, a.center);
    for (const Vec2 axis : {axesA.u, axesA.v, axesB.u, axesB.v}) {
        const double reach = radiusOn(axis, halfA, axesA) + radiusOn(axis, halfB, axesB);
        if (std::abs(dot(d, axis)) > reach + kTolerance) return false;
    }
    return true;
}

bool circleOverlaps(Vec2 center, double radius, const Box& box) {
    if (!finite(center) || !std::isfinite(radius) || radius < 0 || !finite(box)) return false;
    const Vec2 h = halfOf(box);
    const Vec2 p = toLocal(center, box, axesOf(box.angle));
    const double dx = p.x - std::clamp(p.x, -h.x, h.x);
    const double dy = p.y - std::clamp(p.y, -h.y, h.y);
    const double reach = radius + kTolerance;
    return dx * dx + dy * dy <= reach * reach;
}

bool segmentOverlaps(Vec2 a, Vec2 b, const Box& box) {
    if (!finite(a) || !finite(b) || !finite(box)) return false;
    const Axes axes = axesOf(box.angle);
    const Vec2 h = halfOf(box);
    const Vec2 p = toLocal(a, box, axes);
    const Vec2 q = toLocal(b, box, axes);
    const Vec2 d = minus(q, p);
    // Clip the segment's parameter range against the four slabs of the box.
    double enter = 0;
    double leave = 1;
    auto clip = [&](double start, double delta, double half) {
        const double lo = -half - kTolerance;
        const double hi = half + kTolerance;
        if (delta == 0) return start >= lo && start <= hi;
        double t0 = (lo - start) / delta;
        double t1 = (hi - start) / delta;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        return enter <= leave;
    };
    return clip(p.x, d.x, h.x) && clip(p.y, d.y, h.y);
}

bool pointInBox(Vec2 p, const Box& box) {
    if (!finite(p) || !finite(box)) return false;
    const Vec2 h = halfOf(box);
    const Vec2 local = toLocal(p, box, axesOf(box.angle));
    return std::abs(local.x) <= h.x + kTolerance && std::abs(local.y) <= h.y + kTolerance;
}

bool pointInRect(Vec2 p, const Rect& r) {
    // A rectangle given right-to-left or bottom-to-top still covers the same pixels.
    const double left = std::min(r.left, r.right);
    const double right = std::max(r.left, r.right);
    const double top = std::min(r.top, r.bottom);
    const double bottom = std::max(r.top, r.bottom);
    return p.x >= left - kTolerance && p.x <= right + kTolerance && p.y >= top - kTolerance &&
           p.y <= bottom + kTolerance;
}

}  // namespace runtime
