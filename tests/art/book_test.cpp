/*
 * Paints the registered pictures into blank images and checks their sizes, origins, boxes, pixels
 * and texts, then looks closer at the start screen and the font table. Each test fills its own
 * Assets through book(). A recorder takes the place of the text painter, so text leaves no pixels
 * in these images and is judged from the recorded calls alone.
 */
#include "art/book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/fonts.h"

namespace {

using runtime::Image;

// Records what painters write, and checks each call against the picture being painted.
class TextRecorder : public runtime::TextPainter {
  public:
    // The strings are copies, since the views passed to text() need not outlive the call. Of the
    // image only the size is kept, because a painter may hand over a temporary layer that is gone
    // when the checks run.
    struct Call {
        std::string text;
        std::string font;
        double x;
        double y;
        int intoWidth;
        int intoHeight;
    };
    void text(Image& into, double x, double y, std::string_view text, std::string_view font,
              runtime::Color, double, bool) override {
        calls.push_back({std::string(text), std::string(font), x, y, into.width(), into.height()});
    }
    std::vector<Call> calls;
};

runtime::Assets book() {
    runtime::Assets assets;
    art::registerAll(assets);
    return assets;
}

TEST(ArtBook, EveryPictureIsSaneAndPaints) {
    const runtime::Assets assets = book();
    // With no pictures the loop below would pass without checking anything.
    ASSERT_FALSE(assets.pictures().empty());
    for (const auto& [name, picture] : assets.pictures()) {
        SCOPED_TRACE(name);
        const runtime::PictureInfo& info = picture.info;
        // The size is asserted, not just expected, because images of this size are created further
        // down.
        ASSERT_GT(info.width, 0);
        ASSERT_GT(info.height, 0);
        EXPECT_LE(info.width, 2048);
        EXPECT_LE(info.height, 2048);
        EXPECT_GE(info.frames, 1);
        EXPECT_GE(info.origin.x, 0);
        EXPECT_LE(info.origin.x, info.width);
        EXPECT_GE(info.origin.y, 0);
        EXPECT_LE(info.origin.y, info.height);
        const runtime::Rect& box = info.box;
        // A box with no width and no height stands for the whole picture. One that is flat in a
        // single direction, such as left 5 and right 5 with top 0 and bottom 10, does not count as
        // whole and fails below.
        const bool whole = box.left == box.right && box.top == box.bottom;
        if (!whole) {
            EXPECT_LT(box.left, box.right);
            EXPECT_LT(box.top, box.bottom);
            EXPECT_GE(box.left, 0);
            EXPECT_GE(box.top, 0);
            EXPECT_LE(box.right, info.width);
            EXPECT_LE(box.bottom, info.height);
        }
        ASSERT_TRUE(picture.paint);

        for (int frame = 0; frame < info.frames; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            Image image(info.width, info.height);
            TextRecorder text;
            picture.paint(image, frame, text);
            ASSERT_EQ(image.width(), info.width) << "the painter replaced its image";
            ASSERT_EQ(image.height(), info.height);
            // The recorder draws nothing, so a picture made of text alone would look blank by its
            // pixels; a recorded call counts as paint too.
            bool painted = !text.calls.empty();
            for (const runtime::Color& c : image.pixels()) painted = painted || c.a > 0;
            EXPECT_TRUE(painted) << "the picture is blank";
            // Only the last frame is painted twice. The second painting adds its calls to the same
            // recorder, so they go through the text checks below as well. A painter that used
            // random numbers or kept state between calls would fail here.
            if (frame == info.frames - 1) {
                Image again(info.width, info.height);
                picture.paint(again, frame, text);
                EXPECT_TRUE(again.pixels() == image.pixels()) << "painting must repeat exactly";
            }
            for (const TextRecorder::Call& call : text.calls) {
                SCOPED_TRACE(call.text);
                EXPECT_FALSE(call.text.empty());
                EXPECT_NE(assets.font(call.font), nullptr) << "unknown font " << call.font;
                EXPECT_GE(call.x, 0);
                EXPECT_LE(call.x, info.width);
                EXPECT_GE(call.y, 0);
                EXPECT_LE(call.y, info.height);
                // Text may go into a layer larger than the picture, but not a smaller one, where a
                // position inside the picture could fall off the edge.
                EXPECT_GE(call.intoWidth, info.width);
                EXPECT_GE(call.intoHeight, info.height);
            }
        }
    }
}

TEST(ArtBook, StartScreenPictures) {
    const runtime::Assets assets = book();
    const runtime::Picture* title = assets.picture("Titre_QLW");
    ASSERT_NE(title, nullptr);
    EXPECT_GE(title->info.frames, 2);  // the start screen draws sub-image 1
    EXPECT_DOUBLE_EQ(title->info.origin.x, title->info.width / 2.0);
    EXPECT_DOUBLE_EQ(title->info.origin.y, title->info.height / 2.0);
    // Drawn centred at x 420, the title stays on the 840-pixel screen and above the first
    // menu item at y 360.
    EXPECT_LE(title->info.width, 840);
    // Half of the title hangs below its centre at y 180, so a height of up to 360 still fits.
    EXPECT_LE(180 + title->info.height / 2.0, 360);

    TextRecorder text;
    Image image(title->info.width, title->info.height);
    title->paint(image, 1, text);
    bool named = false;
    // The word must arrive in one call; letters painted one by one would not match.
    for (const auto& call : text.calls) named = named || call.text == "BADMINTON";
    EXPECT_TRUE(named);

    const runtime::Picture* backdrop = assets.picture("BG_Menu");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->info.width, 840);
    EXPECT_EQ(backdrop->info.height, 1500);
    EXPECT_DOUBLE_EQ(backdrop->info.origin.x, 0);
    EXPECT_DOUBLE_EQ(backdrop->info.origin.y, 0);
    Image screen(840, 1500);
    backdrop->paint(screen, 0, text);
    // A half-clear pixel counts as a hole too. The assert stops at the first one instead of
    // reporting up to 1,260,000 failures.
    for (const runtime::Color& c : screen.pixels()) ASSERT_EQ(c.a, 255) << "holes in the backdrop";
}

TEST(ArtBook, FontsOfTheTableAreRegistered) {
    const runtime::Assets assets = book();
    for (const art::FontEntry& entry : art::kFonts) {
        SCOPED_TRACE(std::string(entry.name));
        const runtime::FontInfo* font = assets.font(entry.name);
        ASSERT_NE(font, nullptr);
        // The registered font is compared with its table row, and the limits after that apply to
        // the table's own values.
        EXPECT_EQ(font->family, entry.family);
        EXPECT_EQ(font->size, entry.size);
        EXPECT_FALSE(font->family.empty());
        EXPECT_GE(font->size, 8);
        EXPECT_LE(font->size, 200);
    }
    // Ten letters at 0.69 em take 6.9 times the size, so the first check needs a size below about
    // 95.6: 95 ends at 815.5 and passes, 96 ends at 822.4 and fails.
    const runtime::FontInfo* menu = assets.font("Font18_Accueil");
    const runtime::FontInfo* subtitle = assets.font("Font18_Start_Traduction");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(subtitle, nullptr);
    // DejaVu Sans Bold is about 0.69 em a letter in "Tournament"; it must end inside 840.
    EXPECT_LT(160 + 10 * 0.69 * menu->size, 840 - 20);
    EXPECT_GT(menu->size, subtitle->size);
}

}  // namespace
