/*
 * Paints shapes into small clear images and compares the result with plain geometry. Two
 * parameterised suites do the bulk: one compares painted area with a formula, the other feeds
 * shapes that must leave no trace. Area is the sum of alpha, so a soft edge counts by the share of
 * each pixel it covers. The remaining tests read single pixels to check fill rules, gradients,
 * shadows and cutting, or test the angle helpers without an image.
 */
#include "art/paint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

namespace {

using art::Color;
using art::Image;
using art::Shape;
using art::Vec2;

// Opaque, so a pixel's alpha after one fill is its coverage times 255.
constexpr Color kWhite{255, 255, 255, 255};
constexpr double kPi = std::numbers::pi;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Painted area in pixels: the sum of alpha over the image.
double area(const Image& image) {
    double sum = 0;
    // A half-covered pixel has an alpha of about 128 and adds about 0.5.
    for (const Color& c : image.pixels()) sum += c.a / 255.0;
    return sum;
}

// Parts outside the w by h image are not counted, so a shape must fit inside unless clipping is
// what the case is about.
double paintedArea(const Shape& shape, int w = 200, int h = 200) {
    Image image(w, h);
    art::fill(image, shape, kWhite);
    return area(image);
}

// The shape is held as a function so that it is built inside the running test, not while the table
// of cases is set up.
struct AreaCase {
    const char* name;
    std::function<Shape()> shape;
    double expected;
    double tolerance;  // in pixels
};

// How the list of tests and the failures show a case.
void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.name;
}

class ArtPaintArea : public testing::TestWithParam<AreaCase> {};

TEST_P(ArtPaintArea, CoversTheShapesArea) {
    const AreaCase& c = GetParam();
    EXPECT_NEAR(paintedArea(c.shape()), c.expected, c.tolerance);
}

// An L: a 60 x 60 square less its upper right 30 x 30 quarter.
std::vector<Vec2> ell() {
    return {{20, 20}, {50, 20}, {50, 50}, {80, 50}, {80, 80}, {20, 80}};
}

