/*
 * Checks the pictures, fonts and sound that art::registerAll puts into the asset table for cards
 * and menus. Each test fills its own table through book() and looks entries up by name, so no
 * screen is opened and no state passes between tests. Pictures are asserted to exist before their
 * sizes are read, since the lines after that dereference the pointer. Several expectations are
 * proportions between entries, so art can be resized as long as those still hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "art/book.h"
#include "art/fonts.h"
#include "runtime/assets.h"

namespace {

// Returned by value so that the caller owns the table, and the pointers it hands out are used
// while that local is alive.
runtime::Assets book() {
    runtime::Assets assets;
    art::registerAll(assets);
    return assets;
}

TEST(CardAndMenuPictures, EveryButtonHasACentredPictureAndAPressedTwinOfTheSameSize) {
    const runtime::Assets assets = book();
    for (const char* name : {"Court_Wood_Dark", "Court_Green_Dark", "Court_Blue_Dark", "MY_PLAYER",
                             "HELP", "Court_Back"}) {
        const runtime::Picture* normal = assets.picture(name);
        const runtime::Picture* pressed = assets.picture(std::string(name) + "_Press");
        ASSERT_NE(normal, nullptr) << name;
        ASSERT_NE(pressed, nullptr) << name;
        // Dividing by 2.0 keeps the half of an odd size: a picture 101 wide needs its origin at
        // 50.5, not 50.
        EXPECT_EQ(normal->info.origin.x, normal->info.width / 2.0) << name;
        EXPECT_EQ(normal->info.origin.y, normal->info.height / 2.0) << name;
        EXPECT_EQ(pressed->info.width, normal->info.width) << name;
        EXPECT_EQ(pressed->info.height, normal->info.height) << name;
        // The touch area is the plate, not the shadow around it, and lies inside the picture.
        const runtime::Rect box = normal->info.box;
        // A picture 200 wide needs a touch area wider than 160.
        EXPECT_GT(box.right - box.left, 0.8 * normal->info.width) << name;
        EXPECT_GE(box.left, 0) << name;
        EXPECT_LE(box.bottom, normal->info.height) << name;
        EXPECT_TRUE(normal->paint) << name;
    }
}

TEST(CardAndMenuPictures, TheCardsPicturesExistAndTheAnimatedOnesHaveFrames) {
    const runtime::Assets assets = book();
    struct Case {
        const char* name;
        bool animated;
    };
    for (const Case& c :
         {Case{"Titre_My_Player", false}, Case{"Titre_XP", false}, Case{"Titre_Clear", false},
          Case{"Titre_Drop_Net", false}, Case{"Titre_Drive_Smash", false},
          Case{"Titre_Serve", false}, Case{"Titre_Speed", false}, Case{"Titre_Stamina", false},
          Case{"Star_Move1", true}, Case{"Star_Move2", true}, Case{"Star_Move3", true},
          Case{"grillage", false}, Case{"JO_FWI_Bas_Noir", true}, Case{"Titre_Android", false},
          Case{"Titre_Android2", false}}) {
        const runtime::Picture* p = assets.picture(c.name);
        ASSERT_NE(p, nullptr) << c.name;
        // Fails both ways: a still picture with two frames is as wrong as an animated one with a
        // single frame.
        EXPECT_EQ(p->info.frames > 1, c.animated) << c.name;
        EXPECT_LE(p->info.width, 840) << c.name;
        EXPECT_TRUE(p->paint) << c.name;
    }
}

TEST(CardAndMenuPictures, TheFigureFitsItsGridFrameEvenEnlarged) {
    const runtime::Assets assets = book();
    const auto* figure = assets.picture("JO_FWI_Bas_Noir");
    const auto* grid = assets.picture("grillage");
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(grid, nullptr);
    // A figure 300 wide needs a grid at least 360 wide.
    EXPECT_LE(figure->info.width * 1.2, grid->info.width);
    EXPECT_LE(figure->info.height * 1.2, grid->info.height);
}

TEST(CardAndMenuPictures, TheLevelStarsAreDrawnAboutAsTallAsTheirText) {
    const runtime::Assets assets = book();
    const runtime::FontInfo* font3 = assets.font("font3");
    ASSERT_NE(font3, nullptr);
    for (const char* name : {"Star_Move1", "Star_Move2", "Star_Move3"}) {
        const auto* star = assets.picture(name);
        ASSERT_NE(star, nullptr);
        // The stars count at a tenth of their size: one 400 high is drawn 40 high, which suits a
        // font size of 30, where the limits are 24 and 48.
        const double drawn = star->info.height * 0.1;
        EXPECT_GT(drawn, font3->size * 0.8) << name;
        EXPECT_LT(drawn, font3->size * 1.6) << name;
    }
}

TEST(CardAndMenuPictures, TheCardsFontsAreInTheTable) {
    const runtime::Assets assets = book();
    for (const char* name : {"font0", "font3", "font9"}) {
        EXPECT_NE(assets.font(name), nullptr) << name;
    }
    EXPECT_NE(assets.sound("Snd_Menu_Valid"), nullptr);
}

}  // namespace
