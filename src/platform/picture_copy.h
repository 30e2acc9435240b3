#pragma once

#include <SDL.h>

#include <string_view>

namespace platform {

// One picture frame as the canvas hands it to SDL: where, how turned and coloured.
struct PictureCopy {
    SDL_Texture* texture = nullptr;
    std::string_view name;  // the picture table's own, alive as long as the canvas
    int frame = 0;
    SDL_FRect dst{0, 0, 0, 0};
    SDL_FPoint center{0, 0};
    double angle = 0;  // clockwise, as SDL turns
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color mod{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;

    bool operator==(const PictureCopy& o) const;
};

void issue(SDL_Renderer* renderer, const PictureCopy& copy);
// The box the copy can touch on the screen, turned or not.
SDL_FRect bounds(const PictureCopy& copy);

}  // namespace platform
