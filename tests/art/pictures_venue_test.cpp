#include <gtest/gtest.h>

#include <string>

#include "art/book.h"
#include "runtime/assets.h"
#include "runtime/image.h"

namespace {

class NoText : public runtime::TextPainter {
  public:
    void text(runtime::Image&, double, double, std::string_view, std::string_view, runtime::Color,
              double, bool) override {}
};

// Floor_Court is drawn with its left edge at x 87 of the screen.
constexpr int kCourtLeft = 87;

class FloorCourt : public ::testing::Test {
  protected:
    void SetUp() override {
        art::registerAll(assets);
        const runtime::Picture* court = assets.picture("Floor_Court");
        ASSERT_NE(court, nullptr);
        image = runtime::Image(court->info.width, court->info.height);
        NoText text;
        court->paint(image, 0, text);
    }
    // Screen pixel (x, y) of the court picture.
    runtime::Color at(int x, int y) const { return image.at(x - kCourtLeft, y); }
    bool line(int x, int y) const {
        const runtime::Color c = at(x, y);
        return c.a > 200 && c.r > 200 && c.g > 200 && c.b > 200;
    }
    bool clear(int x, int y) const { return at(x, y).a < 30; }

    runtime::Assets assets;
    runtime::Image image;
};

// The lines the rally calls by: a landing on one is out, so the drawn line must stand on it.
TEST_F(FloorCourt, TheLinesStandOnTheCallingLines) {
    for (const int y : {200, 500, 900}) {
        for (const int x : {309, 705}) {
            EXPECT_TRUE(line(x, y)) << "side line " << x << " at y " << y;
            EXPECT_TRUE(clear(x - 6, y) && clear(x + 6, y)) << "side line " << x << " is thin";
        }
    }
    for (const int y : {200, 1000}) {
        EXPECT_TRUE(line(511, y)) << "centre line at y " << y;
        EXPECT_TRUE(clear(505, y) && clear(517, y));
    }
    EXPECT_TRUE(clear(511, 520)) << "no centre line between the short service lines";
    EXPECT_TRUE(clear(511, 680));
    for (const int y : {40, 433, 755, 1154}) {
        for (const int x : {330, 420, 600, 690}) {
            EXPECT_TRUE(line(x, y)) << "cross line " << y << " at x " << x;
            EXPECT_TRUE(clear(x, y - 6) && clear(x, y + 6)) << "cross line " << y << " is thin";
        }
    }
    // The net across y 597, from side line to side line.
    for (const int x : {300, 420, 511, 700}) EXPECT_TRUE(line(x, 597)) << "net at x " << x;
}

// The doubles lines are drawn where a real court has them, clear of the calling lines.
TEST_F(FloorCourt, TheDoublesLinesLieOutsideTheSinglesCourt) {
    for (const int x : {274, 740}) EXPECT_TRUE(line(x, 300)) << x;
    for (const int y : {103, 1091}) EXPECT_TRUE(line(400, y)) << y;
    // Nothing between the singles side line and the doubles one.
    EXPECT_TRUE(clear(291, 300));
    EXPECT_TRUE(clear(722, 300));
}

TEST_F(FloorCourt, OnlyTheLinesAreOpaqueSoTheFloorShowsThrough) {
    EXPECT_TRUE(clear(400, 300));
    EXPECT_TRUE(clear(600, 900));
    EXPECT_TRUE(clear(400, 1180));
}

}  // namespace
