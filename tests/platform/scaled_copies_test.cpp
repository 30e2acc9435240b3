/*
 * Checks that copies kept of stretched pictures and texts change nothing on the screen, and how
 * long such copies are kept. The first test draws a case once on a new Offscreen and three times
 * on the fixture's canvas, then compares the whole screens as bytes. The second calls ScaledCopies
 * directly on a software renderer and hands its draw, frame step and byte count to the shared
 * budget check.
 */
#include "platform/scaled_copies.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "canvas_fixture.h"

namespace {

using platform_testing::kBlue;
using platform_testing::kRed;

class ScaledCopiesTest : public platform_testing::CanvasFixture {};

runtime::PictureDraw scaled(double x, double y, double xscale, double yscale) {
    runtime::PictureDraw p;
    p.name = "halves";
    p.x = x;
    p.y = y;
    p.xscale = xscale;
    p.yscale = yscale;
    return p;
}

// The whole surface as raw bytes. A row takes `pitch` bytes, which may be more than its pixels
// need, so the size is pitch times height and not width times height.
std::string screenBytes(platform::Offscreen& o) {
    SDL_Surface* s = o.surface();
    return std::string(static_cast<const char*>(s->pixels),
                       static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h));
}

// A picture or text drawn stretched frame after frame is drawn from a copy stretched once; it
// must give the very pixels a fresh stretch gives, however placed and tinted.
TEST_F(ScaledCopiesTest, AStretchDrawnAgainGivesThePixelsOfAFreshStretch) {
    // The text cases capture this by reference, so it has to outlive `cases`.
    runtime::TextStyle label;
    label.font = "Body";
    label.color = kRed;
    label.scale = 1.3;
    struct Case {
        const char* what;
        std::function<void(platform::SdlCanvas&)> draw;
    };
    const std::vector<Case> cases = {
        {"a picture stretched", [](auto& c) { c.picture(scaled(200, 200, 6.5, 3.3)); }},
        {"between pixels, shrunk one way",
         [](auto& c) { c.picture(scaled(300.7, 420.4, 0.6, 9)); }},
        {"tinted and see-through",
         [](auto& c) {
             runtime::PictureDraw p = scaled(400, 600, 4, 4);
             p.tint = {255, 128, 64, 255};
             p.alpha = 0.6;
             c.picture(p);
         }},
        {"cut by the screen's edge", [](auto& c) { c.picture(scaled(835.5, 1490.2, 3, 5)); }},
        {"a text stretched", [&](auto& c) { c.text(100.3, 900.6, "Rally 21", label); }},
        {"a text stretched and see-through",
         [&](auto& c) {
             // Changed in a copy, so that the other text case finds `label` as it was on every
             // draw.
             runtime::TextStyle faint = label;
             faint.color = {0, 0, 255, 140};
             faint.scale = 0.7;
             c.text(500, 1000, "Service over", faint);
         }},
    };
    for (const Case& c : cases) {
        std::string error;
        // A new Offscreen for each case, so no earlier draw on it can lend its pixels.
        auto fresh = platform::Offscreen::create(assets_, *fonts_, error);
        ASSERT_TRUE(fresh) << error;
        fresh->canvas().clear(kBlue);
        c.draw(fresh->canvas());
        const std::string once = screenBytes(*fresh);
        // The fixture's canvas lives through all the cases, so the second and third time can meet
        // a copy left by the first. Clearing to the same blue matters because see-through pixels
        // blend with what lies below.
        for (int time = 1; time <= 3; ++time) {
            canvas().clear(kBlue);
            c.draw(canvas());
            // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both screens' bytes on a
            // failure.
            EXPECT_TRUE(screenBytes(*offscreen_) == once) << c.what << ", time " << time;
        }
    }
}

class ScaledCopiesBudget : public platform_testing::SoftwareScreen {};

TEST_F(ScaledCopiesBudget, ACopyOfThisFrameStaysAndANewOneIsLeftToTheCaller) {
    SDL_SetTextureScaleMode(picture_, SDL_ScaleModeLinear);
    platform::ScaledCopies scaled(renderer_);
    // 160 x 160 and more: about a fifth of the budget each.
    auto draw = [&](int i) {
        // Name and tint stay the same, so the size alone tells one copy from the next: 160 for i =
        // 0, 161 for i = 1.
        const auto size = static_cast<float>(160 + i);
        return scaled.draw(picture_, "flag", 0, {10, 10, size, size}, {255, 255, 255, 255},
                           SDL_BLENDMODE_BLEND);
    };
    platform_testing::expectAFramesOwnStayPastTheBudget(
        {.draw = draw,
         .nextFrame = [&] { scaled.nextFrame(); },
         .keptBytes = [&] { return scaled.keptBytes(); },
         .budget = platform::ScaledCopies::kBudgetBytes});
}

}  // namespace
