#include "platform/shape_cache.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "canvas_fixture.h"

namespace {

using platform_testing::kBlue;
using platform_testing::kGreen;
using platform_testing::kRed;
using runtime::Color;

class ShapeCacheTest : public platform_testing::CanvasFixture {
  protected:
    // The screen after drawing `shapes` on black, as the sum of each channel and the pixels
    // at `probes`.
    struct Look {
        // Only the first three slots are filled; the fourth stays 0 and is not compared.
        std::array<long, 4> sums{};
        std::vector<Color> probes;
    };
    Look draw(const std::function<void(platform::SdlCanvas&)>& shapes,
              const std::vector<SDL_Point>& probes) {
        // One canvas serves every drawing, so without this clear see-through shapes would blend
        // over the last ones and the sums would grow.
        canvas().clear(runtime::kBlack);
        shapes(canvas());
        SDL_Surface* s = offscreen_->surface();
        Look look;
        for (int y = 0; y < s->h; ++y) {
            // Rows are stepped by `pitch`, which counts bytes and may be more than four times the
            // width.
            const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < s->w; ++x) {
                for (int c = 0; c < 3; ++c) look.sums[c] += row[x * 4 + c];
            }
        }
        for (SDL_Point p : probes) look.probes.push_back(pixel(p.x, p.y));
        return look;
    }
};

// A batch of shapes drawn again and again is drawn from the cache after its first time;
// it must look as it did then: as much colour, and the same inside the shapes (their soft
// edges may fall a little differently).
TEST_F(ShapeCacheTest, ShapesDrawnAgainLookAsTheyDidTheFirstTime) {
    struct Case {
        const char* what;
        std::function<void(platform::SdlCanvas&)> shapes;
        std::vector<SDL_Point> probes;
    };
    const std::vector<Case> cases = {
        {"a filled circle",
         [](auto& c) { c.circle(200, 200, 50, kRed, false); },
         // Just past the soft edge on either side.
         {{200, 200}, {200, 160}, {200, 260}, {148, 200}, {251, 200}, {200, 148}, {200, 251}}},
        {"a panel with its edge and a half see-through divider",
         [](auto& c) {
             c.roundRect(100, 300, 300, 560, 14, {20, 20, 20, 255}, false);
             c.roundRect(100, 300, 300, 560, 14, kGreen, true);
             c.line(100, 430, 360, 430, 2, {255, 255, 255, 128});
         },
         {{200, 380}, {200, 500}, {400, 430}, {99, 299}}},
        {"shapes far apart in one batch",
         [](auto& c) {
             // The two circles sit near opposite corners, and the probe at (400, 400) watches the
             // empty space between them.
             c.circle(60, 60, 10, kBlue, false);
             c.circle(780, 1440, 10, kGreen, false);
             c.ellipse(400, 700, 480, 740, kRed, false);
         },
         {{60, 60}, {780, 1440}, {440, 720}, {400, 400}}},
        {"a gradient",
         [](auto& c) { c.gradientCircle(500, 500, 80, runtime::kWhite, kBlue); },
         {{500, 500}, {500, 440}, {500, 600}}},
        {"overlapping see-through shapes",
         [](auto& c) {
             // The circles span x 240 to 360 and 280 to 400, so the probes at 260, 320 and 380
             // fall in the first alone, in both, and in the second alone.
             c.circle(300, 900, 60, {255, 0, 0, 128}, false);
             c.circle(340, 900, 60, {0, 0, 255, 128}, false);
         },
         {{260, 900}, {320, 900}, {380, 900}}},
    };
    for (const Case& c : cases) {
        const Look first = draw(c.shapes, c.probes);
        for (int again = 1; again <= 3; ++again) {
            const Look look = draw(c.shapes, c.probes);
            for (int ch = 0; ch < 3; ++ch) {
                // The added 255 gives room to a channel that sums to 0, such as green under a red
                // circle, where 3% alone would allow nothing.
                EXPECT_NEAR(static_cast<double>(look.sums[ch]), static_cast<double>(first.sums[ch]),
                            0.03 * static_cast<double>(first.sums[ch]) + 255)
                    << c.what << ", time " << again + 1 << ", channel " << ch;
            }
            for (std::size_t i = 0; i < c.probes.size(); ++i) {
                const Color a = first.probes[i];
                const Color b = look.probes[i];
                EXPECT_NEAR(b.r, a.r, 3) << c.what << " at probe " << i << ", time " << again + 1;
                EXPECT_NEAR(b.g, a.g, 3) << c.what << " at probe " << i << ", time " << again + 1;
                EXPECT_NEAR(b.b, a.b, 3) << c.what << " at probe " << i << ", time " << again + 1;
            }
        }
    }
}

