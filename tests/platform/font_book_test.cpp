/*
 * Checks that a FontBook gives each font name its own size although all sizes of one file share
 * one opened file. The expected measures come from `alone`, which asks a fresh book holding a
 * single name, so no other size can have influenced them. The tests then ask one shared book for
 * several names in mixed order and compare. The fallback font is held to the same rule.
 */
#include "platform/font_book.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kBold = "DejaVu Sans:bold";
constexpr const char* kLine = "LOVE ALL 21";

// "Score" and "Name" share both file and size, so the four names make three sizes.
runtime::Assets threeSizes() {
    runtime::Assets assets;
    assets.addFont("Score", runtime::FontInfo{kBold, 20});
    assets.addFont("Name", runtime::FontInfo{kBold, 20});
    assets.addFont("Big", runtime::FontInfo{kBold, 40});
    assets.addFont("Small", runtime::FontInfo{kBold, 12});
    return assets;
}

struct Measured {
    int width = -1;
    int height = -1;
    bool operator==(const Measured&) const = default;
};

// A null font or a failed measuring gives -1 by -1, which no real text measures.
Measured measured(TTF_Font* font) {
    Measured m;
    if (font && TTF_SizeUTF8(font, kLine, &m.width, &m.height) != 0) m = {};
    return m;
}

// What a book that never opened another size measures for the name.
Measured alone(const std::string& name) {
    const runtime::Assets all = threeSizes();
    runtime::Assets one;
    one.addFont(name, *all.font(name));
    platform::FontBook fonts(one);
    return measured(fonts.font(name));
}

TEST(FontBook, EverySizeOfOneFileSharesOneOpenedFile) {
    const runtime::Assets assets = threeSizes();
    platform::FontBook fonts(assets);
    for (const char* name : {"Score", "Big", "Small", "Name"}) {
        ASSERT_NE(fonts.font(name), nullptr) << name;
    }
    EXPECT_EQ(fonts.filesOpen(), 1u);
}

TEST(FontBook, AFontMeasuresAtItsNamesSizeWhateverWasAskedBefore) {
    const runtime::Assets assets = threeSizes();
    platform::FontBook fonts(assets);
    // The order returns to sizes after others were used: "Score" must measure at 20 again right
    // after "Big" was asked at 40.
    const char* asked[] = {"Score", "Big", "Score", "Small", "Name", "Big", "Big", "Small"};
    for (const char* name : asked) {
        EXPECT_EQ(measured(fonts.font(name)), alone(name)) << name;
    }
    // And the widths kept with each face are its own.
    for (const char* name : asked) {
        platform::FontBook::Face* face = fonts.face(name);
        ASSERT_NE(face, nullptr) << name;
        EXPECT_EQ(fonts.width(*face, kLine), alone(name).width) << name;
        EXPECT_EQ(face->height, alone(name).height) << name;
    }
    EXPECT_LT(measured(fonts.font("Small")).width, measured(fonts.font("Score")).width);
    EXPECT_LT(measured(fonts.font("Score")).width, measured(fonts.font("Big")).width);
}

TEST(FontBook, AnUnknownNameHasNoFontAndTheFallbackKeepsItsSize) {
    runtime::Assets assets = threeSizes();
    assets.addFont("Plain", runtime::FontInfo{"sans-serif", 40});
    platform::FontBook fonts(assets);
    EXPECT_EQ(fonts.font("Nowhere"), nullptr);
    ASSERT_NE(fonts.fallback(), nullptr);
    // Read before "Plain" is asked for, so the second reading below shows whether asking changed
    // the fallback's size.
    const int fallbackHeight = TTF_FontHeight(fonts.fallback());
    const int plainHeight = TTF_FontHeight(fonts.font("Plain"));
    EXPECT_GT(plainHeight, fallbackHeight);
    EXPECT_EQ(TTF_FontHeight(fonts.fallback()), fallbackHeight);
    EXPECT_EQ(TTF_FontHeight(fonts.font("Plain")), plainHeight);
}

}  // namespace
