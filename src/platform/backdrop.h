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
    // Forgets what was gathered without drawing it, at the start of a frame.
    void drop();
    // A part of the screen drawn over after the kept picture; the next frame copies back
    // only such parts while the screen still holds the rest.
    void drawnOver(const SDL_FRect& r);
    // The screen no longer holds the last frame (its surface was made anew).
    void forget() { onScreen_ = false; }

  private:
    bool keep(std::size_t count);
    void copyBack();

    // Whether the screen holds the kept picture but for `drawnOver_`.
    bool onScreen_ = false;
    bool drawnThisFrame_ = false;
    std::vector<SDL_Rect> drawnOver_;

    SDL_Renderer* renderer_;
    SDL_Texture* kept_ = nullptr;
    std::vector<PictureCopy> inKept_;
    std::vector<PictureCopy> gathered_;
    std::vector<PictureCopy> lastGathered_;
};

}  // namespace platform
