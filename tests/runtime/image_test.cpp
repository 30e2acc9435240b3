/*
 * Checks the pixel image: its layout, its treatment of positions outside it, and how paint is
 * mixed into a pixel. The blending rows each use an image of one pixel, set the colour below,
 * blend once and compare the result with values worked out by hand.
 */
#include "runtime/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

using runtime::Color;
using runtime::Image;

// The four outside positions are one step past each side. With plain y * width + x, (3, 0) would
// land on index 3, which is pixel (0, 1), so the closing loop looks for paint that wrapped into
// another row. Row 1 starting at index 3 shows that rows follow each other without padding.
TEST(Image, StartsTransparentAndIgnoresPixelsOutside) {
    Image image(3, 2);
    EXPECT_EQ(image.pixels().size(), 6u);
    EXPECT_EQ(image.at(1, 1), (Color{0, 0, 0, 0}));
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}}) {
        image.set(x, y, runtime::kWhite);
        image.blend(x, y, runtime::kWhite, 1);
        EXPECT_EQ(image.at(x, y), (Color{0, 0, 0, 0}));
    }
    EXPECT_EQ(image.row(-1), nullptr);
    EXPECT_EQ(image.row(2), nullptr);
    EXPECT_EQ(image.row(1), &image.pixels()[3]);
    for (const Color& c : image.pixels()) EXPECT_EQ(c.a, 0);
}

TEST(Image, NegativeSizeIsEmpty) {
    Image image(-4, 7);
    EXPECT_EQ(image.width(), 0);
    EXPECT_TRUE(image.pixels().empty());
    image.blend(0, 0, runtime::kWhite, 1);
    EXPECT_EQ(image.row(0), nullptr);
}

struct BlendCase {
    const char* name;
    Color under;
    Color paint;
    double coverage;
    Color expected;
};

// How the list of tests and the failures show a case.
void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageBlend : public testing::TestWithParam<BlendCase> {};

// A difference of 1 per channel is allowed because halves such as 127.5 may round either way.
TEST_P(ImageBlend, SourceOverStraightAlpha) {
    const BlendCase& c = GetParam();
    Image image(1, 1);
    image.set(0, 0, c.under);
    image.blend(0, 0, c.paint, c.coverage);
    const Color got = image.at(0, 0);
    EXPECT_NEAR(got.r, c.expected.r, 1);
    EXPECT_NEAR(got.g, c.expected.g, 1);
    EXPECT_NEAR(got.b, c.expected.b, 1);
    EXPECT_NEAR(got.a, c.expected.a, 1);
}

constexpr Color kClear{0, 0, 0, 0};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Paint alpha times coverage gives the share of the paint: 128 of 255 at coverage 0.5 is about
// 0.25, hence red 64 and blue 191. In half_over_half the result's alpha is 0.75, and dividing by
// it gives red 0.5 / 0.75 = 170 and blue 0.25 / 0.75 = 85.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageBlend,
    testing::Values(
        BlendCase{"full_cover_replaces", kBlue, kRed, 1, kRed},
        BlendCase{"onto_clear_keeps_colour", kClear, kRed, 0.5, {255, 0, 0, 128}},
        BlendCase{"half_over_opaque_mixes", kBlue, kRed, 0.5, {128, 0, 128, 255}},
        BlendCase{"alpha_and_coverage_multiply", kBlue, {255, 0, 0, 128}, 0.5, {64, 0, 191, 255}},
        // Half red over half blue: red keeps 0.5, blue 0.25 of 0.75.
        BlendCase{"half_over_half", {0, 0, 255, 128}, {255, 0, 0, 128}, 1, {170, 0, 85, 191}},
        BlendCase{"no_cover_no_change", kBlue, kRed, 0, kBlue},
        BlendCase{"negative_cover_no_change", kBlue, kRed, -3, kBlue},
        BlendCase{"nan_cover_no_change", kBlue, kRed, kNaN, kBlue},
        BlendCase{"cover_above_one_clamps", kBlue, {255, 0, 0, 128}, 7, {128, 0, 127, 255}},
        BlendCase{"transparent_paint_no_change", kBlue, {255, 0, 0, 0}, 1, kBlue}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
