/*
 * Writes generated surfaces out as PNG files in a temporary folder, loads them back with SDL_image
 * and compares the pixels byte by byte. One helper fills a surface with a pattern and the other
 * flattens a surface to its bare pixels. A last test takes a path that cannot be written and
 * checks that the call returns false with that path in the error text.
 */
#include "platform/png_file.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"

namespace {

// Every pixel different, alpha included, so a swapped channel or a shifted row shows.
SDL_Surface* pattern(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            row[x * 4 + 0] = static_cast<Uint8>(x * 7 + y);
            row[x * 4 + 1] = static_cast<Uint8>(y * 13 + x);
            row[x * 4 + 2] = static_cast<Uint8>(x ^ y);
            // Wraps round in a byte on wide surfaces: at x 300, y 0 the value is -45, stored as
            // 211.
            row[x * 4 + 3] = static_cast<Uint8>(255 - x - y);
        }
    }
    return s;
}

std::vector<Uint8> bytes(SDL_Surface* s) {
    std::vector<Uint8> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        // Copies w * 4 bytes and leaves out any padding up to the pitch, so two surfaces with
        // different pitches still compare equal. This holds for formats of four bytes a pixel.
        out.insert(out.end(), row, row + s->w * 4);
    }
    return out;
}

TEST(PngFileTest, WhatIsWrittenReadsBackPixelForPixel) {
    struct Case {
        const char* what;
        int w, h;
    };
    const std::vector<Case> cases = {
        {"one pixel", 1, 1},
        {"an odd width", 5, 3},
        {"a screen's width", 840, 12},
        {"tall and thin", 2, 90},
    };
    testing_support::TempFolder folder;
    for (const Case& c : cases) {
        SDL_Surface* written = pattern(c.w, c.h);
        const std::string file = folder.file("shot.png");
        std::string error;
        ASSERT_TRUE(platform::writePng(written, file, error)) << c.what << ": " << error;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << c.what << ": " << IMG_GetError();
        // The loader picks its format from the file, so the bytes are comparable only after this
        // conversion.
        SDL_Surface* read = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        ASSERT_EQ(read->w, c.w) << c.what;
        ASSERT_EQ(read->h, c.h) << c.what;
        EXPECT_EQ(bytes(read), bytes(written)) << c.what;
        SDL_FreeSurface(read);
        SDL_FreeSurface(loaded);
        SDL_FreeSurface(written);
    }
}

TEST(PngFileTest, AFileThatCannotBeMadeIsAnErrorNamingIt) {
    testing_support::TempFolder folder;
    SDL_Surface* s = pattern(2, 2);
    const std::string file = folder.file("no such folder/shot.png");
    std::string error;
    EXPECT_FALSE(platform::writePng(s, file, error));
    EXPECT_NE(error.find(file), std::string::npos) << error;
    SDL_FreeSurface(s);
}

}  // namespace
