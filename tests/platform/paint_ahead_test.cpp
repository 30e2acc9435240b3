/*
 * Lets PaintAhead fill a PaintedCache from painters registered in the assets, then asks the cache
 * what was kept. The painters differ in size and in whether they write text, and those two things
 * decide what is kept. The kept pixels are compared with the same painter run directly. The second
 * test checks that holding stops the painting and letting go resumes it.
 */
#include "platform/paint_ahead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/harness.h"

namespace {

// Leaves ten rows empty at the top and bottom. Columns 0, 3, 6 and so on to 399 are painted, so on
// a picture 400 x 300 the box of what shows is 400 x 280 at (0, 10).
void stripes(runtime::Image& image, int frame, runtime::TextPainter&) {
    for (int y = 10; y < image.height() - 10; ++y) {
        for (int x = 0; x < image.width(); x += 3) {
            image.set(x, y,
                      {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(frame), 9, 255});
        }
    }
}

// The pixel makes sure something is painted, so it is the text call that keeps this picture out of
// the cache.
void titled(runtime::Image& image, int, runtime::TextPainter& text) {
    image.set(1, 1, runtime::kWhite);
    text.text(image, 4, 4, "Title", "Body", runtime::kWhite, 1, false);
}

TEST(PaintAheadTest, KeepsTheBigPicturesPaintedWithoutTextAsTheyArePainted) {
    runtime::Assets assets;
    assets.addPicture("big", {400, 300, {0, 0}, 2, {}}, stripes);
    assets.addPicture("small", {40, 30, {0, 0}, 1, {}}, stripes);
    assets.addPicture("titled", {400, 300, {0, 0}, 1, {}}, titled);
    testing_support::TempFolder folder;
    platform::PaintedCache cache(folder.file("painted"), "build 1");
    {
        platform::PaintAhead ahead(assets, cache, 100'000);
        ahead.finish();
    }
    struct Case {
        const char* picture;
        int frame;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"big", 0, true},
        {"big", 1, true},
        {"small", 0, false},
        {"titled", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cache.has(c.picture, c.frame), c.kept) << c.picture << " " << c.frame;
    }
    runtime::Image painted(400, 300);
    class NoText : public runtime::TextPainter {
        void text(runtime::Image&, double, double, std::string_view, std::string_view,
                  runtime::Color, double, bool) override {}
    } none;
    stripes(painted, 1, none);
    auto kept = cache.load("big", 1, 400, 300);
    ASSERT_TRUE(kept.has_value());
    ASSERT_TRUE(kept->box.x == 0 && kept->box.y == 10 && kept->box.w == 400 && kept->box.h == 280);
    for (int y = 0; y < kept->box.h; ++y) {
        // The box is as wide as the picture, so a kept row is 400 pixels long, and its row y is
        // the picture's row y + 10.
        for (int x = 0; x < kept->box.w; ++x) {
            ASSERT_TRUE(kept->pixels[static_cast<std::size_t>(y * 400 + x)] ==
                        painted.at(x, y + 10))
                << x << "," << y;
        }
    }
}

// Held, it paints nothing until let go; going away held ends it without waiting for more.
TEST(PaintAheadTest, PaintsNothingWhileHeld) {
    runtime::Assets assets;
    assets.addPicture("big", {400, 300, {0, 0}, 2, {}}, stripes);
    testing_support::TempFolder folder;
    platform::PaintedCache cache(folder.file("painted"), "build 1");
    {
        platform::PaintAhead ahead(assets, cache, 100'000, true);
        // Gives painting time to happen if the hold were ignored.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(cache.has("big", 0));
    }
    EXPECT_FALSE(cache.has("big", 0));
    {
        platform::PaintAhead ahead(assets, cache, 100'000, true);
        // The hold is lifted before finishing, so both frames must be in the cache afterwards.
        ahead.hold(false);
        ahead.finish();
    }
    EXPECT_TRUE(cache.has("big", 0));
    EXPECT_TRUE(cache.has("big", 1));
}

}  // namespace
