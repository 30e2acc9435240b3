#pragma once

#include <SDL.h>

#include <vector>

#include "platform/picture_copy.h"

namespace platform {

// The opaque picture that covers the screen at the start of a frame and the pictures drawn
// straight over it, kept as one picture while they come back the same frame after frame: a
// venue's floor and court lines cost one copy, not a copy and a full-screen blend (or a
// tinted floor's slow tinting).
class Backdrop {
  public:
    explicit Backdrop(SDL_Renderer* renderer);
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Whether pictures are being gathered: the first covers the screen.
    bool gathering() const { return !gathered_.empty(); }
    void gather(PictureCopy copy) { gathered_.push_back(std::move(copy)); }
    // Draws what was gathered: from the kept picture as far as it is the same, the rest one
    // by one.
    void draw();
    // Forgets what was gathered without drawing it.
    void drop() { gathered_.clear(); }

  private:
    bool keep(std::size_t count);

    SDL_Renderer* renderer_;
    SDL_Texture* kept_ = nullptr;
    std::vector<PictureCopy> inKept_;
    std::vector<PictureCopy> gathered_;
    std::vector<PictureCopy> lastGathered_;
};

}  // namespace platform
