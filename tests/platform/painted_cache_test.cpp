/*
 * Stores painted frames in a folder through PaintedCache and checks when they come back. Some
 * tests go through a canvas, where drawing a picture stores its frame and a second Game must draw
 * it from the disk. The others call `store`, `load` and `read` directly and change the files in
 * between: cut short, overwritten, replaced by links or left by another build. A frame must come
 * back exactly or not at all, and files the cache did not write must survive.
 */
#include "platform/painted_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/font_book.h"
#include "platform/offscreen.h"
#include "platform/picture_textures.h"
#include "support/harness.h"

namespace {

constexpr int kW = 400;  // 400 x 300 is big enough to be kept
constexpr int kH = 300;
// If the least size kept ever grows past these 120,000 pixels, this stops the build instead of
// letting the tests run on frames that are not stored.
static_assert(kW * kH >= platform::PictureTextures::kKeptArea);

// A see-through picture with a patch of colours in it, counting how often it is painted.
runtime::Painter patch(int& painted) {
    // The lambda holds a reference to the counter, so the counter must outlive the assets that
    // keep the painter. The left edge moves with the frame and the blue is frame * 90, so frames 0
    // and 1 cannot be taken for each other.
    return [&painted](runtime::Image& image, int frame, runtime::TextPainter&) {
        ++painted;
        for (int y = 40; y < 90; ++y) {
            for (int x = 30 + frame; x < 130; ++x) {
                image.set(x, y,
                          {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                           static_cast<std::uint8_t>(frame * 90), 200});
            }
        }
    };
}

// A canvas with nothing in memory yet, as after a new start of the program. `fonts` is declared
// before `offscreen`, which is made from it, so it is destroyed after it.
struct Game {
    explicit Game(const runtime::Assets& assets) : fonts(assets) {
        std::string error;
        offscreen = platform::Offscreen::create(assets, fonts, error);
        if (!offscreen) throw std::runtime_error(error);
    }
    // Draws one picture on black and returns the top left 300 x 200 pixels. The pitch counts
    // bytes, hence the step through a byte pointer before each row is read as pixels.
    std::vector<Uint32> shot(const runtime::PictureDraw& p) {
        offscreen->canvas().clear(runtime::kBlack);
        offscreen->canvas().picture(p);
        SDL_Surface* s = offscreen->surface();
        std::vector<Uint32> pixels;
        for (int y = 0; y < 200; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                              y * s->pitch);
            pixels.insert(pixels.end(), row, row + 300);
        }
        return pixels;
    }
    platform::FontBook fonts;
    std::unique_ptr<platform::Offscreen> offscreen;
};

TEST(PaintedCacheTest, AKeptFrameDrawsAsItsPaintingDidWithoutBeingPaintedAgain) {
    struct Case {
        const char* what;
        runtime::PictureDraw draw;
    };
    const std::vector<Case> cases = {
        {"first frame", {"big", 0, 150.5, 100.25}},
        {"second frame, mirrored", {"big", 1, 150, 100, -1, 1}},
        {"past the edge", {"big", 1, -20.5, 10}},
    };
    int painted = 0;
    runtime::Assets assets;
    assets.addPicture("big", {kW, kH, {kW / 2.0, kH / 2.0}, 2, {}}, patch(painted));
    testing_support::TempFolder folder;
    const std::string kept = folder.file("painted");
    for (const Case& c : cases) {
        // With the folder gone, the first Game of each case has to paint its frame and store it.
        std::filesystem::remove_all(kept);
        std::vector<Uint32> first;
        {
            platform::PaintedCache cache(kept, "build 1");
            Game game(assets);
            game.offscreen->canvas().keepPaintedIn(&cache);
            first = game.shot(c.draw);
        }
        // Reset after the first Game is gone, so the count covers the second one only.
        painted = 0;
        platform::PaintedCache cache(kept, "build 1");
        Game game(assets);
        game.offscreen->canvas().keepPaintedIn(&cache);
        // Equal pixels alone could come from painting again. Together with a count of 0 they show
        // that the frame came from the disk.
        EXPECT_EQ(game.shot(c.draw), first) << c.what;
        EXPECT_EQ(painted, 0) << c.what;
    }
}

