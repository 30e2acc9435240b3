/*
 * Keeps a screen in memory as a chain: a surface, a software renderer drawing into it, and a
 * canvas drawing through that renderer. Each needs the one before, so they are made in this order
 * and released in reverse. Pixels are read through surface, which flushes first.
 */
#include "platform/offscreen.h"

#include "platform/png_file.h"
#include "runtime/world.h"

namespace platform {

std::unique_ptr<Offscreen> Offscreen::create(const runtime::Assets& assets, FontBook& fonts,
                                             std::string& error) {
    std::unique_ptr<Offscreen> o(new Offscreen());
    o->surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(runtime::kScreenWidth),
                                                 static_cast<int>(runtime::kScreenHeight), 32,
                                                 SDL_PIXELFORMAT_RGBA32);
    if (!o->surface_) {
        error = std::string("cannot make an off-screen surface: ") + SDL_GetError();
        return nullptr;
    }
    o->renderer_ = SDL_CreateSoftwareRenderer(o->surface_);
    // Returning here destroys `o`, whose destructor frees the surface already made.
    if (!o->renderer_) {
        error = std::string("cannot draw off-screen: ") + SDL_GetError();
        return nullptr;
    }
    o->canvas_ = std::make_unique<SdlCanvas>(o->renderer_, assets, fonts);
    return o;
}

Offscreen::~Offscreen() {
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* Offscreen::surface() {
    // The canvas goes first, so that what it hands to the renderer is included in the renderer's
    // own flush. The surface stays owned by this object.
    canvas_->flush();
    SDL_RenderFlush(renderer_);
    return surface_;
}

bool Offscreen::savePng(const std::string& path, std::string& error) {
    return writePng(surface(), path, error);
}

}  // namespace platform
