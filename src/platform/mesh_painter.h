#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Coloured triangles painted on the CPU, one over another as the renderer blends them. Only
// the parts painted are kept, side by side on a sheet, not the space between them: shapes at
// both ends of the screen cost their own size.
struct PaintedMesh {
    SDL_Rect bounds{0, 0, 0, 0};      // in screen pixels
    std::vector<SDL_Rect> parts;      // where anything is painted, in screen pixels
    std::vector<SDL_Point> places;    // each part's corner on the sheet
    SDL_Point sheet{0, 0};            // the sheet's width and height
    std::vector<std::uint8_t> bytes;  // the sheet's pixels, row by row, four bytes each
};

// The working memory of paintMesh, kept by a caller that paints every frame so that its
// big blocks are not handed back and faulted in afresh each time.
struct MeshScratch {
    std::vector<int> tileAt;
    std::vector<float> tiles;
    std::vector<SDL_Point> narrow;  // the parts' places on the narrower sheet tried
};

// Parts on shelves from left to right, `width` wide, each's corner in `places`; the size
// they take.
SDL_Point shelve(const std::vector<SDL_Rect>& parts, int width, std::vector<SDL_Point>& places);

// Triangles by three indices each, clipped to the `width` x `height` screen; a pixel's
// bytes are red, green, blue and alpha, or blue first when `blueFirst`.
PaintedMesh paintMesh(std::span<const SDL_Vertex> vertices, std::span<const int> indices, int width,
                      int height, bool blueFirst = false);
// The same into `out`, whose memory is reused.
void paintMesh(std::span<const SDL_Vertex> vertices, std::span<const int> indices, int width,
               int height, bool blueFirst, PaintedMesh& out, MeshScratch& scratch);

}  // namespace platform
