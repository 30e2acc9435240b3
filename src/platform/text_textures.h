#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// Recently drawn lines of text as textures, so a text drawn every frame is rendered once.
// Each line is rendered in its colour and in the screen's colour layout: SDL's software
// renderer blends such a texture through its fast path, and a tinted one pixel by pixel
// through a general path several times slower.
class TextTextures {
  public:
    explicit TextTextures(SDL_Renderer* renderer, std::size_t capacity = 256);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Null for an empty line or a failed rendering.
    SDL_Texture* get(TTF_Font* font, std::string_view fontName, const std::string& line,
                     SDL_Color colour = {255, 255, 255, 255});
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::string key;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* render(TTF_Font* font, const std::string& line, SDL_Color colour);

    SDL_Renderer* renderer_;
    std::size_t capacity_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace platform