TEST(PaintedCacheTest, OnlyFramesPaintedWithoutTextAreKept) {
    struct Case {
        const char* what;
        bool writesText;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"no text", false, true},
        {"text", true, false},
    };
    for (const Case& c : cases) {
        runtime::Assets assets;
        assets.addFont("Body", {"DejaVu Sans", 20});
        const bool writes = c.writesText;
        assets.addPicture("big", {kW, kH, {0, 0}, 1, {}},
                          [writes](runtime::Image& image, int, runtime::TextPainter& text) {
                              image.set(5, 5, runtime::kWhite);
                              if (writes) {
                                  text.text(image, 10, 10, "Hi", "Body", runtime::kWhite, 1, false);
                              }
                          });
        testing_support::TempFolder folder;
        platform::PaintedCache cache(folder.file("painted"), "build 1");
        Game game(assets);
        game.offscreen->canvas().keepPaintedIn(&cache);
        // Drawing the picture is what makes the canvas offer its frame to the cache. Both cases
        // set the same pixel, so the text is the only difference.
        game.shot({"big", 0, 0, 0});
        EXPECT_EQ(cache.load("big", 0, kW, kH).has_value(), c.kept) << c.what;
    }
}

TEST(PaintedCacheTest, WhatDoesNotMatchIsNotTaken) {
    runtime::Image image(kW, kH);
    // White pixels from (10, 20) to (59, 20), which the box below encloses exactly.
    for (int x = 0; x < 50; ++x) image.set(x + 10, 20, runtime::kWhite);
    const SDL_Rect box{10, 20, 50, 1};
    struct Case {
        const char* what;
        const char* laterBuild;
        int width, height;
        long cutTo;  // the file's length afterwards; negative: left whole
        bool taken;
    };
    // A whole file here is 32 bytes of header and 50 pixels of 4 bytes, 232 in all. Cut to 60 it
    // holds seven pixels, and cut to 36 just one.
    const std::vector<Case> cases = {
        {"the same build and size", "build 1", kW, kH, -1, true},
        {"another build", "build 2", kW, kH, -1, false},
        {"another size", "build 1", kW, kH + 1, -1, false},
        {"a torn file", "build 1", kW, kH, 60, false},
        {"a header and one pixel", "build 1", kW, kH, 36, false},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        const std::string kept = folder.file("painted");
        // The cache is a temporary, gone at the end of the statement, so the one that loads below
        // knows only what is on the disk.
        platform::PaintedCache(kept, "build 1").store("line", 0, image, box, false);
        const std::string file = kept + "/line.0.px";
        ASSERT_TRUE(std::filesystem::exists(file)) << c.what;
        if (c.cutTo >= 0) std::filesystem::resize_file(file, static_cast<std::uintmax_t>(c.cutTo));
        auto got = platform::PaintedCache(kept, c.laterBuild).load("line", 0, c.width, c.height);
        ASSERT_EQ(got.has_value(), c.taken) << c.what;
        if (got) {
            EXPECT_EQ(got->box.x, 10) << c.what;
            EXPECT_EQ(got->box.w, 50) << c.what;
            ASSERT_EQ(got->pixels.size(), 50u) << c.what;
            // The eighth pixel of the row, (17, 20) in the picture. It is white only if the pixels
            // start where the header ends.
            EXPECT_TRUE(got->pixels[7] == runtime::kWhite) << c.what;
        }
    }
}

TEST(PaintedCacheTest, NamesThatCouldLeaveTheFolderAreNotKept) {
    testing_support::TempFolder folder;
    platform::PaintedCache cache(folder.file("painted"), "build 1");
    runtime::Image image(4, 4);
    image.set(1, 1, runtime::kWhite);
    for (const char* name : {"../escape", "a/b", ""}) {
        // Picture and box are valid, so the name alone is the reason for keeping nothing.
        cache.store(name, 0, image, {1, 1, 1, 1}, false);
        EXPECT_FALSE(cache.load(name, 0, 4, 4).has_value()) << name;
    }
    // This is where "../escape" would have landed, one level above the cache's folder.
    EXPECT_FALSE(std::filesystem::exists(folder.file("escape.0.px")));
}

