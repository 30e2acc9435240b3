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
    TTF_Font* font = fonts_.font("Body");
    ASSERT_NE(font, nullptr);
    SDL_Texture* score = cache.get(font, "Body", "15 - 30");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(cache.get(font, "Body", "15 - 30"), score);
    SDL_Texture* other = cache.get(font, "Body", "Deuce");
    EXPECT_NE(other, score);
    // Using the score again makes "Deuce" the oldest, so it is the one that goes.
    EXPECT_EQ(cache.get(font, "Body", "15 - 30"), score);
    cache.get(font, "Body", "Advantage");
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.get(font, "Body", "15 - 30"), score);
    // The same text in another font is another texture.
    EXPECT_NE(cache.get(fonts_.font("Title"), "Title", "15 - 30"), score);
}

TEST_F(TextTexturesTest, PastTheBudgetOnlyLinesOfEarlierFramesGo) {
    TTF_Font* font = fonts_.font("Body");
    ASSERT_NE(font, nullptr);
    // A budget of one byte: every line is over it.
    platform::TextTextures cache(renderer_, 256, 1);
    SDL_Texture* score = cache.get(font, "Body", "15 - 30");
    SDL_Texture* deuce = cache.get(font, "Body", "Deuce");
    ASSERT_NE(score, nullptr);
    // Both are drawn this frame, so both stay.
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.get(font, "Body", "15 - 30"), score);
    cache.nextFrame();
    EXPECT_EQ(cache.get(font, "Body", "Deuce"), deuce);
    // A new line pushes out the one not drawn this frame, not the one that was.
    cache.get(font, "Body", "Advantage");
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.get(font, "Body", "Deuce"), deuce);
    EXPECT_GT(cache.bytes(), 0u);
}

TEST_F(TextTexturesTest, EmptyLinesAndMissingFontsGiveNoTexture) {
    platform::TextTextures cache(renderer_);
    EXPECT_EQ(cache.get(fonts_.font("Body"), "Body", ""), nullptr);
    EXPECT_EQ(cache.get(nullptr, "none", "text"), nullptr);
    EXPECT_EQ(fonts_.font("none"), nullptr);
    EXPECT_NE(fonts_.fallback(), nullptr);
}

}  // namespace
