#include "platform/texture_format.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr int kBandBytes = 64 * 1024;

}  // namespace

Uint32 textureFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (!window) return SDL_PIXELFORMAT_RGBA32;
    switch (SDL_GetWindowPixelFormat(window)) {
        case SDL_PIXELFORMAT_RGB888:
        case SDL_PIXELFORMAT_ARGB8888:
            return SDL_PIXELFORMAT_ARGB8888;
        default:
            return SDL_PIXELFORMAT_RGBA32;
    }
}

Uint32 screenFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 format =
        window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    return format != SDL_PIXELFORMAT_UNKNOWN ? format : Uint32{SDL_PIXELFORMAT_RGBA32};
}

bool updateFromRgba(SDL_Texture* texture, const SDL_Rect* area, const std::uint8_t* rgba, int width,
                    int height, int pitch, Uint32 format) {
    if (format == SDL_PIXELFORMAT_RGBA32) {
        return SDL_UpdateTexture(texture, area, rgba, pitch) == 0;
    }
    // Turned a band of rows at a time: a buffer for the whole of a big picture would be fresh
    // memory, each page of it faulted in, while a small one is reused warm from the cache.
    const SDL_Rect whole = area ? *area : SDL_Rect{0, 0, width, height};
    const int rows = std::clamp(kBandBytes / std::max(1, width * 4), 1, std::max(1, height));
    std::vector<std::uint8_t> band(static_cast<std::size_t>(width) * rows * 4);
    for (int top = 0; top < height; top += rows) {
        const int h = std::min(rows, height - top);
        if (SDL_ConvertPixels(width, h, SDL_PIXELFORMAT_RGBA32,
                              rgba + static_cast<std::ptrdiff_t>(top) * pitch, pitch, format,
                              band.data(), width * 4) != 0) {
            return false;
        }
        const SDL_Rect part{whole.x, whole.y + top, width, h};
        if (SDL_UpdateTexture(texture, &part, band.data(), width * 4) != 0) return false;
    }
    return true;
}

}  // namespace platform
