#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/budgeted_cache.h"
#include "platform/font_book.h"
#include "platform/owned_texture.h"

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

    // At most `capacity` lines, this frame's too.
    explicit TextTextures(SDL_Renderer* renderer, std::size_t capacity = 256,
                          std::size_t budget = kBudgetBytes);
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Null for an empty line or a failed rendering. `face` is the book's face of `fontName`.
    SDL_Texture* get(FontBook& fonts, FontBook::Face& face, std::string_view fontName,
                     const std::string& line, SDL_Color colour = {255, 255, 255, 255});
    // The same with the face looked up by name; null when no face has it.
    SDL_Texture* get(FontBook& fonts, std::string_view fontName, const std::string& line,
                     SDL_Color colour = {255, 255, 255, 255});
    std::size_t size() const { return lines_.size(); }
    std::size_t bytes() const { return lines_.used(); }
    // Lines drawn before this are no longer kept from the budget.
    void nextFrame() { lines_.nextFrame(); }

  private:
    OwnedTexture render(TTF_Font* font, const std::string& line, SDL_Color colour);

    SDL_Renderer* renderer_;
    // A failed rendering is kept too, as a null texture, so it is not tried every frame.
    BudgetedCache<std::string, OwnedTexture> lines_;
};

}  // namespace platform
