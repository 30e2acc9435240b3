#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/font_book.h"
#include "platform/offscreen.h"
#include "runtime/assets.h"

namespace platform_testing {

constexpr runtime::Color kRed{255, 0, 0, 255};
constexpr runtime::Color kGreen{0, 255, 0, 255};
constexpr runtime::Color kBlue{0, 0, 255, 255};

// Assets with small pictures whose halves and frames have distinct colours, and two fonts.
runtime::Assets testAssets();

// An off-screen canvas on the test assets, read back pixel by pixel.
class CanvasFixture : public ::testing::Test {
  protected:
    CanvasFixture();

    platform::SdlCanvas& canvas() { return offscreen_->canvas(); }
    runtime::Color pixel(int x, int y);
    // Pixels of the screen that differ from `background`.
    int changed(runtime::Color background);

    runtime::Assets assets_;
    std::unique_ptr<platform::FontBook> fonts_;
    std::unique_ptr<platform::Offscreen> offscreen_;
};

// SDL's software renderer on a surface the size of the screen, with an opaque white picture
// of 64 x 64, for the caches that keep what that renderer makes.
class SoftwareScreen : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    SDL_Surface* screen_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* picture_ = nullptr;
};

// A cache of the software renderer's work that keeps a thing drawn twice running: `draw(i)`
// draws the i-th of many things of about one size, true when drawn from what it keeps.
struct KeptTwiceRunning {
    std::function<bool(int)> draw;
    std::function<void()> nextFrame;
    std::function<std::size_t()> keptBytes;
    std::size_t budget;
};

// Within one frame nothing drawn in it makes room for another: what it kept stays and one
// past the budget is left to the caller; the next frame makes room from the last one's.
void expectAFramesOwnStayPastTheBudget(const KeptTwiceRunning& cache);

}  // namespace platform_testing
