/*
 * Builds vector shapes and turns them into rows of pixel coverage between 0 and 1. A shape holds
 * one of three descriptions: a distance formula for rectangles and ellipses, thick segments for
 * lines, or filled outlines for polygons. The builders check their input, store the description
 * with padded bounds, and return an empty shape for input they cannot use. Rasterizing clips those
 * bounds to the window, picks the routine for the stored kind and passes rows to the caller's sink
 * from top to bottom. Moving or outlining a shape builds new data, because copies of a shape may
 * share the old.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

#include "art/paint.h"

namespace art {

namespace {

// std::hypot guards against overflow we never meet, at several times the cost.
double length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

// Circles, ellipses and rounded rectangles, possibly turned, possibly only their edge band.
struct Distance {
    bool ellipse = false;
    Vec2 center;
    double hx = 0;  // half sizes, or radii for ellipses
    double hy = 0;
    double radius = 0;  // corner radius
    double cosA = 1;
    double sinA = 0;
    double band = -1;  // half width of the outline band; negative when filled
};

// Polylines, and the outlines of polygons. A path with a single point is drawn as a dot.
struct Segments {
    std::vector<std::vector<Vec2>> paths;
    double half = 0;
    bool closed = false;
};

// The outlines are filled together under one rule, so one of them can cut a hole in another.
struct Polygon {
    std::vector<std::vector<Vec2>> outlines;
    FillRule rule = FillRule::NonZero;
};

}  // namespace

struct Shape::Data {
    std::variant<Distance, Segments, Polygon> kind;
    // Includes the outline's half width and a margin for the soft edge. Rasterizing clips to it,
    // so bounds that are too tight would cut the shape off.
    Rect bounds;
};

namespace {

// Rows of a polygon are sampled this many times; across a row the coverage is exact.
constexpr int kSubRows = 16;

bool finite(double v) {
    return std::isfinite(v);
}
bool finite(Vec2 p) {
    return finite(p.x) && finite(p.y);
}

Rect grow(Rect r, double by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// The pixels of `window` that `r` may touch; empty when there are none.
PixelWindow clip(Rect r, PixelWindow window) {
    // Clamping happens in double, before the cast, because converting a value beyond the range of
    // int is undefined.
    auto lo = [](double v, int min, int max) {
        return static_cast<int>(std::clamp(std::floor(v), double(min), double(max)));
    };
    auto hi = [](double v, int min, int max) {
        return static_cast<int>(std::clamp(std::ceil(v), double(min), double(max)));
    };
    PixelWindow w{lo(r.left, window.left, window.right), lo(r.top, window.top, window.bottom),
                  hi(r.right, window.left, window.right), hi(r.bottom, window.top, window.bottom)};
    // Inverted bounds, such as those of an empty point list, clamp to a right edge left of the
    // left one; they become a window of zero width.
    if (w.right < w.left) w.right = w.left;
    if (w.bottom < w.top) w.bottom = w.top;
    return w;
}

bool emptyWindow(PixelWindow w) {
    return w.right <= w.left || w.bottom <= w.top;
}

// With no points the result stays inverted and infinite.
Rect pointBounds(const std::vector<std::vector<Vec2>>& paths) {
    Rect r{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const auto& path : paths) {
        for (Vec2 p : path) {
            r.left = std::min(r.left, p.x);
            r.top = std::min(r.top, p.y);
            r.right = std::max(r.right, p.x);
            r.bottom = std::max(r.bottom, p.y);
        }
    }
    return r;
}

// For a turned shape these are the half sizes of its upright bounding box. An ellipse with radii
// 10 and 5 turned by 90 degrees gives 5 across and 10 down. The extra pixel leaves room for the
// soft edge.
Rect distanceBounds(const Distance& d) {
    double ex = d.hx;
    double ey = d.hy;
    if (d.sinA != 0) {
        if (d.ellipse) {
            ex = length(d.hx * d.cosA, d.hy * d.sinA);
            ey = length(d.hx * d.sinA, d.hy * d.cosA);
        } else {
            ex = std::abs(d.hx * d.cosA) + std::abs(d.hy * d.sinA);
            ey = std::abs(d.hx * d.sinA) + std::abs(d.hy * d.cosA);
        }
    }
    const double band = std::max(d.band, 0.0);
    return grow({d.center.x - ex, d.center.y - ey, d.center.x + ex, d.center.y + ey}, band + 1);
}

Shape make(std::variant<Distance, Segments, Polygon> kind, Rect bounds) {
    auto data = std::make_shared<Shape::Data>();
    data->kind = std::move(kind);
    data->bounds = bounds;
    return Shape(std::move(data));
}

// Negative inside, zero on the edge, positive outside, in pixels. The point is turned into the
// shape's own axes first, so the formulas below deal with an upright shape at the origin.
double signedDistance(const Distance& d, double px, double py) {
    const double x = px - d.center.x;
    const double y = py - d.center.y;
    // Local axes: u along the shape's angle (counter-clockwise on a y-down screen), v across.
    const double lx = x * d.cosA - y * d.sinA;
    const double ly = x * d.sinA + y * d.cosA;
    if (!d.ellipse) {
        // Measures to the rectangle shrunk by the corner radius, then takes the radius off again,
        // which rounds the corners. With half sizes 10, radius 2 and a point at (11, 0), qx is 3
        // and qy is -8, giving 3 - 2 = 1.
        const double qx = std::abs(lx) - (d.hx - d.radius);
        const double qy = std::abs(ly) - (d.hy - d.radius);
        const double outside = length(std::max(qx, 0.0), std::max(qy, 0.0));
        return outside + std::min(std::max(qx, qy), 0.0) - d.radius;
    }
    if (d.hx == d.hy) return length(lx, ly) - d.hx;
    // First-order distance to an ellipse: exact on the edge, which is all coverage needs.
    const double k0 = length(lx / d.hx, ly / d.hy);
    const double k1 = length(lx / (d.hx * d.hx), ly / (d.hy * d.hy));
    // At the centre k1 is zero and the division would fail; the nearest edge there is the smaller
    // radius away.
    if (k1 < 1e-12) return -std::min(d.hx, d.hy);
    return k0 * (k0 - 1) / k1;
}

// Pixel-centre distance to coverage: a one-pixel ramp across the edge.
float coverageAt(double distance) {
    // A pixel centred on the edge gets 0.5; half a pixel inside it reaches 1, and half a pixel
    // outside it 0.
    return float(std::clamp(0.5 - distance, 0.0, 1.0));
}

void rasterizeDistance(const Distance& shape, Rect bounds, PixelWindow window,
                       const Shape::RowSink& row) {
    const PixelWindow w = clip(bounds, window);
    if (emptyWindow(w)) return;
    std::vector<float> cover(static_cast<std::size_t>(w.right - w.left));
    // Turned, rounded or outlined shapes need the distance formula below. For an upright
    // rectangle, the horizontal and vertical overlaps multiply to the exact area.
    if (!shape.ellipse && shape.radius == 0 && shape.sinA == 0 && shape.band < 0) {
        // A plain rectangle: the exact area of each pixel inside it.
        const Rect r{shape.center.x - shape.hx, shape.center.y - shape.hy,
                     shape.center.x + shape.hx, shape.center.y + shape.hy};
        auto overlap = [](double lo, double hi, int at) {
            // A rectangle starting at 2.25 covers 3 - 2.25 = 0.75 of pixel 2.
            return std::clamp(std::min(hi, at + 1.0) - std::max(lo, double(at)), 0.0, 1.0);
        };
        for (int x = w.left; x < w.right; ++x) {
            cover[static_cast<std::size_t>(x - w.left)] = float(overlap(r.left, r.right, x));
        }
        std::vector<float> line(cover.size());
        for (int y = w.top; y < w.bottom; ++y) {
            const float cy = float(overlap(r.top, r.bottom, y));
            for (std::size_t i = 0; i < cover.size(); ++i) line[i] = cover[i] * cy;
            row(y, w.left, line);
        }
        return;
    }
    // Below a pixel, paint a pixel-wide band and dim it: the ramp cannot narrow further.
    Distance d = shape;
    double dim = 1;
    // A half width of 0.25 is painted as 0.5 at half strength, so a hairline keeps its overall
    // weight instead of breaking up.
    if (d.band >= 0 && d.band < 0.5) {
        dim = 2 * d.band;
        d.band = 0.5;
    }
    // The same for thin filled shapes, per axis: a half width of 0.2 is widened to 0.5 and dimmed
    // by 0.4.
    if (d.band < 0) {
        dim = std::min(1.0, 2 * d.hx) * std::min(1.0, 2 * d.hy);
        d.hx = std::max(d.hx, 0.5);
        d.hy = std::max(d.hy, 0.5);
        d.radius = std::min(d.radius, std::min(d.hx, d.hy));
    }
    auto coverage = [&](int x, double py) {
        double dist = signedDistance(d, x + 0.5, py);
        // Turns distance to the edge into distance to the band around it: 6 pixels from the edge
        // with a half width of 2 is 4 pixels outside the band, on either side.
        if (d.band >= 0) dist = std::abs(dist) - d.band;
        return coverageAt(dist) * float(dim);
    };
    // The shapes are convex (bands: convex with a convex hole), so each row is walked in
    // from both ends only as far as the solid middle or the hole.
    const bool hollow = d.band >= 0;
    // Shifted so that c is indexed by pixel column rather than by offset in the row.
    float* c = cover.data() - w.left;
    for (int y = w.top; y < w.bottom; ++y) {
        const double py = y + 0.5;
        int left = w.left;
        bool seen = false;
        // A filled shape stops at its first fully covered pixel. A band stops at the first empty
        // pixel after a covered one, since empty pixels before that may still lie outside the
        // shape. Reaching the right end means the row is complete. A dimmed shape does not reach
        // 1, so its whole row is computed.
        for (; left < w.right; ++left) {
            c[left] = coverage(left, py);
            if (!hollow && c[left] >= 1) break;
            if (hollow && c[left] > 0) seen = true;
            if (hollow && seen && c[left] == 0) break;
        }
        if (left < w.right) {
            int right = w.right - 1;
            seen = false;
            for (; right > left; --right) {
                c[right] = coverage(right, py);
                if (!hollow && c[right] >= 1) break;
                if (hollow && c[right] > 0) seen = true;
                if (hollow && seen && c[right] == 0) break;
            }
            // Completes the row: the two scans and this fill together write every cell, which is
            // why the buffer is not cleared between rows.
            if (right > left + 1) std::fill(c + left + 1, c + right, hollow ? 0.0f : 1.0f);
        }
        row(y, w.left, cover);
    }
}

// Clamping t measures points past either end to the end point itself, which gives round caps and
// joins. Two equal points give a round dot.
double segmentDistance(Vec2 a, Vec2 b, double px, double py) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return length(px - (a.x + t * dx), py - (a.y + t * dy));
}

// Collects coverage for the whole clipped window before sending any row, because a piece can span
// many rows and later pieces may overlap earlier ones.
void rasterizeSegments(const Segments& s, Rect bounds, PixelWindow window,
                       const Shape::RowSink& row) {
    const PixelWindow w = clip(bounds, window);
    if (emptyWindow(w)) return;
    // Thin lines are widened and dimmed as the bands above are: a half width of 0.25 becomes 0.5
    // at half strength.
    const double half = std::max(s.half, 0.5);
    const float dim = float(std::min(1.0, 2 * s.half));
    const int width = w.right - w.left;
    std::vector<float> cover(static_cast<std::size_t>(width) *
                             static_cast<std::size_t>(w.bottom - w.top));
    // Each piece only visits its own box; joins take the larger coverage, never the sum.
    auto piece = [&](Vec2 a, Vec2 b) {
        const Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                       std::max(a.y, b.y)};
        // Clipping against w, not the caller's window, keeps the indexing below inside the buffer.
        const PixelWindow pw = clip(grow(box, half + 1), w);
        for (int y = pw.top; y < pw.bottom; ++y) {
            float* line = &cover[static_cast<std::size_t>(y - w.top) * std::size_t(width)];
            for (int x = pw.left; x < pw.right; ++x) {
                const double dist = segmentDistance(a, b, x + 0.5, y + 0.5) - half;
                float& c = line[x - w.left];
                c = std::max(c, coverageAt(dist) * dim);
            }
        }
    };
    for (const auto& path : s.paths) {
        if (path.size() == 1) piece(path[0], path[0]);
        for (std::size_t i = 1; i < path.size(); ++i) piece(path[i - 1], path[i]);
        // With two points the closing piece would repeat the one already drawn.
        if (s.closed && path.size() > 2) piece(path.back(), path.front());
    }
    for (int y = w.top; y < w.bottom; ++y) {
        row(y, w.left,
            std::span<const float>(&cover[static_cast<std::size_t>(y - w.top) * std::size_t(width)],
                                   std::size_t(width)));
    }
}

// One polygon side, stored with its upper end first. The winding keeps the original direction: 1
// when the outline runs down the screen, -1 when it runs up.
struct Edge {
    double top;
    double bottom;
    double x;      // at `top`
    double slope;  // dx per dy
    int winding;
};

// Scanline fill: for each sample height it collects the sides crossed, sorts them from left to
// right and adds the stretches that lie inside.
void rasterizePolygon(const Polygon& p, Rect bounds, PixelWindow window,
                      const Shape::RowSink& row) {
    const PixelWindow w = clip(bounds, window);
    if (emptyWindow(w)) return;
    std::vector<Edge> edges;
    for (const auto& outline : p.outlines) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            Vec2 a = outline[i];
            Vec2 b = outline[(i + 1) % outline.size()];
            // A level side cannot cross a sample height properly, and its slope would divide by
            // zero.
            if (a.y == b.y) continue;
            int winding = 1;
            if (a.y > b.y) {
                std::swap(a, b);
                winding = -1;
            }
            edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), winding});
        }
    }
    // Sorting by top lets the sampling loop stop at the first edge that starts below the current
    // height.
    std::sort(edges.begin(), edges.end(),
              [](const Edge& l, const Edge& r) { return l.top < r.top; });

    const int width = w.right - w.left;
    std::vector<float> cover(static_cast<std::size_t>(width) + 1);
    std::vector<std::pair<double, int>> crossings;
    constexpr float kWeight = 1.0f / kSubRows;
    // Adds one sample's share of a stretch. From 2.25 to 4.5, pixel 2 gets 0.75, pixel 3 gets 1
    // and pixel 4 gets 0.5, each scaled by a sixteenth.
    auto addSpan = [&](double from, double to) {
        from = std::max(from, double(w.left));
        to = std::min(to, double(w.right));
        if (to <= from) return;
        const int i0 = static_cast<int>(std::floor(from));
        const int i1 = static_cast<int>(std::floor(to));
        float* c = cover.data() - w.left;
        if (i0 == i1) {
            c[i0] += float(to - from) * kWeight;
            return;
        }
        c[i0] += float(i0 + 1 - from) * kWeight;
        for (int i = i0 + 1; i < i1; ++i) c[i] += kWeight;
        if (i1 < w.right) c[i1] += float(to - i1) * kWeight;
    };
    auto inside = [&](int winding) {
        return p.rule == FillRule::EvenOdd ? (winding & 1) != 0 : winding != 0;
    };

    for (int y = w.top; y < w.bottom; ++y) {
        std::fill(cover.begin(), cover.end(), 0.0f);
        bool any = false;
        for (int s = 0; s < kSubRows; ++s) {
            const double sy = y + (s + 0.5) / kSubRows;
            crossings.clear();
            for (std::size_t i = 0; i < edges.size() && edges[i].top <= sy; ++i) {
                const Edge& e = edges[i];
                // The top end counts and the bottom end does not, so a corner where one side ends
                // and the next begins is crossed once, not twice.
                if (sy < e.bottom) crossings.emplace_back(e.x + (sy - e.top) * e.slope, e.winding);
            }
            if (crossings.size() < 2) continue;
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                // The running sum is the winding number just right of this crossing. Two nested
                // outlines in the same direction give 1, 2, 1, 0: non-zero fills throughout, while
                // even-odd leaves the inner part empty.
                winding += crossings[i].second;
                if (inside(winding)) {
                    addSpan(crossings[i].first, crossings[i + 1].first);
                    any = true;
                }
            }
        }
        // Rows without a covered stretch are not sent, unlike in the other two routines, so a sink
        // must not count on receiving each row.
        if (any) {
            for (float& c : cover) c = std::min(c, 1.0f);
            row(y, w.left, std::span<const float>(cover.data(), std::size_t(width)));
        }
    }
}

}  // namespace

// The span passed to the sink starts at the given column and points into a buffer local to the
// routine, often reused for the next row. The sink has to use it before returning.
void Shape::rasterize(PixelWindow window, const RowSink& row) const {
    if (!data_) return;
    std::visit(
        [&](const auto& kind) {
            using T = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<T, Distance>) {
                rasterizeDistance(kind, data_->bounds, window, row);
            } else if constexpr (std::is_same_v<T, Segments>) {
                rasterizeSegments(kind, data_->bounds, window, row);
            } else {
                rasterizePolygon(kind, data_->bounds, window, row);
            }
        },
        data_->kind);
}

Rect Shape::bounds() const {
    return data_ ? data_->bounds : Rect{};
}

bool Shape::empty() const {
    return !data_;
}

Shape Shape::translated(Vec2 by) const {
    if (!data_ || !finite(by)) return *this;
    // Works on a copy, as other shapes may share the data. Bounds and geometry have to move
    // together, or clipping would cut the moved shape.
    auto moved = std::make_shared<Data>(*data_);
    moved->bounds = {moved->bounds.left + by.x, moved->bounds.top + by.y,
                     moved->bounds.right + by.x, moved->bounds.bottom + by.y};
    auto shift = [by](std::vector<std::vector<Vec2>>& paths) {
        for (auto& path : paths) {
            for (Vec2& p : path) p = {p.x + by.x, p.y + by.y};
        }
    };
    std::visit(
        [&](auto& kind) {
            using T = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<T, Distance>) {
                kind.center = {kind.center.x + by.x, kind.center.y + by.y};
            } else if constexpr (std::is_same_v<T, Segments>) {
                shift(kind.paths);
            } else {
                shift(kind.outlines);
            }
        },
        moved->kind);
    return Shape(std::move(moved));
}

// Makes a band of the given width centred on the shape's edge, half inside and half outside.
Shape Shape::outline(double width) const {
    if (!data_ || !finite(width) || width <= 0) return {};
    const double half = width / 2;
    if (const auto* d = std::get_if<Distance>(&data_->kind)) {
        Distance band = *d;
        // Replaces an existing band instead of nesting, so outlining a ring gives a band around
        // the original circle's edge.
        band.band = half;
        return make(band, distanceBounds(band));
    }
    if (const auto* p = std::get_if<Polygon>(&data_->kind)) {
        // The fill rule is dropped: each outline is traced as a closed path, including those that
        // bound holes.
        return make(Segments{p->outlines, half, true}, grow(pointBounds(p->outlines), half + 1));
    }
    return *this;  // a line's edge band is the line
}

Shape rect(Rect r) {
    return roundRect(r, 0);
}

Shape roundRect(Rect r, double radius) {
    if (!finite(r.left) || !finite(r.top) || !finite(r.right) || !finite(r.bottom) ||
        !finite(radius)) {
        return {};
    }
    // Corners may come in either order. A rectangle without width or height is rejected below,
    // after the swap.
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    Distance d;
    d.center = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    d.hx = (r.right - r.left) / 2;
    d.hy = (r.bottom - r.top) / 2;
    if (d.hx <= 0 || d.hy <= 0) return {};
    // The radius stops at half the shorter side: a 40 by 20 rectangle takes at most 10, which
    // makes its ends semicircles.
    d.radius = std::clamp(radius, 0.0, std::min(d.hx, d.hy));
    return make(d, distanceBounds(d));
}

Shape circle(Vec2 center, double radius) {
    return ellipse(center, radius, radius);
}

Shape ellipse(Vec2 center, double rx, double ry, double angle) {
    if (!finite(center) || !finite(rx) || !finite(ry) || !finite(angle) || rx <= 0 || ry <= 0) {
        return {};
    }
    Distance d;
    d.ellipse = true;
    d.center = center;
    d.hx = rx;
    d.hy = ry;
    const double a = angle * std::numbers::pi / 180;
    d.cosA = std::cos(a);
    d.sinA = std::sin(a);
    if (angle == 0) d.sinA = 0;
    return make(d, distanceBounds(d));
}

// The width straddles the radius: radius 20 and width 4 cover 18 to 22 from the centre.
Shape ring(Vec2 center, double radius, double width) {
    return circle(center, radius).outline(width);
}

Shape line(Vec2 a, Vec2 b, double width) {
    return polyline({a, b}, width);
}

Shape polyline(std::vector<Vec2> points, double width) {
    if (points.empty() || !finite(width) || width <= 0 ||
        !std::all_of(points.begin(), points.end(), [](Vec2 p) { return finite(p); })) {
        return {};
    }
    Segments s{{std::move(points)}, width / 2, false};
    // Measured from s, since points has been moved from, and before s is itself moved on the next
    // line.
    const Rect bounds = grow(pointBounds(s.paths), s.half + 1);
    return make(std::move(s), bounds);
}

Shape polygon(std::vector<Vec2> points, FillRule rule) {
    std::vector<std::vector<Vec2>> outlines;
    outlines.push_back(std::move(points));
    return polygons(std::move(outlines), rule);
}

// Outlines with fewer than three points are dropped, but a single coordinate that is not finite in
// the rest rejects the whole shape.
Shape polygons(std::vector<std::vector<Vec2>> outlines, FillRule rule) {
    std::erase_if(outlines, [](const std::vector<Vec2>& o) { return o.size() < 3; });
    for (const auto& o : outlines) {
        if (!std::all_of(o.begin(), o.end(), [](Vec2 p) { return finite(p); })) return {};
    }
    if (outlines.empty()) return {};
    const Rect bounds = grow(pointBounds(outlines), 1);
    return make(Polygon{std::move(outlines), rule}, bounds);
}

}  // namespace art
