#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/picture_copy.h"

namespace platform {

// Turned or mirrored pictures that come back at the same turn and size (a player running
// one way), drawn from a picture turned once. SDL's software renderer turns a picture
// through scratch surfaces of its own every time it is drawn, which costs many times a
// plain copy. The turned pictures kept stay within a few megabytes.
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
    std::size_t keptBytes() const { return bytes_; }
    std::size_t turnsMade() const { return turnsMade_; }

  private:
    struct Entry {
        PictureCopy turn;                // its place, colour and strength left out
        SDL_Texture* texture = nullptr;  // null when nothing of the turn shows
        SDL_Rect box{0, 0, 0, 0};        // from the whole pixel of the copy's top left corner
        std::uint64_t used = 0;
    };

    // Turns a picture into the top left `box.w` x `box.h` of the scratch texture, with
    // `box` from the whole pixel of the copy's corner.
    bool turnInScratch(const PictureCopy& turn, const SDL_Rect& box);
    Entry* find(const PictureCopy& turn);
    Entry* add(const PictureCopy& turn);

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
    std::vector<PictureCopy> seen_;
    SDL_Texture* scratch_ = nullptr;
    int scratchWidth_ = 0;
    int scratchHeight_ = 0;
    std::size_t bytes_ = 0;  // of the kept textures' pixels
    std::size_t turnsMade_ = 0;
    std::uint64_t clock_ = 0;
};

}  // namespace platform
