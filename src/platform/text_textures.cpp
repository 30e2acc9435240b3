#include "platform/text_textures.h"

namespace platform {

TextTextures::TextTextures(SDL_Renderer* renderer, std::size_t capacity)
    : renderer_(renderer), capacity_(capacity == 0 ? 1 : capacity) {}

TextTextures::~TextTextures() {
    for (Entry& e : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
}

SDL_Texture* TextTextures::get(TTF_Font* font, std::string_view fontName, const std::string& line) {
    if (!font || line.empty()) return nullptr;
    std::string key;
    key.reserve(fontName.size() + 1 + line.size());
    key.append(fontName).append(1, '\0').append(line);
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->texture;
    }
    SDL_Texture* texture = render(font, line);
    entries_.push_front({key, texture});
    index_.emplace(std::move(key), entries_.begin());
    if (entries_.size() > capacity_) {
        Entry& oldest = entries_.back();
        if (oldest.texture) SDL_DestroyTexture(oldest.texture);
        index_.erase(oldest.key);
        entries_.pop_back();
    }
    return texture;
}

SDL_Texture* TextTextures::render(TTF_Font* font, const std::string& line) {
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace platform
