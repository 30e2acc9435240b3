#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/picture_copy.h"

namespace platform {

// Turned or mirrored pictures that come back at the same turn and size (a player running
// one way), drawn from a picture turned once. SDL's software renderer turns a picture
// through scratch surfaces of its own every time it is drawn, which costs many times a
// plain copy.
class TurnedPictures {
  public:
    explicit TurnedPictures(SDL_Renderer* renderer);
    ~TurnedPictures();
    TurnedPictures(const TurnedPictures&) = delete;
    TurnedPictures& operator=(const TurnedPictures&) = delete;

    // Draws a blended, turned or mirrored copy from a kept turned picture, turning it in when
    // the same turn came just before; false when the caller draws it itself.
    bool draw(const PictureCopy& copy);

  private:
    struct Entry {
        PictureCopy turn;  // its place, colour and strength left out
        SDL_Texture* texture = nullptr;
        SDL_Rect box{0, 0, 0, 0};  // from the whole pixel of the copy's top left corner
        std::uint64_t used = 0;
    };

    Entry* find(const PictureCopy& turn);
    Entry* add(const PictureCopy& turn);

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
    std::vector<PictureCopy> seen_;
    std::uint64_t clock_ = 0;
};

}  // namespace platform
