#pragma once

#include <SDL.h>

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets.h"

namespace platform {

// Every picture of the assets painted once, frame by frame, into textures of one renderer.
// A frame is painted the first time it is drawn, or earlier by `warmUp` in a frame's spare
// time, so the game starts without painting pictures it does not show yet.
class PictureTextures {
  public:
    struct Entry {
        runtime::PictureInfo info;
        const runtime::Picture* source = nullptr;
        // A cache filled on use: a frame not painted yet, or whose upload failed, is null.
        mutable std::vector<SDL_Texture*> frames;
        mutable std::vector<bool> painted;
        mutable std::vector<bool> opaque;  // every pixel of the painted frame is
    };

    PictureTextures(SDL_Renderer* renderer, const runtime::Assets& assets,
                    runtime::TextPainter& text);
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    const Entry* find(std::string_view name) const;
    // The texture of a real frame counter: its whole part wrapped into [0, frames), and
    // in `opaque`, when given, whether none of its pixels lets anything through.
    SDL_Texture* frame(const Entry& entry, double frame, bool* opaque = nullptr) const;
    // Paints frames that have not been drawn yet for about `budget`; false once every frame
    // is painted.
    bool warmUp(std::chrono::microseconds budget);

  private:
    SDL_Texture* paint(const Entry& entry, int frame) const;

    SDL_Renderer* renderer_;
    runtime::TextPainter& text_;
    std::map<std::string, Entry, std::less<>> entries_;
    // Where warmUp goes on: the next picture and frame to look at.
    std::string nextPicture_;
    int nextFrame_ = 0;
    bool warm_ = false;
};

// A frame counter's whole part wrapped into [0, frames); 0 for a counter that is not finite.
int wrapFrame(double frame, int frames);

}  // namespace platform
