#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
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

    // Brings back the texture of a gathered copy that came without one (its owner put it out
    // while the kept picture holds its pixels); null when it cannot.
    using Fetch = std::function<SDL_Texture*(const PictureCopy&)>;
    void fetchWith(Fetch fetch) { fetch_ = std::move(fetch); }
    // Whether the kept picture holds `copy` as the next to be gathered, texture apart: it can
    // be gathered without one.
    bool keptNext(const PictureCopy& copy) const;
    // The copies of the kept picture once after it is made anew; null otherwise.
    const std::vector<PictureCopy>* takeNewlyKept();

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
    void drawnOver(const SDL_Rect& r);
    // The screen no longer holds the last frame (its surface was made anew).
    void forget() { onScreen_ = false; }

  private:
    bool keep(std::size_t count);
    // Whether the copy has its texture, fetched if need be.
    bool ready(PictureCopy& copy);
    void copyBack();

    void markTiles(int left, int top, int right, int bottom);
    void clearTiles();

    // Whether the screen holds the kept picture but for the tiles drawn over.
    bool onScreen_ = false;
    bool drawnThisFrame_ = false;
    // The screen in square tiles, those drawn over since the kept picture was last whole
    // marked: far-apart drawings do not bring back the space between them, and no pixel is
    // copied twice.
    std::vector<std::uint8_t> drawnOver_;
    bool anyDrawnOver_ = false;
    bool newlyKept_ = false;
    Fetch fetch_;

    SDL_Renderer* renderer_;
    SDL_Texture* kept_ = nullptr;
    std::vector<PictureCopy> inKept_;
    std::vector<PictureCopy> gathered_;
    std::vector<PictureCopy> lastGathered_;
};

}  // namespace platform
