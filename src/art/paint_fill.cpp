/*
 * Turns a paint description into pixel colours: one solid colour, a linear or radial gradient, or
 * a set of stripes. Gradient stops are filtered, sorted and baked once into a table when the fill
 * is built, so painting a gradient pixel means working out a position t and reading one entry. A
 * single pixel and a whole row follow the same rules, the row form sharing work between
 * neighbours. Blends between stops or stripes go through one alpha-weighted sum, while the two
 * helpers at the end work on plain channel values.
 */
#include <algorithm>
#include <cmath>

#include "art/paint.h"

namespace art {

namespace {

// std::hypot guards against overflow we never meet, at several times the cost.
double length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

constexpr Color kClear{0, 0, 0, 0};

// Adding a half before the cast rounds to the nearest value, and clamping first keeps the top at
// 255.5, which still truncates to 255.
std::uint8_t byte(double v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5);
}

// Sums colours weighted by alpha, so a transparent stop does not darken its neighbours.
struct Premultiplied {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;

    void add(Color c, double weight) {
        const double w = weight * c.a / 255.0;
        r += c.r * w;
        g += c.g * w;
        b += c.b * w;
        a += w;
    }
    // Colour is divided by the summed alpha, but alpha by the total weight. Opaque red and full
    // transparency at weight 0.5 each give r = 127.5 and a = 0.5, so the result is red 255 at
    // alpha 128, not a darkened red.
    Color color(double totalWeight) const {
        if (a <= 0 || totalWeight <= 0) return kClear;
        return {byte(r / a), byte(g / a), byte(b / a), byte(a / totalWeight * 255.0)};
    }
};

// Expects stops sorted by position. Outside their range the nearest end colour continues.
Color sample(const std::vector<Stop>& stops, double t) {
    if (stops.empty()) return kClear;
    if (!(t > stops.front().at)) return stops.front().color;  // also NaN
    if (t >= stops.back().at) return stops.back().color;
    // The two returns above put t strictly between the first and last positions, so the search
    // finds neither begin nor end and both neighbours exist.
    auto next = std::upper_bound(stops.begin(), stops.end(), t,
                                 [](double v, const Stop& s) { return v < s.at; });
    const Stop& hi = *next;
    const Stop& lo = *(next - 1);
    const double span = hi.at - lo.at;
    const double f = span > 0 ? (t - lo.at) / span : 1;
    Premultiplied sum;
    sum.add(lo.color, 1 - f);
    sum.add(hi.color, f);
    return sum.color(1);
}

// Gradients are looked up in a table: big backdrops paint a million pixels or more.
constexpr int kRampSize = 1024;

std::vector<Color> ramp(std::vector<Stop> stops) {
    // This has to come before the clamp and the sort: NaN passes through a clamp and would break
    // the ordering the sort relies on.
    std::erase_if(stops, [](const Stop& s) { return !std::isfinite(s.at); });
    for (Stop& s : stops) s.at = std::clamp(s.at, 0.0, 1.0);
    // Stability matters for stops at the same position: they keep the caller's order, which gives
    // a hard edge from the first colour to the last.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& l, const Stop& r) { return l.at < r.at; });
    // The table has its full size even for an empty stop list, when it is filled with clear, so
    // lookups into it need no emptiness check.
    std::vector<Color> out(kRampSize);
    for (int i = 0; i < kRampSize; ++i) out[std::size_t(i)] = sample(stops, i / (kRampSize - 1.0));
    return out;
}

}  // namespace

Fill::Fill(Color c) : color_(c) {}

Fill Fill::linear(Vec2 from, Vec2 to, Color a, Color b) {
    return linear(from, to, {{0, a}, {1, b}});
}

Fill Fill::linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
    Fill f;
    f.kind_ = Kind::Linear;
    f.a_ = from;
    f.b_ = to;
    f.ramp_ = ramp(std::move(stops));
    return f;
}

Fill Fill::radial(Vec2 center, double radius, Color inner, Color outer) {
    return radial(center, radius, {{0, inner}, {1, outer}});
}

Fill Fill::radial(Vec2 center, double radius, std::vector<Stop> stops) {
    Fill f;
    f.kind_ = Kind::Radial;
    f.a_ = center;
    f.radius_ = radius;
    f.ramp_ = ramp(std::move(stops));
    return f;
}

Fill Fill::stripes(Rect box, std::vector<Color> colors, Bands bands) {
    Fill f;
    f.kind_ = Kind::Stripes;
    f.box_ = box;
    f.bands_ = std::move(colors);
    f.axis_ = bands;
    return f;
}

