#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "canvas_fixture.h"

namespace {

using platform_testing::kBlue;
using platform_testing::kGreen;
using platform_testing::kRed;
using runtime::Color;

class BackdropTest : public platform_testing::CanvasFixture {};

runtime::PictureDraw at(const char* name, double x, double y) {
    runtime::PictureDraw p;
    p.name = name;
    p.x = x;
    p.y = y;
    return p;
}

// A frame that starts with a picture covering the screen may be drawn from pictures kept
// from the frames before; whatever changes from one frame to the next must still show.
TEST_F(BackdropTest, EveryFrameShowsItsOwnPicturesOverTheScreen) {
    struct Frame {
        const char* what;
        std::function<void(platform::SdlCanvas&)> draw;
        std::vector<std::pair<SDL_Point, Color>> expect;
    };
    const std::vector<Frame> frames = {
        {"the screen and a picture on it",
         [](auto& c) {
             c.picture(at("screen", 0, 0));
             c.picture(at("halves", 100, 100));
         },
         {{{102, 101}, kRed}, {{107, 101}, kBlue}, {{300, 300}, kGreen}}},
        {"the picture moved",
         [](auto& c) {
             c.picture(at("screen", 0, 0));
             c.picture(at("halves", 200, 100));
         },
         {{{102, 101}, kGreen}, {{202, 101}, kRed}}},
        {"a second picture on top",
         [](auto& c) {
             c.picture(at("screen", 0, 0));
             c.picture(at("halves", 200, 100));
             runtime::PictureDraw top = at("frames", 50, 50);
             top.frame = 1;
             c.picture(top);
         },
         {{{202, 101}, kRed}, {{50, 50}, kGreen}, {{60, 60}, kGreen}}},
        {"the second picture's frame changed",
         [](auto& c) {
             c.picture(at("screen", 0, 0));
             c.picture(at("halves", 200, 100));
             c.picture(at("frames", 50, 50));
         },
         {{{202, 101}, kRed}, {{50, 50}, kRed}}},
        {"the screen tinted",
         [](auto& c) {
             runtime::PictureDraw screen = at("screen", 0, 0);
             screen.tint = {0, 128, 0, 255};
             c.picture(screen);
             runtime::PictureDraw white = at("white", 300, 300);
             white.tint = {0, 0, 255, 255};
             c.picture(white);
         },
         {{{10, 10}, Color{0, 128, 0, 255}},
          {{300, 300}, kBlue},
          {{202, 101}, Color{0, 128, 0, 255}}}},
        {"a shape between the pictures",
         [](auto& c) {
             c.picture(at("screen", 0, 0));
             c.circle(400, 700, 20, kBlue, false);
             c.picture(at("white", 400, 700));
         },
         {{{400, 700}, runtime::kWhite}, {{410, 712}, kBlue}, {{50, 50}, kGreen}}},
        {"the screen alone",
         [](auto& c) { c.picture(at("screen", 0, 0)); },
         {{{400, 700}, kGreen}, {{202, 101}, kGreen}}},
    };
    for (const Frame& f : frames) {
        for (int time = 1; time <= 3; ++time) {
            canvas().clear(runtime::kBlack);
            f.draw(canvas());
            for (const auto& [p, colour] : f.expect) {
                const Color got = pixel(p.x, p.y);
                EXPECT_EQ(got, colour)
                    << f.what << ", time " << time << ", at " << p.x << "," << p.y << ": "
                    << int(got.r) << " " << int(got.g) << " " << int(got.b);
            }
        }
    }
}

}  // namespace
