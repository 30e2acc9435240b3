#include "platform/texture_format.h"

#include <vector>

namespace platform {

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
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, format, pixels.data(),
                          width * 4) != 0) {
        return false;
    }
    return SDL_UpdateTexture(texture, area, pixels.data(), width * 4) == 0;
}

}  // namespace platform
