#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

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

}  // namespace platform_testing
