/*
 * Draws pictures, shapes, gauges and texts on the fixture's canvas and checks single pixels or
 * measured sizes against values worked out by hand. Tests that look for black without clearing
 * first rely on the canvas starting out black. Pixels are mostly read straight after drawing with
 * no flush, so a read has to show work the canvas may still be holding back. The last test
 * compares the sizes from the drawing canvas with those from a canvas that only measures.
 */
#include "platform/sdl_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "canvas_fixture.h"
#include "platform/measure_canvas.h"

namespace {

using platform_testing::kBlue;
using platform_testing::kGreen;
using platform_testing::kRed;
using runtime::Color;

class SdlCanvasTest : public platform_testing::CanvasFixture {};

// Leaves scale, angle, tint, alpha and frame at their defaults, so a test sets only the field it
// is about.
runtime::PictureDraw draw(std::string_view name, double x, double y) {
    runtime::PictureDraw p;
    p.name = name;
    p.x = x;
    p.y = y;
    return p;
}

struct Placed {
    const char* what;
    runtime::PictureDraw draw;
    // Points on the screen and the colour wanted at each, chosen clear of the picture's edges.
    std::vector<std::pair<SDL_Point, Color>> expect;
};

TEST_F(SdlCanvasTest, PicturesSitOnTheirOriginScaledMirroredAndTurned) {
    auto with = [](auto change) {
        runtime::PictureDraw p = draw("halves", 100, 100);
        change(p);
        return p;
    };
    // The origin is at 100, 100. A pixel at x 102 covers 102 to 103, so mirrored it covers 97 to
    // 98 and is read at 97; the blue at 107 moves to 92 the same way. Doubled, x 108 comes from 4
    // pixels into the picture, still red, and 112 from 6 pixels in, already blue.
    const std::vector<Placed> cases = {
        {"plain", draw("halves", 100, 100), {{{102, 101}, kRed}, {{107, 101}, kBlue}}},
        {"mirrored",
         with([](auto& p) { p.xscale = -1; }),
         {{{97, 101}, kRed}, {{92, 101}, kBlue}, {{102, 101}, runtime::kBlack}}},
        {"flipped",
         with([](auto& p) { p.yscale = -2; }),
         {{{102, 97}, kRed}, {{102, 101}, runtime::kBlack}}},
        {"doubled",
         with([](auto& p) { p.xscale = 2; }),
         {{{108, 101}, kRed}, {{112, 101}, kBlue}, {{119, 103}, kBlue}}},
        // Counter-clockwise: the picture's right points up the screen.
        {"turned",
         with([](auto& p) { p.angle = 90; }),
         {{{102, 97}, kRed}, {{102, 92}, kBlue}, {{105, 101}, runtime::kBlack}}},
    };
    for (const Placed& c : cases) {
        // The checks for black would fail on what the case before left behind.
        canvas().clear(runtime::kBlack);
        canvas().picture(c.draw);
        for (const auto& [at, colour] : c.expect) {
            Color got = pixel(at.x, at.y);
            EXPECT_EQ(got, colour) << c.what << " at " << at.x << "," << at.y << ": " << int(got.r)
                                   << " " << int(got.g) << " " << int(got.b);
        }
    }
}

TEST_F(SdlCanvasTest, TheFrameCounterWrapsIntoThePicturesFrames) {
    // The frame is rounded down and then wrapped by the two frames: 3.7 becomes 3 and then 1,
    // green. Below zero, -0.5 becomes -1 and then 1, also green; cutting off the fraction would
    // give 0, red.
    const std::vector<std::pair<double, Color>> cases = {
        {0, kRed}, {0.99, kRed}, {1, kGreen}, {2, kRed}, {3.7, kGreen}, {-0.5, kGreen}, {-2, kRed}};
    for (const auto& [frame, colour] : cases) {
        runtime::PictureDraw p = draw("frames", 50, 50);
        p.frame = frame;
        canvas().picture(p);
        EXPECT_EQ(pixel(50, 50), colour) << "frame " << frame;
    }
}

TEST_F(SdlCanvasTest, TintAndAlphaColourThePicture) {
    runtime::PictureDraw p = draw("white", 50, 50);
    // The tint scales each channel and alpha then mixes with the black below: green is 255 * 128 /
    // 255 = 128, halved to 64. The margin of 2 allows for rounding at both steps.
    p.tint = {255, 128, 0, 255};
    p.alpha = 0.5;
    canvas().picture(p);
    Color got = pixel(50, 50);
    EXPECT_NEAR(got.r, 128, 2);
    EXPECT_NEAR(got.g, 64, 2);
    EXPECT_NEAR(got.b, 0, 2);
}

TEST_F(SdlCanvasTest, UnknownPicturesAndFontsDrawNothing) {
    canvas().picture(draw("no such picture", 50, 50));
    runtime::TextStyle style;
    style.font = "no such font";
    canvas().text(50, 50, "Hello", style);
    // Converting NaN to an integer position is undefined in C++, so a picture placed there has to
    // be dropped.
    runtime::PictureDraw p = draw("halves", NAN, 50);
    canvas().picture(p);
    EXPECT_EQ(changed(runtime::kBlack), 0);
}

TEST_F(SdlCanvasTest, ClearFillsTheScreen) {
    canvas().clear({12, 40, 28, 255});
    EXPECT_EQ(pixel(0, 0), (Color{12, 40, 28, 255}));
    // The last pixel of a screen 840 wide and 1500 high.
    EXPECT_EQ(pixel(839, 1499), (Color{12, 40, 28, 255}));
}

// A clear may wait for a picture that covers the screen, but never loses what the screen
// shows under a picture that does not.
TEST_F(SdlCanvasTest, AClearShowsWhereverTheDrawingAfterItLeavesTheScreen) {
    struct Case {
        const char* what;
        std::function<void(platform::SdlCanvas&)> drawAfterClear;
        std::vector<std::pair<SDL_Point, Color>> expect;
    };
    // Unchanged, this picture covers the screen completely. The cases move, turn or fade it, and
    // each of those lets the clear show through again.
    auto screen = [](auto change) {
        runtime::PictureDraw p = draw("screen", 0, 0);
        change(p);
        return p;
    };
    // Turned by 90 degrees about the top left corner, the picture lies wholly above the screen, so
    // red shows at 2, 2. At alpha 0.5 green over red gives 127, 128, 0, which needs the red clear
    // to be there first.
    const std::vector<Case> cases = {
        {"nothing", [](auto&) {}, {{{0, 0}, kRed}, {{839, 1499}, kRed}}},
        {"the whole screen",
         [&](auto& c) { c.picture(screen([](auto&) {})); },
         {{{0, 0}, kGreen}, {{839, 1499}, kGreen}}},
        {"the screen moved aside",
         [&](auto& c) { c.picture(screen([](auto& p) { p.x = 10; })); },
         {{{5, 700}, kRed}, {{15, 700}, kGreen}}},
        {"the screen turned",
         [&](auto& c) { c.picture(screen([](auto& p) { p.angle = 90; })); },
         {{{2, 2}, kRed}}},
        {"the screen half see-through",
         [&](auto& c) { c.picture(screen([](auto& p) { p.alpha = 0.5; })); },
         {{{400, 700}, Color{127, 128, 0, 255}}}},
        {"a shape, then a small picture",
         [&](auto& c) {
             c.circle(400, 700, 20, kBlue, false);
             c.picture(draw("white", 100, 100));
         },
         {{{400, 700}, kBlue}, {{0, 0}, kRed}, {{100, 100}, runtime::kWhite}}},
        {"a shape, then the whole screen",
         [&](auto& c) {
             c.circle(400, 700, 20, kBlue, false);
             c.picture(screen([](auto&) {}));
         },
         {{{400, 700}, kGreen}}},
    };
    for (const Case& c : cases) {
        canvas().clear(kBlue);
        // Puts the blue on the surface for real. If the red clear were then lost, blue would show
        // and the check would fail; without the flush the blue clear might never be drawn.
        canvas().flush();
        canvas().clear(kRed);
        c.drawAfterClear(canvas());
        for (const auto& [at, colour] : c.expect) {
            Color got = pixel(at.x, at.y);
            EXPECT_NEAR(got.r, colour.r, 1) << c.what << " at " << at.x << "," << at.y;
            EXPECT_NEAR(got.g, colour.g, 1) << c.what << " at " << at.x << "," << at.y;
            EXPECT_NEAR(got.b, colour.b, 1) << c.what << " at " << at.x << "," << at.y;
        }
    }
}

TEST_F(SdlCanvasTest, FilledShapesCoverTheirInsideWithSoftEdges) {
    canvas().circle(200, 200, 50, kRed, false);
    EXPECT_EQ(pixel(200, 200), kRed);
    EXPECT_EQ(pixel(200, 152), kRed);
    // 60 from the centre, past the radius of 50, while the check before it is at 48.
    EXPECT_EQ(pixel(200, 260), runtime::kBlack);
    // The pixel straddling the edge is part covered.
    Color edge = pixel(249, 200);
    EXPECT_GT(edge.r, 40);
    EXPECT_LT(edge.r, 230);

    canvas().ellipse(400, 100, 600, 150, kGreen, false);
    EXPECT_EQ(pixel(500, 125), kGreen);
    // Inside the bounding box but outside the curve: from the centre 500, 125 it is 95 of 100
    // across and 20 of 25 up, and 0.95² + 0.8² is about 1.54, more than 1.
    EXPECT_EQ(pixel(405, 105), runtime::kBlack);
    EXPECT_EQ(pixel(402, 125), kGreen);

    canvas().roundRect(100, 400, 300, 500, 20, kBlue, false);
    EXPECT_EQ(pixel(200, 450), kBlue);
    // The corner's circle has its centre at 120, 420. This pixel is 19 away both ways, about 27 in
    // all, beyond the radius of 20. Further down, at y 450, the side is straight and the same
    // column is filled.
    EXPECT_EQ(pixel(101, 401), runtime::kBlack);
    EXPECT_EQ(pixel(101, 450), kBlue);
}

TEST_F(SdlCanvasTest, OutlinesLeaveTheInsideEmpty) {
    canvas().circle(200, 200, 50, kRed, true);
    EXPECT_EQ(pixel(200, 200), runtime::kBlack);
    // The line may fall on either side of the exact radius, so the two neighbouring columns are
    // added up. The sum is an int and cannot wrap at 255.
    EXPECT_GT(pixel(250, 200).r + pixel(249, 200).r, 150);
    canvas().rect(400, 400, 500, 450, kGreen, true);
    EXPECT_EQ(pixel(400, 420), kGreen);
    // The right edge is exclusive: a rectangle from 400 to 500 has its last column at 499. The
    // filled one below follows the same rule, so 700 stays black.
    EXPECT_EQ(pixel(499, 420), kGreen);
    EXPECT_EQ(pixel(450, 420), runtime::kBlack);
    canvas().rect(600, 400, 700, 450, kGreen, false);
    EXPECT_EQ(pixel(650, 420), kGreen);
    EXPECT_EQ(pixel(700, 420), runtime::kBlack);
}

// A solid rectangle covers what lies under it; a see-through one blends with it.
TEST_F(SdlCanvasTest, RectanglesBlendByTheirStrength) {
    // Strength 128 of 255 leaves 127 of the red and adds 128 of blue. Strength 0 changes nothing.
    const std::vector<std::pair<Color, Color>> cases = {
        {kBlue, kBlue},
        {{0, 0, 255, 128}, {127, 0, 128, 255}},
        {{0, 255, 0, 0}, kRed},
    };
    for (const auto& [colour, expect] : cases) {
        canvas().clear(kRed);
        canvas().rect(100, 100, 200, 200, colour, false);
        const Color got = pixel(150, 150);
        EXPECT_NEAR(got.r, expect.r, 1) << int(colour.a);
        EXPECT_NEAR(got.g, expect.g, 1) << int(colour.a);
        EXPECT_NEAR(got.b, expect.b, 1) << int(colour.a);
        // One pixel left of the rectangle, the background must be untouched.
        EXPECT_EQ(pixel(99, 150), kRed) << int(colour.a);
    }
}

TEST_F(SdlCanvasTest, LinesHaveTheirWidth) {
    canvas().line(100, 300, 500, 300, 8, kRed);
    EXPECT_EQ(pixel(300, 300), kRed);
    // A width of 8 is centred on the line, so it covers y 296 to 304; 297 is inside and 306 is
    // out.
    EXPECT_EQ(pixel(300, 297), kRed);
    EXPECT_EQ(pixel(300, 306), runtime::kBlack);
    canvas().line(100, 600, 100, 600, 8, kRed);  // a point is a dot, not a crash
    canvas().line(100, 700, 300, 900, 1, kGreen);
    // A thin slanted line may cover its pixels only in part, so a clear green is enough here.
    EXPECT_GT(pixel(200, 800).g, 100);
}

TEST_F(SdlCanvasTest, AGradientCircleRunsFromInnerToOuter) {
    canvas().gradientCircle(300, 300, 100, runtime::kWhite, kBlue);
    Color middle = pixel(300, 300);
    // 97 of 100 from the centre. With an even run from white to blue about 3 percent of the
    // white's red is left, near 8, while blue stays full all the way.
    Color rim = pixel(300, 203);
    EXPECT_GT(middle.r, 240);
    EXPECT_LT(rim.r, 20);
    EXPECT_GT(rim.b, 240);
    EXPECT_EQ(pixel(300, 190), runtime::kBlack);
}

TEST_F(SdlCanvasTest, AGaugeFillsToItsPercentInAColourBetweenLowAndHigh) {
    runtime::GaugeStyle style;
    style.back = {40, 40, 40, 255};
    style.low = kRed;
    style.high = kGreen;
    // 25 percent of a bar 200 wide ends near x 150, so 140 is filled and 200 shows the back. The
    // colour is a quarter of the way from red to green: 191 and 64.
    canvas().gauge(100, 100, 300, 120, 25, style);
    Color fill = pixel(140, 110);
    EXPECT_NEAR(fill.r, 191, 2);
    EXPECT_NEAR(fill.g, 64, 2);
    EXPECT_EQ(pixel(200, 110), style.back);
    EXPECT_EQ(pixel(100, 110), runtime::kBlack);  // border
    // 250 percent is held at 100: the fill reaches the right end in the pure high colour.
    canvas().gauge(100, 200, 300, 220, 250, style);
    EXPECT_EQ(pixel(298, 210), kGreen);
    style.showBack = false;
    style.showBorder = false;
    // Below zero counts as empty, and with back and border off nothing at all is drawn.
    canvas().gauge(100, 300, 300, 320, -5, style);
    EXPECT_EQ(pixel(200, 310), runtime::kBlack);
}

TEST_F(SdlCanvasTest, TextDrawsInItsColourInsideItsMeasuredBox) {
    runtime::TextStyle style;
    style.font = "Title";
    style.color = kGreen;
    style.align = runtime::Align::Center;
    style.valign = runtime::VAlign::Middle;
    canvas().text(420, 750, "Badminton", style);
    runtime::Vec2 size = canvas().measure("Badminton", style);
    int inside = 0;
    int outside = 0;
    // The window scanned is larger than the text's box, so that stray pixels outside it get
    // counted.
    for (int y = 600; y < 900; ++y) {
        for (int x = 100; x < 740; ++x) {
            Color c = pixel(x, y);
            if (c == runtime::kBlack) continue;
            // Soft edges mix green with black, so red and blue stay zero even in half covered
            // pixels.
            EXPECT_EQ(c.r, 0);
            EXPECT_EQ(c.b, 0);
            bool in = std::abs(x - 420) <= size.x / 2 + 1 && std::abs(y - 750) <= size.y / 2 + 1;
            ++(in ? inside : outside);
        }
    }
    // Without this a text that drew nothing would pass, since nothing would be outside either.
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
}

// The same line drawn again in another colour, plain or stretched, frame after frame, must
// not come back in a colour it was drawn in before.
TEST_F(SdlCanvasTest, OneLineInTurnsOfColoursDrawsEachInItsOwn) {
    // Red returns after green and blue and then opens the next round, so a colour is drawn both
    // after others and straight after itself.
    const Color colours[] = {kRed, kGreen, kBlue, kRed};
    for (const double scale : {1.0, 1.3}) {
        for (int time = 1; time <= 3; ++time) {
            for (const Color& colour : colours) {
                runtime::TextStyle style;
                style.font = "Title";
                style.color = colour;
                style.scale = scale;
                canvas().clear(runtime::kBlack);
                canvas().text(100, 700, "Rally", style);
                int lit = 0;
                for (int y = 690; y < 820; ++y) {
                    for (int x = 90; x < 400; ++x) {
                        const Color c = pixel(x, y);
                        if (c == runtime::kBlack) continue;
                        ++lit;
                        // A channel may be lit only if the line's colour has it. Darker edge
                        // pixels pass, but any green left in a red line fails.
                        ASSERT_TRUE((c.r == 0 || colour.r) && (c.g == 0 || colour.g) &&
                                    (c.b == 0 || colour.b))
                            << "scale " << scale << ", time " << time << ": " << int(c.r) << " "
                            << int(c.g) << " " << int(c.b);
                    }
                }
                EXPECT_GT(lit, 100) << "scale " << scale;
            }
        }
    }
}

TEST_F(SdlCanvasTest, MeasuringFollowsScaleWrappingAndLineBreaks) {
    runtime::TextStyle style;
    style.font = "Body";
    runtime::Vec2 one = canvas().measure("Smash and drop", style);
    EXPECT_GT(one.x, 100);
    EXPECT_GT(one.y, 15);

    runtime::TextStyle big = style;
    big.scale = 2;
    runtime::Vec2 twice = canvas().measure("Smash and drop", big);
    // The size grows in exact proportion to the scale, with no rounding to whole pixels.
    EXPECT_DOUBLE_EQ(twice.x, 2 * one.x);
    EXPECT_DOUBLE_EQ(twice.y, 2 * one.y);

    runtime::TextStyle narrow = style;
    // Four fifths of the line's width cannot hold all three words, so the text has to break.
    narrow.wrapWidth = one.x * 0.8;
    runtime::Vec2 wrapped = canvas().measure("Smash and drop", narrow);
    EXPECT_LE(wrapped.x, narrow.wrapWidth);
    EXPECT_GT(wrapped.y, 1.5 * one.y);
    // Equal heights mean that wrapping and a written line break advance by the same amount, and
    // that the wrap made two lines.
    EXPECT_EQ(canvas().measure("Smash\nand drop", style).y, wrapped.y);

    // A word wider than the wrap keeps its line.
    narrow.wrapWidth = 5;
    EXPECT_GT(canvas().measure("Smash", narrow).x, 5);

    runtime::TextStyle unknown;
    unknown.font = "no such font";
    // Measuring an unknown font still gives a size, although drawing with it leaves the screen
    // untouched.
    runtime::Vec2 fallback = canvas().measure("Smash", unknown);
    EXPECT_GT(fallback.x, 0);
    EXPECT_GT(fallback.y, 0);
    // Empty text has no width but keeps the height of a line.
    EXPECT_GT(canvas().measure("", style).y, 0);
    EXPECT_EQ(canvas().measure("", style).x, 0);
}

TEST_F(SdlCanvasTest, TheMeasuringCanvasMeasuresAsTheScreenDoes) {
    // Needs only the fonts. Its sizes must match, or a layout worked out with it would not fit
    // what is drawn.
    platform::MeasureCanvas quiet(*fonts_);
    runtime::TextStyle style;
    style.font = "Title";
    style.scale = 0.75;
    style.wrapWidth = 300;
    // A single word, a phrase that may wrap at 300, letters of more than one byte in UTF-8, and no
    // text.
    for (std::string_view text : {"Tournament", "Open de France, finale", "Éèà ü", ""}) {
        runtime::Vec2 a = canvas().measure(text, style);
        runtime::Vec2 b = quiet.measure(text, style);
        EXPECT_DOUBLE_EQ(a.x, b.x) << text;
        EXPECT_DOUBLE_EQ(a.y, b.y) << text;
    }
}

}  // namespace
