#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

struct TextureDestroyer {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

// A texture that goes with its holder.
using OwnedTexture = std::unique_ptr<SDL_Texture, TextureDestroyer>;

}  // namespace platform
