#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/mesh_painter.h"

namespace platform {

// Batches of shapes for SDL's software renderer, which blends every triangle through a
// scratch surface the size of the triangle's bounds: the long thin triangles of a filled
// shape cost many times its area. Each batch is painted on the CPU into one picture and
// copied, and a batch that comes back unchanged frame after frame (a scoreboard's panel) is
// kept as a picture of its own.
class ShapeCache {
  public:
    explicit ShapeCache(SDL_Renderer* renderer);
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // Draws a batch of triangles (three indices each) on the `width` x `height` screen;
    // false when SDL cannot take the picture, and the caller draws the batch itself.
    bool draw(std::span<const SDL_Vertex> vertices, std::span<const int> indices, int width,
              int height);
    // Where the batch drawn last painted anything, in screen pixels.
    std::span<const SDL_Rect> drawnParts() const { return drawnParts_; }
    // The bytes of the texture that batches not kept are painted through.
    std::size_t scratchBytes() const {
        return static_cast<std::size_t>(scratchWidth_) * scratchHeight_ * 4;
    }

    // What tells batches apart: two 64-bit sums of their bytes, and their sizes.
    struct Fingerprint {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        std::size_t vertices = 0;
        std::size_t indices = 0;
        bool operator==(const Fingerprint&) const = default;
    };

  private:
    struct Entry {
        Fingerprint key;
        SDL_Texture* texture = nullptr;  // the painted sheet
        std::vector<SDL_Rect> parts;
        std::vector<SDL_Point> places;
        std::uint64_t used = 0;
    };

    Entry* find(const Fingerprint& key);
    bool add(const Fingerprint& key, const PaintedMesh& painted);
    // Through the scratch texture.
    bool show(const PaintedMesh& painted);
    void copy(const Entry& entry);
    void copyParts(SDL_Texture* texture, const std::vector<SDL_Rect>& parts,
                   const std::vector<SDL_Point>& places);

    SDL_Renderer* renderer_;
    Uint32 format_;
    std::vector<Entry> entries_;
    // Keys of the batches drawn lately without the cache.
    std::vector<Fingerprint> seen_;
    std::vector<SDL_Rect> drawnParts_;
    // Reused by each batch painted, so a batch that changes every frame allocates nothing.
    PaintedMesh painted_;
    MeshScratch meshScratch_;
    SDL_Texture* scratch_ = nullptr;
    std::vector<SDL_Point> scratchPlaces_;
    int scratchWidth_ = 0;
    int scratchHeight_ = 0;
    std::uint64_t clock_ = 0;
};

}  // namespace platform