// The corners run clockwise on screen, as y grows downward. The hole cases depend on this
// direction.
std::vector<Vec2> square(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Tolerances are tight for upright rectangles and a few pixels for curves and slanted edges. For
// square_outline, a band 4 wide around a 100 pixel square covers 104 * 104 - 96 * 96 = 1600, less
// 16 for four square corners, plus four quarter discs of radius 2, 4 pi together. The closing
// lambda names each test, so case names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ArtPaintArea,
    testing::Values(
        AreaCase{"circle",
                 [] {
                     return art::circle({100.3, 99.6}, 40.2);
                 },
                 kPi * 40.2 * 40.2, 4},
        AreaCase{"small_circle",
                 [] {
                     return art::circle({10.5, 10.5}, 3);
                 },
                 kPi * 9, 0.6},
        AreaCase{"fractional_rect",
                 [] {
                     // Columns 10 and 30 are three quarters covered and the 19 between them are
                     // full: 19 + 1.5 = 20.5. Snapping the edges to whole pixels would miss this.
                     return art::rect({10.25, 20.5, 30.75, 60.5});
                 },
                 20.5 * 40, 0.01},
        AreaCase{"corners_any_order",
                 [] {
                     // The same rectangle with its lower right corner first, so the corners must
                     // be put in order before filling.
                     return art::rect({30.75, 60.5, 10.25, 20.5});
                 },
                 20.5 * 40, 0.01},
        AreaCase{"round_rect",
                 [] {
                     // Each rounded corner loses a 15 x 15 square less a quarter disc, about 193
                     // pixels for all four, which leaves about 5807.
                     return art::roundRect({20, 20, 120, 80}, 15);
                 },
                 100 * 60 - (4 - kPi) * 15 * 15, 3},
        AreaCase{"turned_ellipse",
                 [] {
                     return art::ellipse({100, 100}, 60, 25, 30);
                 },
                 kPi * 60 * 25, 4},
        AreaCase{"ring",
                 [] {
                     // The radius is that of the ring's middle: the band runs from 47 to 53, and
                     // pi * (53 * 53 - 47 * 47) equals 2 * pi * 50 * 6.
                     return art::ring({100, 100}, 50, 6);
                 },
                 2 * kPi * 50 * 6, 4},
        AreaCase{"round_capped_line",
                 [] {
                     // A bar as long as the line and 8 wide, plus two half discs of radius 4 at
                     // the ends.
                     return art::line({20.3, 30.1}, {130.2, 95.7}, 8);
                 },
                 std::hypot(109.9, 65.6) * 8 + kPi * 16, 5},
        // Joins take the larger coverage, so the corner is not painted twice.
        AreaCase{"polyline_corner",
                 [] {
                     // Two bars of 100 x 10 make 2000, less the 5 x 5 square they share. The two
                     // end caps and the quarter disc outside the corner add one and a quarter
                     // discs of radius 5.
                     return art::polyline({{20, 20}, {120, 20}, {120, 120}}, 10);
                 },
                 2000 - 25 + 1.25 * kPi * 25, 3},
        AreaCase{"concave_polygon", [] { return art::polygon(ell()); }, 3600 - 900, 1},
        AreaCase{"hole_nonzero",
                 [] {
                     auto inner = square(60, 60, 100, 100);
                     // Turned round, the inner square winds against the outer one. The windings
                     // cancel to 0 inside it, which the nonzero rule leaves empty.
                     std::reverse(inner.begin(), inner.end());
                     return art::polygons({square(40, 40, 120, 120), inner});
                 },
                 6400 - 1600, 1},
        AreaCase{"hole_evenodd",
                 [] {
                     // Both squares wind the same way here; the hole appears because the inner
                     // area is enclosed twice, an even number.
                     return art::polygons({square(40, 40, 120, 120), square(60, 60, 100, 100)},
                                          art::FillRule::EvenOdd);
                 },
                 6400 - 1600, 1},
        AreaCase{"same_winding_nonzero_fills",
                 [] {
                     // The inner area winds twice, which is not zero, so it is filled, and it must
                     // not be counted twice.
                     return art::polygons({square(40, 40, 120, 120), square(60, 60, 100, 100)});
                 },
                 6400, 1},
        AreaCase{"square_outline", [] { return art::polygon(square(50, 50, 150, 150)).outline(4); },
                 1584 + 4 * kPi, 3},
        AreaCase{"quarter_circle_at_corner",
                 [] {
                     // Only the lower right quarter of the circle lies inside the image.
                     return art::circle({0, 0}, 50);
                 },
                 kPi * 2500 / 4, 3},
        AreaCase{"moved",
                 [] {
                     // The rectangle starts wholly outside the image and moves to 10 to 30 on both
                     // axes, so clipping must not happen before the move.
                     return art::rect({-30, -30, -10, -10}).translated({40, 40});
                 },
                 400, 0.01}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(ArtPaint, StarFollowsTheFillRule) {
    // A pentagram drawn in one stroke: its centre winds twice.
    std::vector<Vec2> star;
    for (int i = 0; i < 5; ++i) {
        // Steps of 144 degrees visit every second corner of a pentagon, starting from the top. The
        // sine is subtracted because y grows downward.
        const double a = (90 + i * 144) * kPi / 180;
        star.push_back({100 + 80 * std::cos(a), 100 - 80 * std::sin(a)});
    }
    Image nonzero(200, 200);
    Image evenodd(200, 200);
    art::fill(nonzero, art::polygon(star, art::FillRule::NonZero), kWhite);
    art::fill(evenodd, art::polygon(star, art::FillRule::EvenOdd), kWhite);
    EXPECT_EQ(nonzero.at(100, 100).a, 255);
    EXPECT_EQ(evenodd.at(100, 100).a, 0);
    // The points are painted either way.
    EXPECT_EQ(nonzero.at(100, 30).a, 255);
    // This pixel is ten below the top tip at y 20, where the line winds once, so both rules fill
    // it.
    EXPECT_EQ(evenodd.at(100, 30).a, 255);
}

TEST(ArtPaint, EdgesAreSoftAndInsidesSolid) {
    Image image(100, 100);
    art::fill(image, art::circle({50, 50}, 30), kWhite);
    int partial = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Distance is measured from the pixel's centre, hence the 0.5. Between 29 and 31 a
            // pixel may be partly covered, so its exact alpha is left open.
            const double d = std::hypot(x + 0.5 - 50, y + 0.5 - 50);
            const int a = image.at(x, y).a;
            if (d < 29) {
                EXPECT_EQ(a, 255) << x << "," << y;
            }
            if (d > 31) {
                EXPECT_EQ(a, 0) << x << "," << y;
            }
            // The circumference is about 188 pixels, so a soft rim easily passes the limit of 100
            // below, while a hard edge would give none.
            if (a > 0 && a < 255) ++partial;
        }
    }
    // A pixel-wide rim of partial pixels all round, about the circumference.
    EXPECT_GT(partial, 100);
}

