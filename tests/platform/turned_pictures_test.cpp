#include "platform/turned_pictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "canvas_fixture.h"

namespace {

class TurnedPicturesTest : public platform_testing::CanvasFixture {
  protected:
    // The whole screen after drawing `p` alone on `o`.
    static std::vector<Uint8> shot(platform::Offscreen& o, const runtime::PictureDraw& p) {
        // Clears the screen but keeps the same canvas, so what an earlier shot left on screen
        // cannot show in this one.
        o.canvas().clear({30, 60, 30, 255});
        o.canvas().picture(p);
        SDL_Surface* s = o.surface();
        const auto* bytes = static_cast<const Uint8*>(s->pixels);
        // The bytes are copied out because the next shot draws on the same surface.
        return {bytes, bytes + static_cast<std::size_t>(s->pitch) * s->h};
    }
};

// `yscale` is always 8, so a negative `xscale` mirrors left to right, and -6 stretches the two
// directions by different amounts.
runtime::PictureDraw turned(double x, double y, double angle, double xscale) {
    runtime::PictureDraw p;
    p.name = "halves";
    p.x = x;
    p.y = y;
    p.angle = angle;
    p.xscale = xscale;
    p.yscale = 8;
    return p;
}

// A picture turned or mirrored again the same way is drawn from a picture turned once; it
// must give the very pixels a fresh turn gives, wherever it is drawn and however tinted.
TEST_F(TurnedPicturesTest, ATurnDrawnAgainGivesThePixelsOfAFreshTurn) {
    struct Case {
        const char* what;
        runtime::PictureDraw first;
        // The same turn, scale and tint as `first`, at another place; in the slanted case the
        // fractions of a pixel differ too.
        runtime::PictureDraw elsewhere;
    };
    auto tinted = [](runtime::PictureDraw p) {
        p.tint = {255, 128, 64, 255};
        p.alpha = 0.6;
        return p;
    };
    const std::vector<Case> cases = {
        {"a quarter turn", turned(200, 200, 90, 8), turned(420, 700, 90, 8)},
        {"a slanted turn between pixels", turned(300.4, 250.7, 33, 8),
         turned(610.25, 1000.5, 33, 8)},
        {"mirrored", turned(200, 600, 0, -8), turned(500, 300, 0, -8)},
        {"mirrored and turned", turned(200, 900, 200, -6), turned(640, 1200, 200, -6)},
        {"tinted and see-through", tinted(turned(300, 300, 45, 8)),
         tinted(turned(500, 500, 45, 8))},
        {"near the screen's corner", turned(30, 30, 60, 8), turned(60, 1470, 60, 8)},
    };
    for (const Case& c : cases) {
        const std::vector<Uint8> fresh = shot(*offscreen_, c.first);
        for (int again = 2; again <= 3; ++again) {
            EXPECT_TRUE(shot(*offscreen_, c.first) == fresh) << c.what << ", time " << again;
        }
        std::string error;
        // A new offscreen for each case has drawn nothing yet, so its shot is a fresh turn to hold
        // against the canvas that has already turned this picture for `first`.
        auto other = platform::Offscreen::create(assets_, *fonts_, error);
        ASSERT_TRUE(other) << error;
        EXPECT_TRUE(shot(*offscreen_, c.elsewhere) == shot(*other, c.elsewhere))
            << c.what << ", drawn elsewhere";
    }
}

class TurnedPicturesBudget : public platform_testing::SoftwareScreen {
  protected:
    platform::PictureCopy turn(int frame, double angle) const {
        platform::PictureCopy c;
        c.texture = picture_;
        c.name = "run";
        c.frame = frame;
        c.dst = {100, 100, 64, 64};
        c.center = {32, 32};
        c.angle = angle;
        return c;
    }
};

// A player running through the frames of an animation at one turn brings back more turns
// than a dozen; they all stay kept, and many more turns than fit never go past the budget.
TEST_F(TurnedPicturesBudget, KeepsAnAnimationsTurnsWithinItsBytes) {
    platform::TurnedPictures turned(renderer_);
    constexpr int kFrames = 16;
    for (int lap = 0; lap < 3; ++lap) {
        for (int i = 0; i < kFrames; ++i) turned.draw(turn(i, 45));
    }
    const std::size_t turns = turned.turnsMade();
    EXPECT_EQ(turns, std::size_t{kFrames});
    for (int i = 0; i < kFrames; ++i) EXPECT_TRUE(turned.draw(turn(i, 45))) << "frame " << i;
    EXPECT_EQ(turned.turnsMade(), turns) << "a frame was turned again";
    for (int lap = 0; lap < 2; ++lap) {
        for (int i = 0; i < 200; ++i) turned.draw(turn(i, 10 + i));
    }
    EXPECT_LE(turned.keptBytes(), platform::TurnedPictures::kBudgetBytes);
}

TEST_F(TurnedPicturesBudget, ATurnOfThisFrameStaysAndANewOneIsLeftToTheCaller) {
    platform::TurnedPictures turned(renderer_);
    platform_testing::expectAFramesOwnStayPastTheBudget(
        {.draw = [&](int i) { return turned.draw(turn(0, 10 + i)); },
         .nextFrame = [&] { turned.nextFrame(); },
         .keptBytes = [&] { return turned.keptBytes(); },
         .budget = platform::TurnedPictures::kBudgetBytes});
}

}  // namespace
