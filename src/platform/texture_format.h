#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace platform {

// The pixel format for see-through textures of a renderer: one whose colours sit where the
// screen's do, since SDL's software renderer blends between such formats quickly and between
// any others pixel by pixel through a general path several times slower.
Uint32 textureFormat(SDL_Renderer* renderer);

// The screen's own pixel format, for opaque pictures copied onto it as memory is copied.
Uint32 screenFormat(SDL_Renderer* renderer);

// The memory a `width` x `height` texture takes: four bytes a pixel in either format.
inline std::size_t textureBytes(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// Fills `area` of a texture (all of it when null) from RGBA bytes, `width` x `height` with
// `pitch` bytes from one row to the next, turned into the texture's `format` on the way.
bool updateFromRgba(SDL_Texture* texture, const SDL_Rect* area, const std::uint8_t* rgba, int width,
                    int height, int pitch, Uint32 format);

}  // namespace platform