// Rounds to the nearest entry: t = 0.5 gives 511.5 + 0.5, entry 512. The early returns keep the
// index inside the table.
Color Fill::fromRamp(double t) const {
    if (!(t > 0)) return ramp_.front();  // also NaN
    if (t >= 1) return ramp_.back();
    return ramp_[static_cast<std::size_t>(t * (kRampSize - 1) + 0.5)];
}

Color Fill::pixel(int x, int y) const {
    const double px = x + 0.5;
    const double py = y + 0.5;
    switch (kind_) {
        case Kind::Solid:
            return color_;
        case Kind::Linear: {
            const double dx = b_.x - a_.x;
            const double dy = b_.y - a_.y;
            const double len2 = dx * dx + dy * dy;
            // Projects the pixel centre onto the gradient line. From (0,0) to (10,0), pixel x = 4
            // gives 4.5 * 10 / 100 = 0.45. Coinciding end points would divide by zero, so they
            // take the first colour.
            const double t = len2 > 0 ? ((px - a_.x) * dx + (py - a_.y) * dy) / len2 : 0;
            return fromRamp(t);
        }
        case Kind::Radial: {
            const double t = radius_ > 0 ? length(px - a_.x, py - a_.y) / radius_ : 1;
            return fromRamp(t);
        }
        case Kind::Stripes: {
            if (bands_.empty()) return kClear;
            const bool across = axis_ == Bands::Vertical;
            const double lo = across ? box_.left : box_.top;
            const double hi = across ? box_.right : box_.bottom;
            const int n = static_cast<int>(bands_.size());
            const double width = (hi - lo) / n;
            if (!(width > 0) || !std::isfinite(width)) return bands_.front();
            // The pixel's extent along the axis, shared out among the bands it overlaps.
            const double u0 = across ? x : y;
            const double u1 = u0 + 1;
            auto bandOf = [&](double u) {
                // The clamp lets the first and last bands run on beyond the box.
                return std::clamp(static_cast<int>(std::floor((u - lo) / width)), 0, n - 1);
            };
            const int first = bandOf(u0);
            const int last = bandOf(u1);
            if (first == last) return bands_[static_cast<std::size_t>(first)];
            Premultiplied sum;
            for (int i = first; i <= last; ++i) {
                // The outer bands have no outer limit here, so the weights add up to the full
                // pixel. With three bands over 0 to 10, pixel 3 takes a third from band 0 and two
                // thirds from band 1.
                const double from = i == 0 ? u0 : std::max(u0, lo + i * width);
                const double to = i == n - 1 ? u1 : std::min(u1, lo + (i + 1) * width);
                if (to > from) sum.add(bands_[static_cast<std::size_t>(i)], to - from);
            }
            return sum.color(1);
        }
    }
    return kClear;
}

// Must agree with pixel, apart from rounding in the linear case, where t is accumulated instead of
// computed afresh.
void Fill::row(int x0, int y, std::span<Color> out) const {
    const double py = y + 0.5;
    switch (kind_) {
        case Kind::Solid:
            std::fill(out.begin(), out.end(), color_);
            return;
        case Kind::Linear: {
            const double dx = b_.x - a_.x;
            const double dy = b_.y - a_.y;
            const double len2 = dx * dx + dy * dy;
            if (!(len2 > 0)) {
                std::fill(out.begin(), out.end(), fromRamp(0));
                return;
            }
            // t moves by a fixed step along a row.
            const double step = dx / len2;
            double t = ((x0 + 0.5 - a_.x) * dx + (py - a_.y) * dy) / len2;
            for (Color& c : out) {
                c = fromRamp(t);
                t += step;
            }
            return;
        }
        case Kind::Radial: {
            const double dy = py - a_.y;
            for (std::size_t i = 0; i < out.size(); ++i) {
                const double dx = x0 + static_cast<double>(i) + 0.5 - a_.x;
                out[i] = fromRamp(radius_ > 0 ? std::sqrt(dx * dx + dy * dy) / radius_ : 1);
            }
            return;
        }
        case Kind::Stripes:
            if (axis_ == Bands::Horizontal) {  // one colour along the whole row
                std::fill(out.begin(), out.end(), pixel(x0, y));
                return;
            }
            for (std::size_t i = 0; i < out.size(); ++i) {
                out[i] = pixel(x0 + static_cast<int>(i), y);
            }
            return;
    }
}

// Blends the four channels independently, without alpha weighting. A t that is not finite yields
// a.
Color mix(Color a, Color b, double t) {
    t = std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 0;
    auto lerp = [t](std::uint8_t u, std::uint8_t v) { return byte(u + (v - u) * t); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// Scales the alpha the colour already has rather than replacing it: 0.5 on an alpha of 110 gives
// 55.
Color withAlpha(Color c, double alpha) {
    alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 0;
    c.a = byte(c.a * alpha);
    return c;
}

}  // namespace art
