#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Shapes that come back unchanged frame after frame (a scoreboard's panel) drawn from a
// picture of their own. SDL's software renderer blends every triangle through a scratch
// surface the size of the triangle's bounds, so the long thin triangles of a filled shape
// cost many times its area, every frame.
class ShapeCache {
  public:
    explicit ShapeCache(SDL_Renderer* renderer);
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // Draws a batch of triangles (three indices each) on the `width` x `height` screen from
    // the cache, painting it in when the same batch came just before; false for a batch seen
    // for the first time, which the caller draws.
    bool draw(std::span<const SDL_Vertex> vertices, std::span<const int> indices, int width,
              int height);

  private:
    struct Entry {
        std::uint64_t key = 0;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        SDL_Texture* texture = nullptr;
        SDL_Rect bounds{0, 0, 0, 0};
        std::vector<SDL_Rect> parts;
        std::uint64_t used = 0;
    };

    Entry* find(std::uint64_t key, std::span<const SDL_Vertex> vertices,
                std::span<const int> indices);
    bool add(std::uint64_t key, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
             int width, int height);
    void copy(const Entry& entry);

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
    // Keys of the batches drawn lately without the cache.
    std::vector<std::uint64_t> seen_;
    std::uint64_t clock_ = 0;
};

}  // namespace platform
