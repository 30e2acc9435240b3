#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// What tells a rendered line apart: its font, its colour and its words.
std::string textKey(std::string_view fontName, SDL_Color colour, std::string_view line);

// Recently drawn lines of text as textures, so a text drawn every frame is rendered once.
// Each line is rendered in its colour and in the screen's colour layout: SDL's software
// renderer blends such a texture through its fast path, and a tinted one pixel by pixel
// through a general path several times slower. Past the byte budget the lines drawn least
// recently go, never one drawn this frame: a screen's texts stay, the last screen's go.
class TextTextures {
  public:
    static constexpr std::size_t kBudgetBytes = std::size_t{256} << 10;

    explicit TextTextures(SDL_Renderer* renderer, std::size_t capacity = 256,
                          std::size_t budget = kBudgetBytes);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Null for an empty line or a failed rendering.
    SDL_Texture* get(TTF_Font* font, std::string_view fontName, const std::string& line,
                     SDL_Color colour = {255, 255, 255, 255});
    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    // Lines drawn before this are no longer kept from the budget.
    void nextFrame() { ++frame_; }

  private:
    struct Entry {
        std::string key;
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        unsigned frame = 0;
    };
    SDL_Texture* render(TTF_Font* font, const std::string& line, SDL_Color colour);
    void putOutOldest();

    SDL_Renderer* renderer_;
    std::size_t capacity_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    unsigned frame_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace platform