// None of the three sides is level or upright, so each of them crosses pixels partway.
TEST(ArtPaint, PolygonEdgesAreSoft) {
    Image image(60, 60);
    art::fill(image, art::polygon({{10, 10}, {50, 20}, {20, 50}}), kWhite);
    int partial = 0;
    for (const Color& c : image.pixels()) partial += c.a > 0 && c.a < 255;
    EXPECT_GT(partial, 40);
    EXPECT_EQ(image.at(25, 25).a, 255);
}

TEST(ArtPaint, ThinLinesFadeInsteadOfThickening) {
    const double hair = paintedArea(art::line({20, 50}, {120, 50}, 0.25));
    const double one = paintedArea(art::line({20, 50}, {120, 50}, 1));
    // A line a quarter of a pixel wide must leave a quarter of the paint. Widening it to one full
    // pixel would bring the ratio up to 1.
    EXPECT_NEAR(hair / one, 0.25, 0.03);
    // A length of 100 at width 1, plus two half discs of radius 0.5 that make up pi / 4.
    EXPECT_NEAR(one, 100 + kPi / 4, 2);
}

struct NothingCase {
    const char* name;
    std::function<Shape()> shape;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// NothingCase. Without it, a failure would show the case as raw bytes.
void PrintTo(const NothingCase& c, std::ostream* os) {
    *os << c.name;
}

class ArtPaintNothing : public testing::TestWithParam<NothingCase> {};

TEST_P(ArtPaintNothing, PaintsNothingAndDoesNotFail) {
    const Shape shape = GetParam().shape();
    Image image(50, 40);
    art::fill(image, shape, kWhite);
    // The shadow moves 3 pixels and then spreads, so a valid shape placed outside must keep its
    // distance. The nearest, polygon_right, starts 13 pixels past the edge after the move.
    art::shadow(image, shape, {3, 3}, 9, kWhite);
    art::cut(image, shape);
    EXPECT_EQ(area(image), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ArtPaintNothing,
    testing::Values(NothingCase{"circle_left",
                                [] {
                                    return art::circle({-100, 20}, 30);
                                }},
                    NothingCase{"rect_below",
                                [] {
                                    return art::rect({0, 70, 50, 90});
                                }},
                    NothingCase{"polygon_right",
                                [] { return art::polygon(square(60, 0, 90, 30)); }},
                    NothingCase{"line_above",
                                [] {
                                    return art::line({0, -20}, {50, -20}, 6);
                                }},
                    NothingCase{"far_away",
                                [] {
                                    // Coordinates of this size do not fit a 32-bit integer, so
                                    // they have to be limited to the image before any conversion
                                    // to pixel numbers.
                                    return art::circle({1e12, -1e12}, 1e6);
                                }},
                    NothingCase{"negative_radius",
                                [] {
                                    // A negative radius means an empty shape; squaring it or
                                    // dropping its sign would paint a disc.
                                    return art::circle({25, 20}, -5);
                                }},
                    NothingCase{"zero_width_rect",
                                [] {
                                    return art::rect({10, 10, 10, 30});
                                }},
                    NothingCase{"negative_ellipse",
                                [] {
                                    return art::ellipse({25, 20}, 10, -3);
                                }},
                    NothingCase{"negative_ring_width",
                                [] {
                                    return art::ring({25, 20}, 10, -2);
                                }},
                    NothingCase{"negative_line_width",
                                [] {
                                    return art::line({0, 0}, {50, 40}, -4);
                                }},
                    NothingCase{"nan_circle",
                                [] {
                                    // Comparisons with NaN are false, so a check such as radius <=
                                    // 0 does not catch it.
                                    return art::circle({kNaN, 20}, 5);
                                }},
                    NothingCase{"nan_rect",
                                [] {
                                    return art::roundRect({0, 0, kNaN, 10}, 2);
                                }},
                    NothingCase{"nan_polygon",
                                [] {
                                    // One bad corner empties the whole polygon.
                                    return art::polygon({{0, 0}, {kNaN, 5}, {9, 9}});
                                }},
                    NothingCase{"two_point_polygon",
                                [] {
                                    // Two points enclose no area, and a polygon does not turn into
                                    // a line.
                                    return art::polygon({{0, 0}, {40, 30}});
                                }},
                    NothingCase{"empty_polyline", [] { return art::polyline({}, 4); }},
                    NothingCase{"outline_of_nothing", [] { return Shape().outline(3); }}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(ArtPaint, ShapesAcrossTheEdgeAreClipped) {
    // Huge shapes that cover the whole image in every direction.
    for (const Shape& s : {art::circle({25, 20}, 1e7), art::rect({-1e9, -1e9, 1e9, 1e9}),
                           art::polygon({{-1e8, -1e8}, {1e8, -1e8}, {0, 1e8}}),
                           art::line({-1e6, 20}, {1e6, 20}, 1e3)}) {
        Image image(50, 40);
        art::fill(image, s, kWhite);
        // All 2000 pixels must be solid, as the edges of these shapes lie far outside the image.
        EXPECT_NEAR(area(image), 50 * 40, 0.01);
    }
}

TEST(ArtPaint, LinearGradientRunsBetweenItsEnds) {
    // With 101 columns and gradient ends at 0.5 and 100.5, the centres of columns 0, 50 and 100
    // fall exactly on the start, the middle and the end.
    Image image(101, 10);
    art::fill(image, art::rect({0, 0, 101, 10}),
              art::Fill::linear({0.5, 0}, {100.5, 0}, {255, 0, 0, 255}, {0, 0, 255, 255}));
    EXPECT_EQ(image.at(0, 5), (Color{255, 0, 0, 255}));
    EXPECT_EQ(image.at(100, 5), (Color{0, 0, 255, 255}));
    const Color mid = image.at(50, 5);
    EXPECT_NEAR(mid.r, 128, 2);
    EXPECT_NEAR(mid.b, 128, 2);
}

TEST(ArtPaint, GradientToClearDoesNotDarken) {
    Image image(101, 1);
    art::fill(image, art::rect({0, 0, 101, 1}),
              art::Fill::linear({0.5, 0}, {100.5, 0}, {255, 255, 255, 255}, {0, 0, 0, 0}));
    // The clear end is black, but it has no alpha and so must lend no colour. Mixing the channels
    // without that weight would give a grey of about 128 here.
    const Color mid = image.at(50, 0);
    EXPECT_EQ(mid.r, 255);
    EXPECT_NEAR(mid.a, 128, 2);
}

TEST(ArtPaint, RadialGradientFromCentreToRadius) {
    Image image(100, 100);
    art::fill(image, art::rect({0, 0, 100, 100}),
              art::Fill::radial({50, 50}, 40, {255, 255, 255, 255}, {0, 0, 0, 255}));
    // The pixel's centre lies about 0.7 from the gradient's centre, so red is already slightly
    // below 255, at about 250.5.
    EXPECT_GT(image.at(50, 50).r, 250);
    EXPECT_EQ(image.at(50, 95).r, 0);  // beyond the radius: the outer colour
    // At a distance of about 20.5 out of 40 the colour is just past half way, near 124, which the
    // tolerance of 6 allows for.
    EXPECT_NEAR(image.at(70, 50).r, 128, 6);
}

TEST(ArtPaint, StripesShareTheBoxWithSoftBorders) {
    const Color red{255, 0, 0, 255};
    const Color white{255, 255, 255, 255};
    const Color blue{0, 0, 255, 255};
    // One column wider than the box, so that column 30 shows what happens beyond the last band.
    Image image(31, 10);
    art::fill(image, art::rect({0, 0, 31, 10}),
              art::Fill::stripes({0, 0, 30, 10}, {red, white, blue}, art::Bands::Vertical));
    EXPECT_EQ(image.at(4, 5), red);
    EXPECT_EQ(image.at(15, 5), white);
    EXPECT_EQ(image.at(25, 5), blue);
    EXPECT_EQ(image.at(30, 5), blue);  // the last band carries on past the box

    Image split(30, 10);  // bands 2.5 tall
    art::fill(split, art::rect({0, 0, 30, 10}),
              art::Fill::stripes({0, 0, 30, 10}, {red, blue, red, blue}, art::Bands::Horizontal));
    EXPECT_EQ(split.at(3, 0), red);
    // The third band ends at 7.5, in the middle of row 7, so that row gets equal parts of red and
    // blue.
    EXPECT_EQ(split.at(3, 7), (Color{128, 0, 128, 255}));  // half red, half blue
}

TEST(ArtPaint, ShadowIsSoftMovedAndKeepsItsWeight) {
    Image image(120, 120);
    const Shape box = art::rect({40, 40, 80, 80});
    // After the move the box covers 50 to 90 across. The image leaves 30 pixels beyond that for
    // the blur; anything spilling over its edge would be missing from the area check.
    art::shadow(image, box, {10, 0}, 9, {0, 0, 0, 255});
    // Moved right: more on the right edge than on the left.
    EXPECT_GT(image.at(85, 60).a, image.at(35, 60).a);
    // Soft: spreads past the box, not solid at its moved edge.
    EXPECT_GT(image.at(93, 60).a, 0);
    EXPECT_LT(image.at(90, 60).a, 200);
    // Twenty pixels from the nearest edge of the moved box, out of the blur's reach, so still
    // solid.
    EXPECT_EQ(image.at(70, 60).a, 255);
    // Blurring moves coverage about but neither adds nor loses it.
    EXPECT_NEAR(area(image), 1600, 16);
}

TEST(ArtPaint, HardShadowIsTheShapeMoved) {
    Image image(60, 60);
    // With no blur the shadow covers exactly 15 to 25 across and 17 to 27 down. The pixel at 12,
    // 12 belongs to the unmoved shape and stays clear, since a shadow does not paint the shape
    // itself.
    art::shadow(image, art::rect({10, 10, 20, 20}), {5, 7}, 0, {0, 0, 0, 255});
    EXPECT_EQ(image.at(15, 17).a, 255);
    EXPECT_EQ(image.at(12, 12).a, 0);
    EXPECT_NEAR(area(image), 100, 0.01);
}

TEST(ArtPaint, ShadowOfALayerFollowsItsPaint) {
    Image layer(80, 80);
    art::fill(layer, art::circle({30, 30}, 10), kWhite);
    Image image(80, 80);
    // The outline comes from what is painted on the layer. The layer itself is not drawn, so 30,
    // 30 stays clear until composite puts it on top.
    art::shadowOf(image, layer, {20, 20}, 6, {0, 0, 0, 255});
    EXPECT_GT(image.at(50, 50).a, 200);
    EXPECT_EQ(image.at(30, 30).a, 0);
    EXPECT_NEAR(area(image), area(layer), 4);
    art::composite(image, layer);
    EXPECT_EQ(image.at(30, 30), kWhite);
}

TEST(ArtPaint, CutErasesOnlyInsideTheShape) {
    Image image(60, 60);
    art::fill(image, art::rect({0, 0, 60, 60}), {10, 20, 30, 255});
    // Cutting lowers alpha inside the circle, with a soft edge, and leaves the colour elsewhere as
    // it was.
    art::cut(image, art::circle({30, 30}, 10));
    EXPECT_EQ(image.at(30, 30).a, 0);
    EXPECT_EQ(image.at(5, 5), (Color{10, 20, 30, 255}));
    EXPECT_NEAR(area(image), 3600 - kPi * 100, 2);
}

TEST(ArtPaint, TurnsCounterClockwiseOnScreen) {
    const Vec2 up = art::rotated({1, 0}, 90);  // y grows downward: up is -y
    EXPECT_NEAR(up.x, 0, 1e-12);
    EXPECT_NEAR(up.y, -1, 1e-12);
    const std::vector<Vec2> local{{2, 0}};
    // The point is scaled, turned and then moved: 2, 0 becomes 6, 0, then -6, 0, and lands at 4,
    // 10.
    const Vec2 placed = art::place(local, {10, 10}, 180, 3).front();
    EXPECT_NEAR(placed.x, 4, 1e-9);
    EXPECT_NEAR(placed.y, 10, 1e-9);
}

TEST(ArtPaint, ArcsRunBetweenTheirEnds) {
    const auto arc = art::arcPoints({0, 0}, 1, 1, 0, 90);  // small: scaled up by the caller
    // The number of points must not shrink with the radius, or this quarter circle would look
    // angular once enlarged.
    ASSERT_GE(arc.size(), 10u);
    EXPECT_NEAR(arc.front().x, 1, 1e-12);
    EXPECT_NEAR(arc.back().y, -1, 1e-12);
    EXPECT_TRUE(art::arcPoints({0, 0}, kNaN, 1, 0, 90).empty());
    // The number of points is capped whatever the radius or the sweep, so huge values cannot use
    // up the memory.
    EXPECT_LE(art::arcPoints({0, 0}, 1e300, 1e300, 0, 1e300).size(), 4097u);
}

}  // namespace
