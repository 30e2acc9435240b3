#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// Writes an RGBA32 surface as a PNG file; false, with the reason in `error`, when it cannot.
// Our own few lines on zlib, so the game needs no image library for its screenshots.
bool writePng(SDL_Surface* rgba, const std::string& path, std::string& error);

}  // namespace platform
