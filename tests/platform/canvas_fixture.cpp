/*
 * Supplies the pictures, drawing surfaces and shared cache check that the platform tests build on.
 * One fixture draws through a whole offscreen canvas and reads its pixels back; the other offers a
 * bare software renderer with one plain texture. The pictures are flat colours of known size, so a
 * test can name the exact colour expected at a point. The cache check at the end works through the
 * calls and budget it is handed.
 */
#include "canvas_fixture.h"

#include <vector>

#include "runtime/image.h"
#include "runtime/world.h"

namespace platform_testing {

runtime::Assets testAssets() {
    runtime::Assets assets;
    // 10 x 4: red on the left half, blue on the right.
    assets.addPicture("halves", {10, 4, {0, 0}, 1, {}},
                      [](runtime::Image& image, int, runtime::TextPainter&) {
                          // Columns 0 to 4 are red and 5 to 9 blue, so drawn at 100,100 the pixel
                          // at x 102 is red and the one at 107 blue.
                          for (int y = 0; y < 4; ++y) {
                              for (int x = 0; x < 10; ++x) image.set(x, y, x < 5 ? kRed : kBlue);
                          }
                      });
    // Frame 0 red, frame 1 green.
    assets.addPicture("frames", {4, 4, {2, 2}, 2, {}},
                      [](runtime::Image& image, int frame, runtime::TextPainter&) {
                          for (int y = 0; y < 4; ++y) {
                              for (int x = 0; x < 4; ++x)
                                  image.set(x, y, frame == 0 ? kRed : kGreen);
                          }
                      });
    assets.addPicture("white", {8, 8, {4, 4}, 1, {}},
                      [](runtime::Image& image, int, runtime::TextPainter&) {
                          for (int y = 0; y < 8; ++y) {
                              for (int x = 0; x < 8; ++x) image.set(x, y, runtime::kWhite);
                          }
                      });
    // The whole screen in green.
    assets.addPicture("screen",
                      {static_cast<int>(runtime::kScreenWidth),
                       static_cast<int>(runtime::kScreenHeight),
                       {0, 0},
                       1,
                       {}},
                      [](runtime::Image& image, int, runtime::TextPainter&) {
                          // Every pixel is set, so nothing drawn earlier shows through when this
                          // is drawn at 0,0.
                          for (int y = 0; y < image.height(); ++y) {
                              for (int x = 0; x < image.width(); ++x) image.set(x, y, kGreen);
                          }
                      });
    assets.addFont("Body", {"DejaVu Sans", 20});
    assets.addFont("Title", {"DejaVu Sans:bold", 40});
    return assets;
}

// The order matters: the fonts are built from the assets, and the offscreen canvas needs both.
// Failure throws because a constructor cannot use the ASSERT macros. The final clear gives
// untouched pixels a known colour.
CanvasFixture::CanvasFixture() : assets_(testAssets()) {
    fonts_ = std::make_unique<platform::FontBook>(assets_);
    std::string error;
    offscreen_ = platform::Offscreen::create(assets_, *fonts_, error);
    if (!offscreen_) throw std::runtime_error(error);
    canvas().clear(runtime::kBlack);
}

// Rows are stepped by pitch, which may be larger than the width times 4, and each pixel is four
// bytes in the order red, green, blue, alpha. pixel(2, 1) reads at pitch + 8. The point must lie
// inside the surface.
runtime::Color CanvasFixture::pixel(int x, int y) {
    SDL_Surface* s = offscreen_->surface();
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Counts over the whole surface, so an 8 x 8 white picture on an all-green screen gives 64 when
// asked against green.
int CanvasFixture::changed(runtime::Color background) {
    SDL_Surface* s = offscreen_->surface();
    int count = 0;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            if (!(pixel(x, y) == background)) ++count;
        }
    }
    return count;
}

// A failed ASSERT leaves this method at once, with the later members not yet made.
void SoftwareScreen::SetUp() {
    screen_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(runtime::kScreenWidth),
                                             static_cast<int>(runtime::kScreenHeight), 32,
                                             SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(screen_);
    renderer_ = SDL_CreateSoftwareRenderer(screen_);
    ASSERT_TRUE(renderer_);
    picture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
    ASSERT_TRUE(picture_);
    // All bytes are 255, which is opaque white in any channel order. A row is 64 * 4 = 256 bytes.
    const std::vector<Uint32> opaque(64 * 64, 0xffffffff);
    SDL_UpdateTexture(picture_, nullptr, opaque.data(), 64 * 4);
}

// Runs even when SetUp stopped early, hence the null checks. The texture goes before its renderer,
// which would otherwise free it first, and the surface goes last because the renderer draws into
// it.
void SoftwareScreen::TearDown() {
    if (picture_) SDL_DestroyTexture(picture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (screen_) SDL_FreeSurface(screen_);
}

// The ASSERTs here end only this function, not the test that calls it.
void expectAFramesOwnStayPastTheBudget(const KeptTwiceRunning& cache) {
    // Draws i twice running and gives the second answer, which tells whether it is now kept.
    auto twice = [&cache](int i) {
        cache.draw(i);
        return cache.draw(i);
    };
    constexpr int kMany = 200;  // far more than fit
    // Ends as the index of the first one refused: if 0 to 4 are kept, it is 5.
    int kept = 0;
    while (kept < kMany && twice(kept)) ++kept;
    ASSERT_GT(kept, 2);
    ASSERT_LT(kept, kMany) << "everything was kept";
    EXPECT_LE(cache.keptBytes(), cache.budget);
    // The refused one must not have pushed out any that this frame had already drawn.
    for (int i = 0; i < kept; ++i) EXPECT_TRUE(cache.draw(i)) << i << " of this frame was put out";
    cache.nextFrame();
    // The same index that was refused is tried again. It can be kept now because the earlier
    // entries belong to a finished frame and may go.
    EXPECT_TRUE(twice(kept)) << "no room made from the last frame's";
    EXPECT_LE(cache.keptBytes(), cache.budget);
}

}  // namespace platform_testing
