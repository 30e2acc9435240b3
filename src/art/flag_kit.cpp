/*
 * Paints flags from simple shapes placed by fractions of the flag, which are turned into pixels
 * just before filling. Each call paints over what earlier calls left, so a flag is built from its
 * background up. Shapes that need parts cut away are made on a separate layer and then composited,
 * so that the cut can't erase the flag beneath. `finishFlag` belongs last, since it shades, trims
 * and edges whatever has been painted.
 */
#include "art/flag_kit.h"

#include <cmath>
#include <numbers>

#include "art/palette.h"

namespace art {

namespace {

constexpr double kCornerRadius = 5;

// A list of the wrong length, including the empty default, gives equal weights instead of an
// error.
std::vector<double> weightsOf(std::size_t n, std::initializer_list<double> weights) {
    std::vector<double> w(weights);
    if (w.size() != n) w.assign(n, 1.0);
    return w;
}

std::vector<Vec2> rectPoints(Rect r) {
    return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
}

// Each corner is a quarter arc starting at the angle where the previous one ended, so joining the
// points in order also draws the straight sides.
std::vector<Vec2> roundRectPoints(Rect r, double radius) {
    std::vector<Vec2> p;
    auto corner = [&](double cx, double cy, double from) {
        for (const Vec2& q : arcPoints({cx, cy}, radius, radius, from, from + 90)) p.push_back(q);
    };
    // Screen angles run counter-clockwise with y down: 90 is up.
    corner(r.right - radius, r.top + radius, 0);
    corner(r.left + radius, r.top + radius, 90);
    corner(r.left + radius, r.bottom - radius, 180);
    corner(r.right - radius, r.bottom - radius, 270);
    return p;
}

// Erases everything of `layer` outside the outline.
void keepInside(Image& layer, std::vector<Vec2> outline) {
    const Rect all{-2, -2, layer.width() + 2.0, layer.height() + 2.0};
    // Under the even-odd rule the outline is a hole in the larger rectangle, so the cut takes just
    // the area between them.
    cut(layer, polygons({rectPoints(all), std::move(outline)}, FillRule::EvenOdd));
}

void bands(Image& image, std::initializer_list<Color> colors, std::initializer_list<double> weights,
           bool horizontal) {
    const std::vector<double> w = weightsOf(colors.size(), weights);
    double total = 0;
    for (double v : w) total += v;
    // Also stops here when there are no colours, before anything is divided by the total.
    if (!(total > 0)) return;
    const double length = horizontal ? kFlagH : kFlagW;
    double from = 0;
    std::size_t i = 0;
    for (const Color& c : colors) {
        // Weights 1, 2, 1 on horizontal bands split 64 pixels into 16, 32 and 16, so the inner
        // edges fall at 16 and 48.
        const double to = from + length * w[i] / total;
        // Inner edges overlap by half a pixel so no seam shows between bands.
        const double a = i == 0 ? -1 : from;
        const double b = i + 1 == colors.size() ? length + 1 : to + 0.5;
        fill(image, horizontal ? rect({-1, a, kFlagW + 1.0, b}) : rect({a, -1, b, kFlagH + 1.0}),
             c);
        // Carries on from the true edge, without the half-pixel overlap, so the overlaps don't add
        // up from band to band.
        from = to;
        ++i;
    }
}

}  // namespace

void FlagKit::field(Color c) {
    fill(image_, rect({-1, -1, kFlagW + 1.0, kFlagH + 1.0}), c);
}

void FlagKit::bandsH(std::initializer_list<Color> colors, std::initializer_list<double> weights) {
    bands(image_, colors, weights, true);
}

void FlagKit::bandsV(std::initializer_list<Color> colors, std::initializer_list<double> weights) {
    bands(image_, colors, weights, false);
}

void FlagKit::stripes(int count, Color first, Color second) {
    if (count <= 0) return;
    const double h = double(kFlagH) / count;
    // An odd count ends on the colour it began with. The outer stripes run a pixel past the flag
    // and the inner ones overlap the next, as in `bands`.
    for (int i = 0; i < count; ++i) {
        const double top = i == 0 ? -1 : i * h;
        const double bottom = i + 1 == count ? kFlagH + 1.0 : (i + 1) * h + 0.5;
        fill(image_, rect({-1, top, kFlagW + 1.0, bottom}), i % 2 == 0 ? first : second);
    }
}

void FlagKit::box(double fx0, double fy0, double fx1, double fy1, Color c) {
    const Vec2 a = at(fx0, fy0);
    const Vec2 b = at(fx1, fy1);
    fill(image_, rect({a.x, a.y, b.x, b.y}), c);
}

void FlagKit::poly(std::initializer_list<Vec2> fractions, Color c) {
    std::vector<Vec2> p;
    for (const Vec2& f : fractions) p.push_back(at(f.x, f.y));
    fill(image_, polygon(std::move(p)), c);
}

void FlagKit::disc(double fx, double fy, double r, Color c) {
    fill(image_, circle(at(fx, fy), size(r)), c);
}

void FlagKit::ring(double fx, double fy, double r, double width, Color c) {
    fill(image_, art::ring(at(fx, fy), size(r), size(width)), c);
}

void FlagKit::star(double fx, double fy, double r, Color c, int points, double angle,
                   double inner) {
    if (points < 2) return;
    const Vec2 center = at(fx, fy);
    std::vector<Vec2> p;
    // Tips and notches alternate, 180 / points degrees apart: 36 for five points, starting with a
    // tip at `angle`. The sine is subtracted because y runs down the screen.
    for (int i = 0; i < 2 * points; ++i) {
        const double a = (angle + 180.0 * i / points) * std::numbers::pi / 180;
        const double radius = size(r) * (i % 2 == 0 ? 1 : inner);
        p.push_back({center.x + radius * std::cos(a), center.y - radius * std::sin(a)});
    }
    fill(image_, polygon(std::move(p)), c);
}

void FlagKit::crescent(double fx, double fy, double r, double innerR, double shift, Color c) {
    Image layer(image_.width(), image_.height());
    fill(layer, circle(at(fx, fy), size(r)), c);
    const Vec2 inner = at(fx, fy);
    // Moving the cutting disc right leaves the thick part of the crescent on the left.
    cut(layer, circle({inner.x + size(shift), inner.y}, size(innerR)));
    composite(image_, layer);
}

void FlagKit::cross(double fx, double width, Color c) {
    // Both bars take their width from the flag's height, so they match: 0.2 gives 12.8 pixels, 6.4
    // either side of the centre line.
    const double half = size(width) / 2;
    const double x = fx * kFlagW;
    const double y = kFlagH / 2.0;
    fill(image_, rect({x - half, -1, x + half, kFlagH + 1.0}), c);
    fill(image_, rect({-1, y - half, kFlagW + 1.0, y + half}), c);
}

void FlagKit::saltire(double width, Color c) {
    const double w = size(width);
    // The ends lie 8 pixels out sideways and two thirds of that vertically. This keeps the flag's
    // 64:96 slope, so the lines still pass through the corners while their ends stay outside.
    fill(image_, line({-8, -8 * 2.0 / 3}, {kFlagW + 8.0, kFlagH + 8 * 2.0 / 3}, w), c);
    fill(image_, line({-8, kFlagH + 8 * 2.0 / 3}, {kFlagW + 8.0, -8 * 2.0 / 3}, w), c);
}

void FlagKit::figure(const std::vector<Vec2>& local, double fx, double fy, double scale, Color c) {
    fill(image_, polygon(place(local, at(fx, fy), 0, size(scale))), c);
}

void FlagKit::bar(double fx0, double fy0, double fx1, double fy1, double width, Color c) {
    fill(image_, line(at(fx0, fy0), at(fx1, fy1), size(width)), c);
}

void FlagKit::unionCanton() {
    constexpr Color kBlue{1, 33, 105, 255};
    constexpr Color kRed{200, 16, 46, 255};
    const Rect canton{0, 0, kFlagW / 2.0, kFlagH / 2.0};
    const double h = canton.bottom;
    // The order of fills makes the design: blue, white diagonals, thinner red ones, then the white
    // cross and the red cross inside it. Each later fill covers the middle of the one before,
    // leaving white borders.
    Image layer(image_.width(), image_.height());
    fill(layer, rect(canton), kBlue);
    // Extends the diagonals past the canton, 2 pixels across and 1.33 down for its 48 by 32 size,
    // so they keep running through its corners.
    const Vec2 tl{-2, -2 * h / canton.right};
    const Vec2 br{canton.right + 2, h + 2 * h / canton.right};
    const Vec2 bl{tl.x, br.y};
    const Vec2 tr{br.x, tl.y};
    fill(layer, line(tl, br, h * 0.2), palette::kWhite);
    fill(layer, line(bl, tr, h * 0.2), palette::kWhite);
    fill(layer, line(tl, br, h * 0.07), kRed);
    fill(layer, line(bl, tr, h * 0.07), kRed);
    const double cx = canton.right / 2;
    const double cy = h / 2;
    fill(layer, rect({cx - h / 6, -1, cx + h / 6, h + 1}), palette::kWhite);
    fill(layer, rect({-1, cy - h / 6, canton.right + 1, cy + h / 6}), palette::kWhite);
    fill(layer, rect({cx - h / 10, -1, cx + h / 10, h + 1}), kRed);
    fill(layer, rect({-1, cy - h / 10, canton.right + 1, cy + h / 10}), kRed);
    // The diagonals and crosses overrun the canton, so they are trimmed before they reach the rest
    // of the flag.
    keepInside(layer, rectPoints(canton));
    composite(image_, layer);
}

void finishFlag(Image& image) {
    // Also clears whatever the bands painted past the flag's edges.
    const Rect whole{0, 0, double(kFlagW), double(kFlagH)};
    // White fades out by 45% of the height, then a faint black deepens towards the bottom.
    fill(image, rect(whole),
         Fill::linear({0, 0}, {0, whole.bottom},
                      {{0, withAlpha(palette::kWhite, 0.16)},
                       {0.45, withAlpha(palette::kWhite, 0)},
                       {1, Color{0, 0, 0, 34}}}));
    keepInside(image, roundRectPoints(whole, kCornerRadius));
    // Inset by half the 1.5-pixel line, with the radius reduced equally, so the edge follows the
    // rounded corners. It is drawn after the trim, which would otherwise cut into it.
    const Rect edge{0.75, 0.75, whole.right - 0.75, whole.bottom - 0.75};
    fill(image, roundRect(edge, kCornerRadius - 0.75).outline(1.5), Color{10, 20, 16, 170});
}

}  // namespace art
