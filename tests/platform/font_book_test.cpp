/*
 * Checks that font names with the same description and size get the same opened font, and that
 * another size gets its own.
 */
#include "platform/font_book.h"

#include <gtest/gtest.h>

namespace {

TEST(FontBook, NamesOfOneFontAndSizeShareTheOpenedFont) {
    runtime::Assets assets;
    assets.addFont("Score", runtime::FontInfo{"DejaVu Sans:bold", 20});
    assets.addFont("Name", runtime::FontInfo{"DejaVu Sans:bold", 20});
    assets.addFont("Big", runtime::FontInfo{"DejaVu Sans:bold", 40});
    platform::FontBook fonts(assets);
    // Two null pointers would also compare equal, so the lookup must succeed first.
    ASSERT_NE(fonts.font("Score"), nullptr);
    EXPECT_EQ(fonts.font("Name"), fonts.font("Score"));
    EXPECT_NE(fonts.font("Big"), fonts.font("Score"));
}

}  // namespace
