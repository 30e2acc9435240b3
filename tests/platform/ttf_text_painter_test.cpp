/*
 * Bakes a word into blank images and checks where the ink lands, its colour and its size. `inked`
 * reduces an image to the box around its visible pixels and their count, and the test compares
 * these boxes.
 */
#include "platform/ttf_text_painter.h"

#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "platform/font_book.h"
#include "runtime/image.h"

namespace {

struct Bounds {
    // The edges start inside out, so the first visible pixel sets all four. On a blank image they
    // stay so, and only `count` means anything.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, count = 0;
};

Bounds inked(const runtime::Image& image) {
    Bounds b;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y).a == 0) continue;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
            ++b.count;
        }
    }
    return b;
}

TEST(TtfTextPainterTest, BakesTextInItsColourCentredOrFromTheCorner) {
    runtime::Assets assets = platform_testing::testAssets();
    platform::FontBook fonts(assets);
    platform::TtfTextPainter painter(fonts);

    runtime::Image centred(200, 100);
    painter.text(centred, 100, 50, "PLAY", "Title", platform_testing::kRed, 1, true);
    Bounds c = inked(centred);
    ASSERT_GT(c.count, 100);
    EXPECT_NEAR((c.left + c.right) / 2.0, 100, 4);
    EXPECT_NEAR((c.top + c.bottom) / 2.0, 50, 8);
    for (int y = c.top; y <= c.bottom; ++y) {
        for (int x = c.left; x <= c.right; ++x) {
            runtime::Color p = centred.at(x, y);
            if (p.a > 0) {
                EXPECT_EQ(p.g, 0);
            }
        }
    }

    runtime::Image corner(200, 100);
    painter.text(corner, 10, 10, "PLAY", "Title", platform_testing::kRed, 0.5, false);
    Bounds k = inked(corner);
    EXPECT_GE(k.left, 10);
    EXPECT_GE(k.top, 10);
    // Half the scale should give about half the width; 0.6 leaves room for rounding.
    EXPECT_LT(k.right - k.left, (c.right - c.left) * 0.6);

    runtime::Image blank(50, 50);
    // Neither an unknown font nor a place far outside the image may leave a single visible pixel.
    painter.text(blank, 10, 10, "PLAY", "no such font", platform_testing::kRed, 1, false);
    painter.text(blank, -500, -500, "PLAY", "Title", platform_testing::kRed, 1, false);
    EXPECT_EQ(inked(blank).count, 0);
}

}  // namespace