TEST(PaintedCacheTest, ANewBuildClearsOnlyWhatTheCacheWrote) {
    struct Case {
        const char* what;
        const char* name;
        bool stays;
    };
    const std::vector<Case> cases = {
        {"a kept frame", "line.0.px", false},
        {"a torn part file", "line.0.px.123.part", false},
        {"someone's notes", "notes.txt", true},
        {"a file with no dot", "readme", true},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        const std::string kept = folder.file("painted");
        // Creates the folder and marks it as belonging to "build 1". It has to run first, since
        // the file below is written into that folder.
        platform::PaintedCache(kept, "build 1");
        std::ofstream(kept + "/" + c.name) << "x";
        // A directory whose name ends like a kept frame must stay, so the ending alone does not
        // decide what is cleared.
        std::filesystem::create_directories(kept + "/folder.px");
        // Opening the folder under another build name does the clearing, so no further call is
        // needed before the checks.
        platform::PaintedCache cache(kept, "build 2");
        EXPECT_TRUE(cache.ready()) << c.what;
        EXPECT_EQ(std::filesystem::exists(kept + "/" + c.name), c.stays) << c.what;
        EXPECT_TRUE(std::filesystem::is_directory(kept + "/folder.px")) << c.what;
    }
}

TEST(PaintedCacheTest, ADamagedOrForeignFileIsIgnoredAndReplaced) {
    runtime::Image image(kW, kH);
    for (int x = 0; x < 50; ++x) image.set(x + 10, 20, runtime::kWhite);
    const SDL_Rect box{10, 20, 50, 1};
    struct Case {
        const char* what;
        const char* contents;  // written over the kept frame
        bool link;             // a link to a file outside instead
    };
    const std::vector<Case> cases = {
        {"garbage", "not a picture at all", false},
        {"empty", "", false},
        {"a header of another format", "PNG\x0d\x0a\x1a\x0a and more bytes than a header", false},
        {"a link out of the folder", nullptr, true},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        const std::string kept = folder.file("painted");
        const std::string file = kept + "/line.0.px";
        const std::string outside = folder.file("outside.px");
        platform::PaintedCache cache(kept, "build 1");
        // The linked frame has the right build, name and size. Being reached through a link is the
        // one thing that can rule it out.
        if (c.link) {
            // A sound frame outside: even so it is not taken through the link.
            platform::PaintedCache(folder.file("other"), "build 1")
                .store("line", 0, image, box, false);
            std::filesystem::copy_file(folder.file("other") + "/line.0.px", outside);
            // Nothing was stored under this name yet, so the link can be made in the place where
            // the cache looks for the frame.
            std::filesystem::create_symlink(outside, file);
        } else {
            // Binary mode keeps the line-ending bytes in the third case as they are. `contents` is
            // null only in the link case, which takes the other branch.
            std::ofstream(file, std::ios::binary) << c.contents;
        }
        EXPECT_FALSE(cache.load("line", 0, kW, kH).has_value()) << c.what;
        // A bad file must not block its name: storing again has to put a good frame in its place.
        cache.store("line", 0, image, box, false);
        auto got = cache.load("line", 0, kW, kH);
        ASSERT_TRUE(got.has_value()) << c.what;
        EXPECT_TRUE(got->pixels[7] == runtime::kWhite) << c.what;
        // The store must put a file of its own where the link was, not write through it.
        EXPECT_FALSE(std::filesystem::is_symlink(file)) << c.what;
        if (c.link) {
            EXPECT_EQ(std::filesystem::file_size(outside),
                      std::filesystem::file_size(folder.file("other") + "/line.0.px"))
                << c.what;
        }
    }
}

