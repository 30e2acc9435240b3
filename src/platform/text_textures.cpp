/*
 * Gives out textures of rendered text lines, rendering on a cache miss. The key is looked up
 * first; on a miss the font is set to the face's size, the line is rendered and entered with its
 * byte size, and the cache is then trimmed.
 */
#include "platform/text_textures.h"

#include "platform/font_book.h"
#include "platform/texture_format.h"

namespace platform {

// The zero byte marks where the font name ends, and the colour always takes three bytes, so the
// parts cannot run together. Alpha is left out because render draws at full alpha whatever the
// caller passes.
std::string textKey(std::string_view fontName, SDL_Color colour, std::string_view line) {
    std::string key;
    key.reserve(fontName.size() + 4 + line.size());
    key.append(fontName).append(1, '\0');
    key.append(
        {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)});
    key.append(line);
    return key;
}

TextTextures::TextTextures(SDL_Renderer* renderer, std::size_t capacity, std::size_t budget)
    : renderer_(renderer), lines_(budget, capacity == 0 ? 1 : capacity) {}

SDL_Texture* TextTextures::get(FontBook& fonts, std::string_view fontName, const std::string& line,
                               SDL_Color colour) {
    FontBook::Face* face = fonts.face(fontName);
    return face ? get(fonts, *face, fontName, line, colour) : nullptr;
}

SDL_Texture* TextTextures::get(FontBook& fonts, FontBook::Face& face, std::string_view fontName,
                               const std::string& line, SDL_Color colour) {
    if (line.empty()) return nullptr;
    std::string key = textKey(fontName, colour, line);
    // An entry may hold a null texture from a failed rendering, which is returned without another
    // try.
    if (auto* kept = lines_.draw(key)) return kept->value.get();
    // Asked for only now: the font book's font is shared between sizes.
    TTF_Font* font = fonts.sized(face);
    OwnedTexture texture = font ? render(font, line, colour) : nullptr;
    std::size_t bytes = 0;
    int w = 0;
    int h = 0;
    // A failed rendering is entered at 0 bytes, so it takes nothing from the byte budget.
    if (texture && SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h) == 0) {
        bytes = textureBytes(w, h);
    }
    // Read before the move empties the owner. The cache owns the texture from here on, so callers
    // must not destroy it.
    SDL_Texture* drawn = texture.get();
    lines_.add(std::move(key), std::move(texture), bytes);
    lines_.makeRoom();
    return drawn;
}

OwnedTexture TextTextures::render(TTF_Font* font, const std::string& line, SDL_Color colour) {
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
    if (!rendered) return nullptr;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, textureFormat(renderer_), 0);
    SDL_FreeSurface(rendered);
    if (!surface) return nullptr;
    // Created with the surface's own format and size, so its pixels can be uploaded as they are.
    OwnedTexture texture(SDL_CreateTexture(renderer_, surface->format->format,
                                           SDL_TEXTUREACCESS_STATIC, surface->w, surface->h));
    if (texture &&
        SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch) != 0) {
        // A texture that could not be filled is dropped, so its undefined contents are never
        // drawn.
        texture.reset();
    }
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace platform
