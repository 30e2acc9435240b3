/*
 * Builds small pictures from flat shapes measured in fractions of a requested size, so the
 * drawings scale with it. The icon painters share one path: they draw into a blank layer as large
 * as the image, throw that layer's shadow onto the image, then composite the layer on top. `star`
 * stands apart: it paints nothing and hands back a Shape for the caller to fill.
 */
#include "art/menu_icons.h"

#include <cmath>
#include <numbers>

#include "art/palette.h"

namespace art {

namespace {

constexpr Color kFrame{250, 250, 250, 255};
constexpr Color kStrings{250, 250, 250, 150};
constexpr Color kGrip{36, 36, 44, 255};
constexpr Color kGripBand{226, 66, 52, 255};

// One racket, in units of its length from the butt (x along the racket).
void paintRacket(Image& image, Vec2 butt, double length, double angle) {
    // Takes one local point to image pixels: scaled by `length`, turned by `angle`, moved to the
    // butt. Line widths do not pass through here, so they are multiplied by `length` by hand.
    auto at = [&](double x, double y) {
        return place(std::vector<Vec2>{{x, y}}, butt, angle, length).front();
    };
    constexpr double kHead = 0.74;  // centre of the head
    constexpr double kHalfLong = 0.25;
    constexpr double kHalfWide = 0.19;
    fill(image, line(at(0.02, 0), at(0.3, 0), length * 0.075), kGrip);
    fill(image, line(at(0.27, 0), at(0.3, 0), length * 0.08), kGripBand);
    // The shaft runs on to 0.51 while the head begins at 0.74 - 0.25 = 0.49, so they overlap
    // without a gap.
    fill(image, line(at(0.3, 0), at(kHead - kHalfLong + 0.02, 0), length * 0.035), kFrame);
    // The throat: two short spokes into the head.
    fill(image, line(at(0.42, 0), at(kHead - 0.16, kHalfWide * 0.6), length * 0.025), kFrame);
    fill(image, line(at(0.42, 0), at(kHead - 0.16, -kHalfWide * 0.6), length * 0.025), kFrame);
    // Strings: chords of the head, laid in local coordinates.
    const double strand = std::max(1.0, length * 0.012);
    for (int i = -3; i <= 3; ++i) {
        const double v = kHalfWide * 0.27 * i;
        // Half the ellipse's chord at offset v. For i = 3, v is 0.154, or 0.81 of the half width,
        // and h comes to 0.147. The max guards the root if a wider spacing pushes v past the edge.
        const double h =
            kHalfLong * std::sqrt(std::max(0.0, 1 - (v / kHalfWide) * (v / kHalfWide)));
        fill(image, line(at(kHead - h, v), at(kHead + h, v), strand), kStrings);
    }
    for (int i = -4; i <= 4; ++i) {
        const double u = kHalfLong * 0.22 * i;
        const double w =
            kHalfWide * std::sqrt(std::max(0.0, 1 - (u / kHalfLong) * (u / kHalfLong)));
        fill(image, line(at(kHead + u, -w), at(kHead + u, w), strand), kStrings);
    }
    const Shape head = ellipse(at(kHead, 0), kHalfLong * length, kHalfWide * length, angle);
    // Painted after the strings so that the frame covers their ends.
    fill(image, head.outline(length * 0.045), kFrame);
}

}  // namespace

void paintRacketsIcon(Image& image, Vec2 at, double size) {
    Image layer(image.width(), image.height());
    // Butts apart at the bottom, shafts crossing, heads apart at the top.
    paintRacket(layer, {at.x - 0.3 * size, at.y + 0.42 * size}, size, 52);
    // 180 - 52 = 128 mirrors the first racket about the vertical through `at`.
    paintRacket(layer, {at.x + 0.3 * size, at.y + 0.42 * size}, size, 128);
    // The shadow goes down before the layer; in the other order it would darken the icon itself.
    shadowOf(image, layer, {0, 3}, 5, palette::kShadow);
    composite(image, layer);
}

void paintCupIcon(Image& image, Vec2 at, double size) {
    auto p = [&](double x, double y) { return Vec2{at.x + x * size, at.y + y * size}; };
    Image layer(image.width(), image.height());
    const Fill gold = Fill::linear(p(-0.3, 0), p(0.3, 0),
                                   {{0, palette::kAccentDeep},
                                    {0.35, palette::kGold},
                                    {0.55, Color{255, 236, 170, 255}},
                                    {1, palette::kAccentDeep}});
    // Handles first, so the bowl covers their inner ends.
    const double handle = 0.055 * size;
    fill(layer, ellipse(p(-0.3, -0.2), 0.13 * size, 0.15 * size).outline(handle), palette::kGold);
    fill(layer, ellipse(p(0.3, -0.2), 0.13 * size, 0.15 * size).outline(handle), palette::kGold);
    // From 180 to 360 degrees the arc runs below its centre, reaching y = -0.4 + 0.44 = 0.04. The
    // polygon closes it with a straight top edge, which the rim line later covers.
    std::vector<Vec2> bowl = arcPoints(p(0, -0.4), 0.31 * size, 0.44 * size, 180, 360);
    fill(layer, polygon(bowl), gold);
    // The stem starts inside the bowl, and the two plates below also overlap the part above them,
    // which hides the seams.
    fill(layer, rect({p(-0.05, 0.0).x, p(0, 0.0).y, p(0.05, 0).x, p(0, 0.25).y}), gold);
    fill(layer, roundRect({p(-0.2, 0.22).x, p(0, 0.22).y, p(0.2, 0).x, p(0, 0.3).y}, 0.02 * size),
         gold);
    fill(layer, roundRect({p(-0.26, 0.29).x, p(0, 0.29).y, p(0.26, 0).x, p(0, 0.4).y}, 0.03 * size),
         Color{120, 70, 40, 255});
    // The rim and a glint.
    fill(layer, line(p(-0.31, -0.4), p(0.31, -0.4), 0.05 * size), Color{255, 236, 170, 255});
    fill(layer, ellipse(p(-0.13, -0.22), 0.04 * size, 0.12 * size, -12),
         withAlpha(palette::kWhite, 0.55));
    shadowOf(image, layer, {0, 3}, 5, palette::kShadow);
    composite(image, layer);
}

void paintPlayerIcon(Image& image, Vec2 at, double size, Color color) {
    auto p = [&](double x, double y) { return Vec2{at.x + x * size, at.y + y * size}; };
    Image layer(image.width(), image.height());
    fill(layer, circle(p(0, -0.2), 0.19 * size), color);
    // The shoulders peak at 0.44 - 0.36 = 0.08 and the head ends at -0.01, leaving a gap of 0.09
    // of the size.
    std::vector<Vec2> shoulders = arcPoints(p(0, 0.44), 0.38 * size, 0.36 * size, 0, 180);
    fill(layer, polygon(shoulders), color);
    shadowOf(image, layer, {0, 3}, 5, palette::kShadow);
    composite(image, layer);
}

Shape star(Vec2 center, double outer, double inner, double angle) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Corners lie 36 degrees apart, outer and inner by turns. With `angle` 0 the first is at
        // 90 degrees, straight above the centre, since y is subtracted.
        const double a = (90 + angle + 36.0 * i) * std::numbers::pi / 180;
        points.push_back({center.x + r * std::cos(a), center.y - r * std::sin(a)});
    }
    return polygon(points);
}

}  // namespace art
