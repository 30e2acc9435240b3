#include "platform/backdrop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "platform/painted_cache.h"
#include "runtime/world.h"
#include "support/harness.h"

namespace {

using platform_testing::kBlue;
using platform_testing::kGreen;
using platform_testing::kRed;
using runtime::Color;

class BackdropTest : public platform_testing::CanvasFixture {
  protected:
    struct Frame {
        const char* what;
        std::function<void(platform::SdlCanvas&)> draw;
    };

    static std::string bytes(platform::Offscreen& o) {
        SDL_Surface* s = o.surface();
        return std::string(static_cast<const char*>(s->pixels),
                           static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h));
    }

    // Each frame, drawn three times running after the ones before, must come out exactly as
    // on a screen that never showed them.
    void expectLikeFreshScreens(const std::vector<Frame>& frames, bool flushed) {
        for (const Frame& f : frames) {
            std::string error;
            auto fresh = platform::Offscreen::create(assets_, *fonts_, error);
            ASSERT_TRUE(fresh) << error;
            for (int time = 1; time <= 3; ++time) {
                canvas().clear(runtime::kBlack);
                f.draw(canvas());
                if (flushed) canvas().flush();
                fresh->canvas().clear(runtime::kBlack);
                f.draw(fresh->canvas());
                if (flushed) fresh->canvas().flush();
                EXPECT_TRUE(bytes(*offscreen_) == bytes(*fresh)) << f.what << ", time " << time;
            }
        }
    }
};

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
    struct Sampled {
        const char* what;
        std::function<void(platform::SdlCanvas&)> draw;
        std::vector<std::pair<SDL_Point, Color>> expect;
    };
    const std::vector<Sampled> frames = {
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
    for (const Sampled& f : frames) {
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

// The screen and a picture that stays make the kept picture. The screen keeps the last frame where
// nothing was drawn over it; whatever a frame drew over the kept picture must be gone the next
// frame, whatever kind of drawing it was. Each frame must come out exactly as on a screen that
// never showed the frames before.
TEST_F(BackdropTest, NothingOfTheFrameBeforeStaysOnTheScreen) {
    runtime::TextStyle body;
    body.font = "Body";
    body.color = kBlue;
    runtime::TextStyle scaled = body;
    scaled.scale = 1.3;
    const std::vector<Frame> frames = {
        {"a picture, a shape, a text and a bar",
         [&](auto& c) {
             c.picture(at("screen", 0, 0));
             c.picture(at("white", 700, 100));
             c.picture(at("halves", 100, 100));
             c.circle(400, 700, 30, kRed, false);
             c.text(50, 900, "Rally", scaled);
             c.rect(600, 1200, 700, 1260, kBlue, false);
         }},
        {"all of them moved",
         [&](auto& c) {
             c.picture(at("screen", 0, 0));
             c.picture(at("white", 700, 100));
             c.picture(at("halves", 300, 100));
             c.circle(420, 760, 30, kRed, false);
             c.text(150, 950, "Rally", body);
             c.rect(610, 1100, 690, 1150, Color{0, 0, 255, 128}, false);
         }},
        {"a turned picture and a line",
         [&](auto& c) {
             c.picture(at("screen", 0, 0));
             c.picture(at("white", 700, 100));
             runtime::PictureDraw turned = at("halves", 500, 500);
             turned.angle = 30;
             turned.xscale = 6;
             turned.yscale = 6;
             c.picture(turned);
             c.line(10, 10, 830, 1490, 3, kRed);
         }},
        {"the screen alone",
         [](auto& c) {
             c.picture(at("screen", 0, 0));
             c.picture(at("white", 700, 100));
         }},
        {"a frame of another screen",
         [&](auto& c) {
             c.rect(0, 0, 840, 1500, kRed, false);
             c.text(50, 50, "Match", body);
         }},
        {"the screen again, with a picture at its edge",
         [](auto& c) {
             c.picture(at("screen", 0, 0));
             c.picture(at("white", 700, 100));
             c.picture(at("halves", 836, 1498));
         }},
        {"the screen alone again",
         [](auto& c) {
             c.picture(at("screen", 0, 0));
             c.picture(at("white", 700, 100));
         }},
    };
    expectLikeFreshScreens(frames, false);
}

// Drawing the screen lost (a window's surface made anew) is drawn whole again once the
// canvas is told.
TEST_F(BackdropTest, AScreenLostIsDrawnWholeAgain) {
    for (int time = 1; time <= 3; ++time) {
        canvas().clear(runtime::kBlack);
        canvas().picture(at("screen", 0, 0));
        canvas().picture(at("white", 700, 100));
        canvas().flush();
    }
    SDL_Renderer* r = canvas().renderer();
    SDL_SetRenderDrawColor(r, 255, 0, 0, 255);
    SDL_RenderClear(r);
    canvas().forgetScreen();
    canvas().clear(runtime::kBlack);
    canvas().picture(at("screen", 0, 0));
    canvas().picture(at("white", 700, 100));
    canvas().flush();
    EXPECT_EQ(changed(kGreen), 8 * 8);
}

// With the covering picture kept on disk, the kept picture holds its pixels alone; whenever
// the picture is needed again (the kept picture made anew, the picture drawn otherwise) it
// comes back, and each frame comes out exactly as on a screen that never showed the ones before.
TEST_F(BackdropTest, ACoveringPictureHeldOnlyInTheKeptOneStillShowsWhereverDrawn) {
    testing_support::TempFolder folder;
    const platform::PaintedCache cache(folder.file("painted"), "build 1");
    canvas().keepPaintedIn(&cache);
    const std::vector<Frame> frames = {
        {"the screen and a picture",
         [](auto& c) {
             c.picture(at("screen", 0, 0));
             c.picture(at("white", 700, 100));
         }},
        {"one more picture over them",
         [](auto& c) {
             c.picture(at("screen", 0, 0));
             c.picture(at("white", 700, 100));
             c.picture(at("halves", 100, 100));
         }},
        {"another picture straight over the screen",
         [](auto& c) {
             c.picture(at("screen", 0, 0));
             c.picture(at("halves", 300, 200));
             c.picture(at("white", 700, 100));
         }},
        {"the screen after a shape",
         [](auto& c) {
             c.circle(400, 700, 30, kRed, false);
             c.picture(at("screen", 0, 0));
             c.picture(at("white", 100, 100));
         }},
        {"the screen moved",
         [](auto& c) {
             c.picture(at("screen", 5, 7));
             c.picture(at("white", 700, 100));
         }},
        {"the screen and a picture again",
         [](auto& c) {
             c.picture(at("screen", 0, 0));
             c.picture(at("white", 700, 100));
         }},
    };
    expectLikeFreshScreens(frames, true);
}

// A picture that stays the same frame after frame, drawn later than things that move, is
// taken into the kept picture; whatever comes under it, over it or instead of it, each frame
// must come out exactly as on a screen that never showed the frames before.
TEST_F(BackdropTest, APictureThatStaysOverMovingDrawingsShowsAsDrawn) {
    runtime::TextStyle body;
    body.font = "Body";
    body.color = kBlue;
    auto seeThrough = [](const char* name, double x, double y) {
        runtime::PictureDraw p = at(name, x, y);
        p.alpha = 0.5;
        return p;
    };
    auto start = [](platform::SdlCanvas& c) {
        c.picture(at("screen", 0, 0));
        c.picture(at("white", 700, 100));
    };
    const std::vector<Frame> frames = {
        {"a see-through picture after a shape",
         [&](auto& c) {
             start(c);
             c.circle(400, 700, 20, kRed, false);
             c.picture(at("halves", 100, 100));
             c.picture(seeThrough("white", 300, 300));
         }},
        {"the shape moved under them",
         [&](auto& c) {
             start(c);
             c.circle(104, 102, 20, kRed, false);
             c.picture(at("halves", 100, 100));
             c.picture(seeThrough("white", 300, 300));
         }},
        {"a text and a bar over them",
         [&](auto& c) {
             start(c);
             c.circle(400, 700, 20, kRed, false);
             c.picture(at("halves", 100, 100));
             c.picture(seeThrough("white", 300, 300));
             c.text(290, 290, "Rally", body);
             c.rect(95, 95, 110, 110, Color{0, 0, 255, 128}, false);
         }},
        {"a text under one of them",
         [&](auto& c) {
             start(c);
             c.text(290, 290, "Rally", body);
             c.picture(at("halves", 100, 100));
             c.picture(seeThrough("white", 300, 300));
         }},
        {"one moved, one gone",
         [&](auto& c) {
             start(c);
             c.circle(400, 700, 20, kRed, false);
             c.picture(at("halves", 120, 100));
         }},
        {"drawn before the shape that covers it",
         [&](auto& c) {
             start(c);
             c.line(0, 0, 10, 10, 1, kRed);
             c.picture(seeThrough("white", 300, 300));
             c.circle(310, 310, 20, kRed, false);
         }},
        {"another picture over it",
         [&](auto& c) {
             start(c);
             c.line(0, 0, 10, 10, 1, kRed);
             c.picture(seeThrough("white", 300, 300));
             c.picture(at("halves", 305, 305));
         }},
        {"a picture straight over the screen comes under it",
         [&](auto& c) {
             start(c);
             c.picture(at("halves", 298, 298));
             c.line(0, 0, 10, 10, 1, kRed);
             c.picture(seeThrough("white", 300, 300));
         }},
        {"the screen alone", [&](auto& c) { start(c); }},
    };
    expectLikeFreshScreens(frames, false);
}

// A backdrop on a screen-sized surface, with a covering picture whose owner keeps it
// elsewhere: put back, its texture goes; drawn from there, a stand-in shows it.
class LentBackdropTest : public ::testing::Test {
  protected:
    static constexpr int kW = static_cast<int>(runtime::kScreenWidth);
    static constexpr int kH = static_cast<int>(runtime::kScreenHeight);

    LentBackdropTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          backdrop_(std::make_unique<platform::Backdrop>(renderer_)) {
        big_ = filled(kW, kH, kGreen);
        standIn_ = filled(kW, kH, kGreen);
        small_ = filled(8, 8, kRed);
        backdrop_->fetchWith([this](const platform::PictureCopy&) -> SDL_Texture* {
            ++fetched_;
            return nullptr;
        });
        backdrop_->putBackWith([this](const platform::PictureCopy& c) {
            if (c.name != "big") return false;
            events_.push_back("put back");
            SDL_DestroyTexture(big_);
            big_ = nullptr;
            return true;
        });
        backdrop_->drawLentWith([this](platform::PictureCopy c) {
            events_.push_back("drawn from elsewhere");
            c.texture = standIn_;
            platform::issue(renderer_, c);
            return true;
        });
    }
    ~LentBackdropTest() override {
        backdrop_.reset();
        for (SDL_Texture* t : {big_, standIn_, small_}) {
            if (t) SDL_DestroyTexture(t);
        }
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    SDL_Texture* filled(int w, int h, Color c) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        const std::vector<Color> pixels(static_cast<std::size_t>(w) * h, c);
        SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
        return t;
    }
    platform::PictureCopy bigCopy() const {
        return {big_,
                "big",
                0,
                {0, 0, kW, kH},
                {0, 0},
                0,
                SDL_FLIP_NONE,
                {255, 255, 255, 255},
                SDL_BLENDMODE_NONE};
    }
    // The covering picture and a small one on it, the covering one without its texture when
    // the kept picture holds it.
    void frame() {
        backdrop_->drop();
        platform::PictureCopy under = bigCopy();
        if (!under.texture && !backdrop_->keptNext(under)) under.texture = big_;
        backdrop_->gather(under);
        backdrop_->gather({small_, "small", 0, {100, 200, 8, 8}});
        backdrop_->draw();
        backdrop_->finish();
        SDL_RenderFlush(renderer_);
    }
    Color pixel(int x, int y) const {
        return static_cast<const Color*>(surface_->pixels)[y * kW + x];
    }

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<platform::Backdrop> backdrop_;
    SDL_Texture* big_ = nullptr;
    SDL_Texture* standIn_ = nullptr;
    SDL_Texture* small_ = nullptr;
    std::vector<std::string> events_;
    int fetched_ = 0;
};

// Made anew, the kept picture does not take the covering picture from its texture: the
// texture goes first and the picture is drawn in from where its owner keeps it, so a
// screen-sized texture and the kept picture are never held at once.
TEST_F(LentBackdropTest, AFrameKeptElsewhereGoesOutBeforeTheKeptPictureIsMade) {
    for (int time = 1; time <= 3; ++time) {
        frame();
        EXPECT_EQ(pixel(102, 203), kRed) << "time " << time;
        EXPECT_EQ(pixel(50, 50), kGreen) << "time " << time;
    }
    EXPECT_EQ(events_, (std::vector<std::string>{"put back", "drawn from elsewhere"}));
    EXPECT_EQ(fetched_, 0);
}

// A picture not painted yet that is to come first lets the kept picture go unless the kept
// picture starts with it.
TEST_F(LentBackdropTest, AKeptPictureGoesBeforeAnotherFirstPictureIsMade) {
    struct Case {
        const char* what;
        std::string_view name;
        int frame;
        bool stillKept;
    };
    const std::vector<Case> cases = {
        {"the picture it starts with", "big", 0, true},
        {"another picture", "other", 0, false},
        {"another frame of it", "big", 1, false},
    };
    for (const Case& c : cases) {
        backdrop_ = std::make_unique<platform::Backdrop>(renderer_);
        if (!big_) big_ = filled(kW, kH, kGreen);
        for (int time = 1; time <= 2; ++time) frame();
        backdrop_->drop();
        ASSERT_TRUE(backdrop_->keptNext(bigCopy())) << c.what;
        backdrop_->comingFirst(c.name, c.frame);
        EXPECT_EQ(backdrop_->keptNext(bigCopy()), c.stillKept) << c.what;
    }
}

}  // namespace
