/*
 * Draws stretched pictures from copies already stretched to the asked size, while logical pixels
 * match the screen's. `draw` turns away whatever a kept copy could not reproduce, notes a size on
 * its first request, stretches it on the second, and from then on tints the copy and puts it down
 * one to one. `stretch` borrows the renderer's target and the source texture's tint and blending,
 * and puts them back.
 */
#include "platform/scaled_copies.h"

#include <algorithm>
#include <functional>

#include "platform/texture_format.h"
#include "runtime/world.h"

namespace platform {
namespace {

// How many sizes asked for once may wait for a second request. The oldest is dropped for a new
// one, so a picture whose size changes at each draw fills this list and not the budget.
constexpr std::size_t kMostSeen = 32;

// Whether the renderer puts logical pixels straight on the screen's, unscaled.
bool straight(SDL_Renderer* renderer) {
    float sx = 0;
    float sy = 0;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer, &viewport);
    return sx == 1 && sy == 1 && viewport.x == 0 && viewport.y == 0;
}

}  // namespace

ScaledCopies::ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}

std::size_t ScaledCopies::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<std::string>{}(key.what);
    for (const int part : {key.frame, key.w, key.h}) h = mixHash(h, std::hash<int>{}(part));
    return h;
}

bool ScaledCopies::draw(SDL_Texture* texture, std::string_view what, int frame,
                        const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode blend) {
    // The renderer cuts a copy's place and size down to whole pixels. A copy cut by the
    // screen's edge is stretched from a cut source, which a kept copy cannot give.
    const SDL_Rect place{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                         static_cast<int>(dst.h)};
    // The sign is tested on `dst`, since -0.5 has already become 0 in `place`. One copy may take
    // at most a quarter of the budget, 128 KiB, so that a single big picture cannot crowd out the
    // rest.
    if (!(dst.x >= 0) || !(dst.y >= 0) || place.w <= 0 || place.h <= 0 ||
        place.x + place.w > static_cast<int>(runtime::kScreenWidth) ||
        place.y + place.h > static_cast<int>(runtime::kScreenHeight) ||
        textureBytes(place.w, place.h) > kBudgetBytes / 4) {
        return false;
    }
    Uint32 format = 0;
    int w = 0;
    int h = 0;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_QueryTexture(texture, &format, nullptr, &w, &h) != 0 ||
        SDL_GetTextureScaleMode(texture, &mode) != 0 || mode != SDL_ScaleModeLinear ||
        (w == place.w && h == place.h) || !straight(renderer_)) {
        return false;
    }
    Key key{std::string(what), frame, place.w, place.h};
    auto* e = kept_.draw(key);
    if (!e) {
        auto seen = std::find(seen_.begin(), seen_.end(), key);
        if (seen == seen_.end()) {
            if (seen_.size() >= kMostSeen) seen_.erase(seen_.begin());
            seen_.push_back(std::move(key));
            return false;
        }
        seen_.erase(seen);
        // The key has left `seen_` by now: if stretching fails or there is no room, the next
        // request counts as a first one again. Stretching comes before `makeRoom`, so a failure
        // puts out no other copy.
        OwnedTexture stretched = stretch(texture, format, place.w, place.h);
        if (!stretched) return false;
        const std::size_t size = textureBytes(place.w, place.h);
        if (!kept_.makeRoom(size)) return false;
        e = &kept_.add(std::move(key), std::move(stretched), size);
    }
    SDL_Texture* kept = e->value.get();
    // Set at every draw, because the key holds no tint or blending and one copy serves them all.
    SDL_SetTextureColorMod(kept, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(kept, mod.a);
    SDL_SetTextureBlendMode(kept, blend);
    SDL_RenderCopy(renderer_, kept, nullptr, &place);
    return true;
}

OwnedTexture ScaledCopies::stretch(SDL_Texture* texture, Uint32 format, int w, int h) {
    OwnedTexture out(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!out) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, out.get()) != 0) return nullptr;
    // Untinted and unblended, the stretch is the one the renderer makes before it tints
    // and blends a stretched copy.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetRenderTarget(renderer_, target);
    return out;
}

}  // namespace platform
