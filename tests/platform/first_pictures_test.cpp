/*
 * Checks that a list of wanted frames is painted up front and handed over by one call to take, in
 * the order asked for, and which of them end up in the cache on disk. The stripes painter puts the
 * column and the frame number into the colours, so a comparison with a painting made by hand shows
 * a shifted pixel or a wrong frame. The second test fills the cache beforehand with telltale
 * pixels to show that the cache is asked before the painter.
 */
#include "platform/first_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/picture_textures.h"
#include "support/harness.h"

namespace {

// The tests count on 400 x 300 = 120000 pixels reaching this area and 40 x 30 = 1200 staying below
// it.
constexpr int kArea = platform::PictureTextures::kKeptArea;

// Rows 10 from the top and bottom stay clear; the frame shows in the green.
void stripes(runtime::Image& image, int frame, runtime::TextPainter&) {
    for (int y = 10; y < image.height() - 10; ++y) {
        for (int x = 0; x < image.width(); x += 3) {
            // Red wraps at 256, so column 258 gets red 2. Columns in steps of three still differ
            // from their neighbours.
            image.set(x, y,
                      {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(frame), 9, 255});
        }
    }
}

class NoText : public runtime::TextPainter {
    void text(runtime::Image&, double, double, std::string_view, std::string_view, runtime::Color,
              double, bool) override {}
};

// The pixel set by hand makes the picture visible even if no text is painted, so a missing text
// shows up as a tiny box rather than an empty one.
void titled(runtime::Image& image, int, runtime::TextPainter& text) {
    image.set(1, 1, runtime::kWhite);
    text.text(image, 4, 4, "Title", "Body", runtime::kWhite, 1, false);
}

runtime::Assets pictures() {
    runtime::Assets assets;
    assets.addPicture("big", {400, 300, {0, 0}, 2, {}}, stripes);
    assets.addPicture("small", {40, 30, {0, 0}, 1, {}}, stripes);
    assets.addPicture("titled", {400, 300, {0, 0}, 1, {}}, titled);
    assets.addFont("Body", {"DejaVu Sans", 20});
    return assets;
}

// What the window would hold of a frame painted in place: its visible part.
void expectPaintedAsInPlace(const platform::FirstPictures::Painted& p, int width, int height) {
    runtime::Image image(width, height);
    NoText none;
    stripes(image, p.frame, none);
    // The last stripe falls on the last column, as 399 and 39 are multiples of three, so the boxes
    // are the full width: (0, 10) 400 x 280 for the big picture and (0, 10) 40 x 10 for the small
    // one.
    const SDL_Rect box = platform::visibleBounds(image, 0);
    // The box has to match before the pixels are compared, because the indices below are worked
    // out from it.
    ASSERT_TRUE(p.pixels.box.x == box.x && p.pixels.box.y == box.y && p.pixels.box.w == box.w &&
                p.pixels.box.h == box.h)
        << p.name;
    // Two of every three columns are left unpainted, so the frame cannot count as opaque.
    EXPECT_FALSE(p.pixels.opaque);
    ASSERT_EQ(p.pixels.pixels.size(), static_cast<std::size_t>(box.w * box.h));
    for (int y = 0; y < box.h; ++y) {
        for (int x = 0; x < box.w; ++x) {
            // The pixels hold just the box, row after row without gaps, while the image is whole,
            // hence the box's corner is added on the image side.
            ASSERT_TRUE(p.pixels.pixels[static_cast<std::size_t>(y * box.w + x)] ==
                        image.at(x + box.x, y + box.y))
                << p.name << " " << x << "," << y;
        }
    }
}

TEST(FirstPicturesTest, PaintsTheWantedFramesAndKeepsTheBigOnesWithoutText) {
    runtime::Assets assets = pictures();
    testing_support::TempFolder folder;
    platform::PaintedCache cache(folder.file("painted"), "build 1");
    platform::FontBook fonts(assets);
    // An unknown name and frames outside 0 to 1 of "big" are dropped without a result, so six
    // requests give three frames.
    platform::FirstPictures first(
        assets, cache, fonts,
        {{"big", 1}, {"small", 0}, {"titled", 0}, {"none", 0}, {"big", 2}, {"big", -1}}, {"Body"},
        kArea);
    std::vector<platform::FirstPictures::Painted> painted = first.take();
    ASSERT_EQ(painted.size(), 3u);
    struct Case {
        const char* name;
        int frame;
        bool kept;  // in the cache afterwards
    };
    // "small" is under the area and "titled" writes text, so both are painted and handed over but
    // not kept.
    const Case cases[] = {{"big", 1, true}, {"small", 0, false}, {"titled", 0, false}};
    for (std::size_t i = 0; i < painted.size(); ++i) {
        EXPECT_EQ(painted[i].name, cases[i].name);
        EXPECT_EQ(painted[i].frame, cases[i].frame);
        EXPECT_EQ(cache.has(cases[i].name, cases[i].frame), cases[i].kept) << cases[i].name;
    }
    expectPaintedAsInPlace(painted[0], 400, 300);
    // Without its text the box would be the single pixel at (1, 1), an area of 1.
    expectPaintedAsInPlace(painted[1], 40, 30);
    // The title's text was painted with the fonts, beside the pixel set by hand.
    EXPECT_GT(painted[2].pixels.box.w * painted[2].pixels.box.h, 100);
    // The first take handed everything over, so a second one finds nothing left.
    EXPECT_TRUE(first.take().empty());
}

TEST(FirstPicturesTest, TakesAKeptFrameFromTheCacheRatherThanPaintingIt) {
    runtime::Assets assets = pictures();
    testing_support::TempFolder folder;
    platform::PaintedCache cache(folder.file("painted"), "build 1");
    // Kept under the name of frame 0, the pixels of frame 1: what comes back shows which.
    runtime::Image other(400, 300);
    NoText none;
    stripes(other, 1, none);
    cache.store("big", 0, other, platform::visibleBounds(other, 0), false);
    platform::FontBook fonts(assets);
    platform::FirstPictures first(assets, cache, fonts, {{"big", 0}}, {}, kArea);
    std::vector<platform::FirstPictures::Painted> painted = first.take();
    ASSERT_EQ(painted.size(), 1u);
    // The helper paints the frame named here for comparison. Relabelled as 1, the result matches
    // only if the stored pixels came back; a fresh painting of frame 0 would have green 0 instead
    // of 1.
    painted[0].frame = 1;
    expectPaintedAsInPlace(painted[0], 400, 300);
}

}  // namespace
