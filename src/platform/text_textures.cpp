/*
 * Keeps rendered lines in a list ordered by last use, with a hash index from key to list node. get
 * moves a hit to the front or renders a miss there, then putOutOldest trims from the back; the
 * list, the index and bytes_ have to change together. The index can hold iterators because moving
 * or removing list nodes leaves those of the others valid.
 */
#include "platform/text_textures.h"

#include "platform/texture_format.h"

namespace platform {

std::string textKey(std::string_view fontName, SDL_Color colour, std::string_view line) {
    std::string key;
    key.reserve(fontName.size() + 4 + line.size());
    // The zero byte parts the font name from the colour bytes. Alpha is left out, as render always
    // uses 255.
    key.append(fontName).append(1, '\0');
    key.append(
        {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)});
    key.append(line);
    return key;
}

// Room for at least one entry, since the line get has just added must outlast the trimming.
TextTextures::TextTextures(SDL_Renderer* renderer, std::size_t capacity, std::size_t budget)
    : renderer_(renderer), capacity_(capacity == 0 ? 1 : capacity), budget_(budget) {}

TextTextures::~TextTextures() {
    for (Entry& e : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
}

SDL_Texture* TextTextures::get(TTF_Font* font, std::string_view fontName, const std::string& line,
                               SDL_Color colour) {
    if (!font || line.empty()) return nullptr;
    std::string key = textKey(fontName, colour, line);
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        it->second->frame = frame_;
        return it->second->texture;
    }
    SDL_Texture* texture = render(font, line, colour);
    std::size_t bytes = 0;
    int w = 0;
    int h = 0;
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0) {
        bytes = textureBytes(w, h);
    }
    // A failed rendering is kept as well, as null with 0 bytes, so it is not tried again while its
    // entry lasts.
    entries_.push_front({key, texture, bytes, frame_});
    index_.emplace(std::move(key), entries_.begin());
    bytes_ += bytes;
    // The count limit puts out even lines of this frame; the byte limit stops at the first of
    // them, as those ahead were used later still.
    while (entries_.size() > capacity_ ||
           (bytes_ > budget_ && entries_.size() > 1 && entries_.back().frame != frame_)) {
        putOutOldest();
    }
    return texture;
}

void TextTextures::putOutOldest() {
    Entry& oldest = entries_.back();
    if (oldest.texture) SDL_DestroyTexture(oldest.texture);
    bytes_ -= oldest.bytes;
    // The key lives in the entry, so the index is cleared before the entry goes.
    index_.erase(oldest.key);
    entries_.pop_back();
}

SDL_Texture* TextTextures::render(TTF_Font* font, const std::string& line, SDL_Color colour) {
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
    if (!rendered) return nullptr;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, textureFormat(renderer_), 0);
    SDL_FreeSurface(rendered);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, surface->format->format,
                                             SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace platform
