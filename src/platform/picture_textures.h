#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets.h"

namespace platform {

// Every picture of the assets painted once, frame by frame, into textures of one renderer.
class PictureTextures {
  public:
    struct Entry {
        runtime::PictureInfo info;
        std::vector<SDL_Texture*> frames;  // a frame whose upload failed is null
    };

    PictureTextures(SDL_Renderer* renderer, const runtime::Assets& assets,
                    runtime::TextPainter& text);
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    const Entry* find(std::string_view name) const;
    // The texture of a real frame counter: its whole part wrapped into [0, frames).
    SDL_Texture* frame(const Entry& entry, double frame) const;

  private:
    std::map<std::string, Entry, std::less<>> entries_;
};

// A frame counter's whole part wrapped into [0, frames); 0 for a counter that is not finite.
int wrapFrame(double frame, int frames);

}  // namespace platform
