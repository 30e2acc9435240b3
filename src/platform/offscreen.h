#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl_canvas.h"

namespace platform {

class FontBook;

// The logical screen drawn into memory with SDL's software renderer and saved as PNG.
// Needs no display, so it works under SDL_VIDEODRIVER=dummy.
class Offscreen {
  public:
    // Null, with the reason in `error`, when the surface cannot be made.
    static std::unique_ptr<Offscreen> create(const runtime::Assets& assets, FontBook& fonts,
                                             std::string& error);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    SdlCanvas& canvas() { return *canvas_; }
    // What has been drawn so far, as RGBA bytes.
    SDL_Surface* surface();
    bool savePng(const std::string& path, std::string& error);

  private:
    Offscreen() = default;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace platform
