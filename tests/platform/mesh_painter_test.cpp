/*
 * Paints small triangle meshes with paintMesh and looks up single screen pixels in the result. The
 * result is packed: `parts` are rectangles on the screen, `places` says where each lies in a
 * smaller sheet, and `bytes` holds that sheet, so `pixel` has to go from screen to part to sheet.
 * One test checks the colours and their byte order. The other checks that distant shapes stay
 * cheap, inside the screen and apart in the sheet.
 */
#include "platform/mesh_painter.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

SDL_Vertex at(float x, float y, SDL_Color c) {
    return {{x, y}, c, {0, 0}};
}

// A square from two triangles, one colour.
std::vector<SDL_Vertex> square(float x, float y, float size, SDL_Color c) {
    // The corners run round from the top left, so the indices 0, 1, 2 and 0, 2, 3 split the square
    // along one diagonal.
    return {at(x, y, c), at(x + size, y, c), at(x + size, y + size, c), at(x, y + size, c)};
}

// Through the part that holds the screen pixel; transparent where none does.
std::array<std::uint8_t, 4> pixel(const platform::PaintedMesh& m, int x, int y) {
    for (std::size_t p = 0; p < m.parts.size(); ++p) {
        const SDL_Rect& r = m.parts[p];
        if (x < r.x || y < r.y || x >= r.x + r.w || y >= r.y + r.h) continue;
        // The sheet's rows are `sheet.x` pixels wide, with four bytes a pixel. For a part at (700,
        // 1400) placed at (10, 0) in a sheet 20 wide, screen pixel (704, 1404) is sheet pixel (14,
        // 4), so i = (4 * 20 + 14) * 4 = 376.
        const std::size_t i = (static_cast<std::size_t>(m.places[p].y + y - r.y) * m.sheet.x +
                               static_cast<std::size_t>(m.places[p].x + x - r.x)) *
                              4;
        return {m.bytes[i], m.bytes[i + 1], m.bytes[i + 2], m.bytes[i + 3]};
    }
    return {0, 0, 0, 0};
}

TEST(PaintMesh, PaintsPixelsAsTheTextureStoresThem) {
    struct Case {
        const char* what;
        SDL_Color colour;
        bool blueFirst;
        std::array<std::uint8_t, 4> inside;
    };
    const std::vector<Case> cases = {
        {"red, red first", {255, 0, 0, 255}, false, {255, 0, 0, 255}},
        {"red, blue first", {255, 0, 0, 255}, true, {0, 0, 255, 255}},
        // A see-through colour keeps its own colour; the strength is in the alpha.
        {"half see-through", {40, 200, 90, 128}, false, {40, 200, 90, 128}},
    };
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    for (const Case& c : cases) {
        const platform::PaintedMesh m =
            platform::paintMesh(square(100, 100, 50, c.colour), indices, 840, 1500, c.blueFirst);
        ASSERT_GT(m.bounds.w, 0) << c.what;
        // The middle of the square lies on the diagonal both triangles share, so painting it twice
        // would show as a higher alpha in the half see-through case.
        const auto got = pixel(m, 125, 125);
        for (int ch = 0; ch < 4; ++ch) EXPECT_NEAR(got[ch], c.inside[ch], 1) << c.what << " " << ch;
    }
}

// Shapes far apart paint and copy only where they are, and nothing lands off the screen.
TEST(PaintMesh, PartsCoverWhatIsPaintedWithinTheScreen) {
    // The third square below spans 830 to 870 across and -20 to 20 down, so only 10 x 20 pixels of
    // it are on the screen.
    std::vector<SDL_Vertex> v = square(10, 10, 8, {0, 0, 255, 255});
    for (const SDL_Vertex& corner : square(700, 1400, 8, {0, 255, 0, 255})) v.push_back(corner);
    for (const SDL_Vertex& corner : square(830, -20, 40, {255, 0, 0, 255})) v.push_back(corner);
    const std::vector<int> indices{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11};
    const platform::PaintedMesh m = platform::paintMesh(v, indices, 840, 1500);
    EXPECT_GE(m.bounds.x, 0);
    EXPECT_GE(m.bounds.y, 0);
    EXPECT_LE(m.bounds.x + m.bounds.w, 840);
    EXPECT_LE(m.bounds.y + m.bounds.h, 1500);
    long area = 0;
    for (const SDL_Rect& p : m.parts) {
        EXPECT_GE(p.x, m.bounds.x);
        EXPECT_GE(p.y, m.bounds.y);
        EXPECT_LE(p.x + p.w, m.bounds.x + m.bounds.w);
        EXPECT_LE(p.y + p.h, m.bounds.y + m.bounds.h);
        area += static_cast<long>(p.w) * p.h;
    }
    // The bounds stretch over nearly the whole screen, over a million pixels, while the three
    // shapes cover 64 + 64 + 200 = 328.
    EXPECT_LT(area, static_cast<long>(m.bounds.w) * m.bounds.h / 20);
    // The pixels kept are the parts', not the space between them.
    EXPECT_LE(m.bytes.size(), static_cast<std::size_t>(area) * 4 * 2);
    ASSERT_EQ(m.places.size(), m.parts.size());
    for (std::size_t i = 0; i < m.parts.size(); ++i) {
        const SDL_Rect on{m.places[i].x, m.places[i].y, m.parts[i].w, m.parts[i].h};
        EXPECT_LE(on.x + on.w, m.sheet.x);
        EXPECT_LE(on.y + on.h, m.sheet.y);
        for (std::size_t j = 0; j < i; ++j) {
            const SDL_Rect other{m.places[j].x, m.places[j].y, m.parts[j].w, m.parts[j].h};
            // Parts that shared sheet pixels would overwrite each other.
            EXPECT_FALSE(SDL_HasIntersection(&on, &other)) << i << " over " << j;
        }
    }
    EXPECT_EQ(pixel(m, 14, 14)[2], 255);
    EXPECT_EQ(pixel(m, 704, 1404)[1], 255);
    EXPECT_EQ(pixel(m, 835, 5)[0], 255);
}

}  // namespace