TEST(PaintedCacheTest, AFolderThatIsALinkIsNotUsed) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.file("elsewhere"));
    std::ofstream(folder.file("elsewhere") + "/x.0.px") << "someone's";
    // Here the cache's own folder is the link, and it leads to a directory whose file is named
    // like a kept frame.
    std::filesystem::create_directory_symlink(folder.file("elsewhere"), folder.file("painted"));
    platform::PaintedCache cache(folder.file("painted"), "build 1");
    EXPECT_FALSE(cache.ready());
    EXPECT_TRUE(std::filesystem::exists(folder.file("elsewhere") + "/x.0.px"));
    // The file that marks the build must not be written through the link either.
    EXPECT_FALSE(std::filesystem::exists(folder.file("elsewhere") + "/build"));
}

// Read a band at a time, a kept frame's rows come top first and join up to the whole frame;
// a file of the wrong length is refused before anything is handed on, so nothing is drawn
// half.
TEST(PaintedCacheTest, ABandedReadHandsOnTheWholeFrameOrNothing) {
    runtime::Image image(kW, kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // Red follows the column and green the row, so bands that were swapped, repeated or
            // shifted would not match. Both wrap at 256.
            image.set(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
        }
    }
    // Leaves out three columns on the left, two on the right and one row at the top and bottom,
    // which makes 395 x 298.
    const SDL_Rect box{3, 1, kW - 5, kH - 2};
    constexpr long kHeader = 32;  // the bytes before the pixels
    struct Case {
        const char* what;
        long cutTo;  // the file's length afterwards; negative: left whole
        bool taken;
    };
    // The box has 395 * 298 = 117,710 pixels. The second case keeps all but the last one, 32 +
    // 117,709 * 4 = 470,868 bytes. The third keeps 400 pixels, one row and five pixels of the
    // next.
    const std::vector<Case> cases = {
        {"whole", -1, true},
        {"torn in its last row", kHeader + (long{kW - 5} * (kH - 2) - 1) * 4, false},
        {"torn in its first band", kHeader + 400 * 4, false},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        const platform::PaintedCache cache(folder.file("painted"), "build 1");
        cache.store("big", 0, image, box, true);
        if (c.cutTo >= 0) {
            std::filesystem::resize_file(folder.file("painted") + "/big.0.px",
                                         static_cast<std::uintmax_t>(c.cutTo));
        }
        bool begun = false;
        // The row at which the next band must start, counted from the top of the box and not of
        // the picture.
        int next = 0;
        int bands = 0;
        std::vector<runtime::Color> rows;
        // The first callback gets the placement and the second the rows. For a torn file not even
        // the first may run, which is why `begun` is compared with `taken` below.
        const bool read = cache.read(
            "big", 0, kW, kH,
            [&](const platform::PaintedCache::Placement& p) {
                begun = true;
                EXPECT_TRUE(SDL_RectEquals(&p.box, &box)) << c.what;
                EXPECT_TRUE(p.opaque) << c.what;
                return true;
            },
            [&](int top, int count, const runtime::Color* band) {
                EXPECT_EQ(top, next) << c.what;
                next += count;
                ++bands;
                // A band's rows are as wide as the box and follow each other without gaps, so they
                // can be appended in one piece.
                rows.insert(rows.end(), band, band + static_cast<std::ptrdiff_t>(count) * box.w);
                return true;
            });
        EXPECT_EQ(read, c.taken) << c.what;
        EXPECT_EQ(begun, c.taken) << c.what;
        if (!c.taken) continue;
        // With a single band the joining would not be tested at all.
        EXPECT_GT(bands, 1) << c.what;
        const auto whole = cache.load("big", 0, kW, kH);
        ASSERT_TRUE(whole) << c.what;
        EXPECT_TRUE(rows == whole->pixels) << c.what;
        // The first pixel is the picture's (3, 1) and the last its (397, 298).
        EXPECT_EQ(rows.front(), image.at(box.x, box.y)) << c.what;
        EXPECT_EQ(rows.back(), image.at(box.x + box.w - 1, box.y + box.h - 1)) << c.what;
    }
}

}  // namespace
