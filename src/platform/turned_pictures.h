#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/budgeted_cache.h"
#include "platform/owned_texture.h"
#include "platform/picture_copy.h"

namespace platform {

// Turned or mirrored pictures that come back at the same turn and size (a player running
// one way), drawn from a picture turned once. SDL's software renderer turns a picture
// through scratch surfaces of its own every time it is drawn, which costs many times a
// plain copy. The turned pictures kept stay within a megabyte, never putting out one drawn in
// the current frame: past that a new turn is drawn by the caller.
class TurnedPictures {
  public:
    // Enough for each frame of both players running and the shuttle's turns in a rally, as
    // only the visible part of a turn is kept.
    static constexpr std::size_t kBudgetBytes = std::size_t{1} << 20;

    explicit TurnedPictures(SDL_Renderer* renderer);
    ~TurnedPictures();
    TurnedPictures(const TurnedPictures&) = delete;
    TurnedPictures& operator=(const TurnedPictures&) = delete;

    // Draws a blended, turned or mirrored copy from a kept turned picture, turning it in when
    // the same turn came just before; false when the caller draws it itself.
    bool draw(const PictureCopy& copy);
    // The bytes of the turned pictures kept, and how many turns were made so far.
    std::size_t keptBytes() const { return kept_.used(); }
    std::size_t turnsMade() const { return turnsMade_; }
    // Turns drawn before this may make room for others.
    void nextFrame() { kept_.nextFrame(); }

  private:
    struct Turned {
        OwnedTexture texture;      // null when nothing of the turn shows
        SDL_Rect box{0, 0, 0, 0};  // from the whole pixel of the copy's top left corner
    };
    struct TurnHash {
        std::size_t operator()(const PictureCopy& turn) const;
    };
    // Each turn under its copy with its place, colour and strength left out.
    using Kept = BudgetedCache<PictureCopy, Turned, TurnHash>;

    // Turns a picture into the top left `box.w` x `box.h` of the scratch texture, with
    // `box` from the whole pixel of the copy's corner.
    bool turnInScratch(const PictureCopy& turn, const SDL_Rect& box);
    Kept::Entry* add(const PictureCopy& turn);

    SDL_Renderer* renderer_;
    Kept kept_{kBudgetBytes};
    std::vector<PictureCopy> seen_;
    SDL_Texture* scratch_ = nullptr;
    int scratchWidth_ = 0;
    int scratchHeight_ = 0;
    std::size_t turnsMade_ = 0;
};

}  // namespace platform
