#include "platform/text_textures.h"

#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "platform/font_book.h"

namespace {

class TextTexturesTest : public ::testing::Test {
  protected:
    TextTexturesTest()
        : assets_(platform_testing::testAssets()),
          fonts_(assets_),
          surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
    ~TextTexturesTest() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    runtime::Assets assets_;
    platform::FontBook fonts_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

TEST_F(TextTexturesTest, ALineDrawnAgainReusesItsTextureUntilItIsTheOldest) {
    platform::TextTextures cache(renderer_, 2);
    ASSERT_NE(fonts_.font("Body"), nullptr);
    SDL_Texture* score = cache.get(fonts_, "Body", "15 - 30");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(cache.get(fonts_, "Body", "15 - 30"), score);
    SDL_Texture* other = cache.get(fonts_, "Body", "Deuce");
    EXPECT_NE(other, score);
    // Using the score again makes "Deuce" the oldest, so it is the one that goes.
    EXPECT_EQ(cache.get(fonts_, "Body", "15 - 30"), score);
    cache.get(fonts_, "Body", "Advantage");
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.get(fonts_, "Body", "15 - 30"), score);
    // The same text in another font is another texture.
    EXPECT_NE(cache.get(fonts_, "Title", "15 - 30"), score);
}

TEST_F(TextTexturesTest, PastTheBudgetOnlyLinesOfEarlierFramesGo) {
    ASSERT_NE(fonts_.font("Body"), nullptr);
    // A budget of one byte: every line is over it.
    platform::TextTextures cache(renderer_, 256, 1);
    SDL_Texture* score = cache.get(fonts_, "Body", "15 - 30");
    SDL_Texture* deuce = cache.get(fonts_, "Body", "Deuce");
    ASSERT_NE(score, nullptr);
    // Both are drawn this frame, so both stay.
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.get(fonts_, "Body", "15 - 30"), score);
    cache.nextFrame();
    EXPECT_EQ(cache.get(fonts_, "Body", "Deuce"), deuce);
    // A new line pushes out the one not drawn this frame, not the one that was.
    cache.get(fonts_, "Body", "Advantage");
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.get(fonts_, "Body", "Deuce"), deuce);
    EXPECT_GT(cache.bytes(), 0u);
}

// The book's font is shared between sizes: a line is rendered at its own font's size
// whichever font was asked for last.
TEST_F(TextTexturesTest, ALineIsRenderedInItsOwnFontsSize) {
    platform::TextTextures cache(renderer_);
    const auto heightOf = [](SDL_Texture* t) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        return h;
    };
    runtime::Assets assets;
    assets.addFont("Score", {"DejaVu Sans:bold", 20});
    assets.addFont("Flyer", {"DejaVu Sans:bold", 40});
    platform::FontBook fonts(assets);
    ASSERT_NE(fonts.font("Score"), nullptr);
    const int score = TTF_FontHeight(fonts.font("Score"));
    const int flyer = TTF_FontHeight(fonts.font("Flyer"));
    ASSERT_NE(score, flyer);
    EXPECT_EQ(heightOf(cache.get(fonts, "Score", "15 - 30")), score);
    fonts.font("Score");
    EXPECT_EQ(heightOf(cache.get(fonts, "Flyer", "15 - 30")), flyer);
}

TEST_F(TextTexturesTest, EmptyLinesAndMissingFontsGiveNoTexture) {
    platform::TextTextures cache(renderer_);
    EXPECT_EQ(cache.get(fonts_, "Body", ""), nullptr);
    EXPECT_EQ(cache.get(fonts_, "none", "text"), nullptr);
    EXPECT_EQ(fonts_.font("none"), nullptr);
    EXPECT_NE(fonts_.fallback(), nullptr);
}

}  // namespace
