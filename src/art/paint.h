#pragma once

// The painting kit: anti-aliased shapes painted onto a runtime::Image at start-up.
//
// Build a Shape (circle, roundRect, polygon, line, ...), then `fill` it with a Fill (a
// colour, a gradient or flag stripes), or throw its `shadow` or `glow` first. Shapes that
// lie partly or wholly outside the image, or have negative or non-finite sizes, paint what
// is inside and never fail. Angles are degrees counter-clockwise on screen (y grows down).
//
// Palette (palette.h), so that every picture looks like the same game:
//   kSurround, kSurroundEdge            the dark green around the court (and screen clear)
//   kCourtDeep, kCourt, kCourtLight     the court's greens, for fills and gradients
//   kLine, kLineFaint                   crisp white court lines; a faint one for backdrops
//   kWhite, kInk                        text on green; dark text on light plates
//   kAccent, kAccentDeep, kGold, kRed   warm accents: the menu orange, a deeper orange for
//                                       gradients, gold for highlights, red for alerts
//   kFeather, kFeatherShade,            the shuttle
//   kCork, kCorkDark
//   kShadow, kShadowSoft, kGlow         for `shadow` and `glow` (they carry their alpha)
// Style: flat shapes, rounded corners, white and warm accents on deep green, subtle shadows
// (offset about 4 px, blur 8 to 12 px, kShadow).

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "runtime/color.h"
#include "runtime/geometry.h"
#include "runtime/image.h"

namespace art {

using runtime::Color;
using runtime::Image;
using runtime::Rect;
using runtime::Vec2;

enum class FillRule { NonZero, EvenOdd };

// A window of whole pixels, [left, right) x [top, bottom).
struct PixelWindow {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// An area with soft (anti-aliased) edges. Copies share their data, so they are cheap.
class Shape {
  public:
    // Receives the coverage (0..1) of pixels x0, x0 + 1, ... of row y.
    using RowSink = std::function<void(int y, int x0, std::span<const float> coverage)>;

    Shape() = default;  // empty

    // Calls `row` for the rows of `window` the shape may touch.
    void rasterize(PixelWindow window, const RowSink& row) const;
    // Nothing outside is painted. Empty shapes have an empty rectangle.
    Rect bounds() const;
    bool empty() const;
    Shape translated(Vec2 by) const;
    // The band of `width` centred on the edge: rings, frames, polygon outlines. Lines and
    // polylines are their own outline.
    Shape outline(double width) const;

    struct Data;  // the kind and its numbers; see paint_shapes.cpp
    explicit Shape(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

  private:
    std::shared_ptr<const Data> data_;
};

// --- shapes -------------------------------------------------------------------------------
// Corners may come in any order.
Shape rect(Rect r);
Shape roundRect(Rect r, double radius);
Shape circle(Vec2 center, double radius);
Shape ellipse(Vec2 center, double rx, double ry, double angle = 0);
// A ring whose middle lies on `radius`.
Shape ring(Vec2 center, double radius, double width);
// Thick lines with round caps (and round joins for polylines).
Shape line(Vec2 a, Vec2 b, double width);
Shape polyline(std::vector<Vec2> points, double width);
// Convex or concave; self-crossing outlines follow `rule`.
Shape polygon(std::vector<Vec2> points, FillRule rule = FillRule::NonZero);
// Several outlines as one shape, for holes (an inner outline against the outer's winding
// under NonZero, or any inner outline under EvenOdd).
Shape polygons(std::vector<std::vector<Vec2>> outlines, FillRule rule = FillRule::NonZero);

// --- fills --------------------------------------------------------------------------------
struct Stop {
    double at = 0;  // 0..1 along the gradient (kept inside that range)
    Color color;
};

enum class Bands { Vertical, Horizontal };  // vertical bands sit side by side

class Fill {
  public:
    Fill(Color c);  // NOLINT(google-explicit-constructor): a colour is the usual fill
    // So that `fill(image, shape, {r, g, b, a})` reads as it should.
    Fill(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
        : Fill(Color{r, g, b, a}) {}

    static Fill linear(Vec2 from, Vec2 to, Color a, Color b);
    static Fill linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
    static Fill radial(Vec2 center, double radius, Color inner, Color outer);
    static Fill radial(Vec2 center, double radius, std::vector<Stop> stops);
    // Equal bands across `box` in the given order, as on a flag; edges between bands are
    // anti-aliased, and the first and last band extend beyond the box.
    static Fill stripes(Rect box, std::vector<Color> colors, Bands bands);

    // The colour of pixel (x, y) (its centre, or its area for stripes).
    Color pixel(int x, int y) const;
    // The colours of pixels x0, x0 + 1, ... of row y, as `pixel` gives them.
    void row(int x0, int y, std::span<Color> out) const;
    bool solid() const { return kind_ == Kind::Solid; }

  private:
    enum class Kind { Solid, Linear, Radial, Stripes };
    Fill() = default;
    Color fromRamp(double t) const;

    Kind kind_ = Kind::Solid;
    Color color_;
    Vec2 a_;
    Vec2 b_;
    double radius_ = 1;
    std::vector<Color> ramp_;  // the gradient, sampled evenly from 0 to 1
    std::vector<Color> bands_;
    Rect box_;
    Bands axis_ = Bands::Vertical;
};

// --- painting -----------------------------------------------------------------------------
void fill(Image& image, const Shape& shape, const Fill& fill);
// Erases the shape: its coverage is taken out of the image's alpha.
void cut(Image& image, const Shape& shape);
// Keeps only what lies inside the shape (its coverage scales the image's alpha).
void keepInside(Image& image, const Shape& shape);
// A blurred copy of the shape in `color`, moved by `offset`; `blur` is about the width of
// its soft edge in pixels (0: a hard shadow).
void shadow(Image& image, const Shape& shape, Vec2 offset, double blur, Color color);
void glow(Image& image, const Shape& shape, double blur, Color color);
// Layers: paint several shapes (or text) into a transparent image of the same size, then
// throw the layer's shadow and lay it down at once.
void shadowOf(Image& image, const Image& layer, Vec2 offset, double blur, Color color);
void composite(Image& image, const Image& layer, double alpha = 1);

// --- helpers ------------------------------------------------------------------------------
Color mix(Color a, Color b, double t);
Color withAlpha(Color c, double alpha);  // multiplies the colour's own alpha
Vec2 rotated(Vec2 p, double angle);
// Local points (x along the direction of `angle`) scaled, turned and moved to `at`.
std::vector<Vec2> place(std::span<const Vec2> local, Vec2 at, double angle, double scale = 1);
// Points on an elliptic arc from `from` to `to` degrees, both ends included.
std::vector<Vec2> arcPoints(Vec2 center, double rx, double ry, double from, double to);

}  // namespace art