// Batches kept in the cache are told apart by what they hold: one kept must never be drawn
// for another that differs in a colour or a place, however often each came before.
TEST_F(ShapeCacheTest, EachBatchKeptIsDrawnOnlyForItself) {
    struct Case {
        const char* what;
        std::function<void(platform::SdlCanvas&)> one;
        std::function<void(platform::SdlCanvas&)> other;
        SDL_Point probe;
    };
    const std::vector<Case> cases = {
        {"one colour against another",
         [](auto& c) { c.circle(200, 200, 50, kRed, false); },
         [](auto& c) { c.circle(200, 200, 50, kBlue, false); },
         {200, 200}},
        {"a shape moved",
         [](auto& c) {
             c.circle(60, 60, 10, kGreen, false);
             c.circle(400, 400, 30, kRed, false);
         },
         [](auto& c) {
             c.circle(60, 60, 10, kGreen, false);
             c.circle(440, 400, 30, kRed, false);
         },
         {460, 400}},
        {"one shape more",
         [](auto& c) { c.circle(300, 900, 40, kGreen, false); },
         [](auto& c) {
             c.circle(300, 900, 40, kGreen, false);
             c.circle(500, 900, 40, kBlue, false);
         },
         {500, 900}},
    };
    for (const Case& c : cases) {
        const Color one = draw(c.one, {c.probe}).probes[0];
        const Color other = draw(c.other, {c.probe}).probes[0];
        ASSERT_NE(one, other) << c.what;
        for (int round = 0; round < 4; ++round) {
            EXPECT_EQ(draw(c.one, {c.probe}).probes[0], one) << c.what << ", round " << round;
            EXPECT_EQ(draw(c.other, {c.probe}).probes[0], other) << c.what << ", round " << round;
        }
    }
}

// Batches that change every frame are painted through one scratch texture; a tall narrow
// batch and a wide flat one must not leave it as tall as the one and as wide as the other.
TEST(ShapeCacheScratch, IsAsBigAsTheMostPaintedAtOnce) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 840, 1500, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(screen, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(renderer, nullptr);
    {
        platform::ShapeCache cache(renderer);
        const auto rect = [&](float x, float y, float w, float h) {
            const SDL_Color red{255, 0, 0, 255};
            const SDL_Vertex v[] = {{{x, y}, red, {0, 0}},
                                    {{x + w, y}, red, {0, 0}},
                                    {{x + w, y + h}, red, {0, 0}},
                                    {{x, y + h}, red, {0, 0}}};
            const int i[] = {0, 1, 2, 0, 2, 3};
            return cache.draw(v, i, 840, 1500);
        };
        // Moved a pixel each frame, so neither is ever kept.
        for (int frame = 0; frame < 4; ++frame) {
            ASSERT_TRUE(rect(100.0f + static_cast<float>(frame), 100, 6, 1300));
            ASSERT_TRUE(rect(20, 700.0f + static_cast<float>(frame), 800, 6));
        }
        // Each is under 100 kB painted; as tall as the one and as wide as the other, 4 MB.
        EXPECT_LE(cache.scratchBytes(), std::size_t{256} << 10);
        EXPECT_GT(cache.scratchBytes(), 0u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}

}  // namespace
