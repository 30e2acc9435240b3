#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string_view>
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
    // Puts out again a texture brought back only to be painted into the kept picture, before
    // the next is brought back; false when its owner keeps the texture.
    using PutBack = std::function<bool(const PictureCopy&)>;
    void putBackWith(PutBack putBack) { putBack_ = std::move(putBack); }
    // Draws a gathered copy that came without its texture onto the current target without
    // bringing the texture back; false, nothing drawn, when it cannot.
    using DrawLent = std::function<bool(const PictureCopy&)>;
    void drawLentWith(DrawLent drawLent) { drawLent_ = std::move(drawLent); }
    // Whether the kept picture holds `copy` as the next to be gathered, texture apart: it can
    // be gathered without one.
    bool keptNext(const PictureCopy& copy) const;
    // A picture not painted yet is about to be the first drawn this frame: when the kept
    // picture does not start with it, the screen shows something else from now on and the
    // kept picture goes before that picture's texture is made, so the two are not held at once.
    void comingFirst(std::string_view name, int frame);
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
    void forget() {
        onScreen_ = false;
        overKept_ = false;
    }

    // A picture drawn one by one over the kept picture that the kept picture already holds
    // in its place: nothing to draw.
    bool holds(const PictureCopy& copy);
    // Something is about to be drawn over `r`: a picture held in the kept picture and not
    // come yet this frame goes out of it first, as it would lie above.
    void comingOver(const SDL_FRect& r);
    // A picture drawn one by one; `plain` when drawn as `issue` draws it, so the kept
    // picture can take it; true when it did (the screen holds the kept picture there).
    bool drawnLoose(const PictureCopy& copy, bool plain);
    // The frame is done: held pictures that did not come go out.
    void finish();

  private:
    bool keep(std::size_t count);
    // Whether the copy has its texture, fetched if need be.
    bool ready(PictureCopy& copy);
    // Draws a copy whose texture is out without it where `whole` pixels land as drawn.
    bool drawnLent(const PictureCopy& copy, bool whole) const;
    void copyBack();

    void markTiles(int left, int top, int right, int bottom);
    void clearTiles();
    bool anyMarked(const SDL_Rect& area) const;
    // Takes a loose picture into the kept picture when it came the frame before too and
    // nothing lies under it this frame.
    bool fold(const PictureCopy& copy);
    void unfold(std::size_t i);
    // The kept picture's pixels no longer known: it is drawn anew before it serves.
    void forgetKept();
    // Before another kept picture: nothing of the old one's frame stays.
    void letKeptGo();
    void dropHeld();

    // A picture drawn later in the frame, held in the kept picture with the pixels it covers
    // so it can go out again.
    struct Held {
        PictureCopy copy;
        SDL_Rect area;
        SDL_Texture* under = nullptr;
        bool came = false;
    };
    std::vector<Held> held_;
    std::size_t heldBytes_ = 0;
    // Pictures drawn one by one this frame and the frame before.
    std::vector<PictureCopy> loose_;
    std::vector<PictureCopy> lastLoose_;
    // Whether the screen holds the kept picture under this frame's loose drawing.
    bool overKept_ = false;
    bool finished_ = true;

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
    PutBack putBack_;
    DrawLent drawLent_;

    SDL_Renderer* renderer_;
    SDL_Texture* kept_ = nullptr;
    std::vector<PictureCopy> inKept_;
    std::vector<PictureCopy> gathered_;
    std::vector<PictureCopy> lastGathered_;
};

}  // namespace platform
