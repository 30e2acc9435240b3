/*
 * Keeps stretched copies of textures that are drawn again and again at one size, so later draws
 * are plain unscaled copies. `draw` returns false when it has drawn nothing, and the caller must
 * then draw the picture itself. A size is only noted in `seen_` the first time; the second time
 * `stretch` makes the copy, and the least recently used copies make room for it within
 * `kBudgetBytes`.
 */
#include "platform/scaled_copies.h"

#include <algorithm>

#include "platform/texture_format.h"
#include "runtime/world.h"

namespace platform {
namespace {

// How many sizes drawn once are remembered; past that the one noted first is forgotten.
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

ScaledCopies::~ScaledCopies() {
    for (Entry& e : entries_) SDL_DestroyTexture(e.texture);
}

bool ScaledCopies::draw(SDL_Texture* texture, std::string_view what, int frame,
                        const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode blend) {
    // The renderer cuts a copy's place and size down to whole pixels. A copy cut by the
    // screen's edge is stretched from a cut source, which a kept copy cannot give.
    const SDL_Rect place{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                         static_cast<int>(dst.h)};
    // The place is tested on `dst`, since -0.5 is cut to 0 and would pass in `place`. One copy may
    // take at most a quarter of the budget, so a single large picture cannot push out all the
    // others.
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
    // Only linear scaling that really changes the size is worth keeping; a texture already of the
    // wanted size goes back to the caller.
    if (SDL_QueryTexture(texture, &format, nullptr, &w, &h) != 0 ||
        SDL_GetTextureScaleMode(texture, &mode) != 0 || mode != SDL_ScaleModeLinear ||
        (w == place.w && h == place.h) || !straight(renderer_)) {
        return false;
    }
    ++clock_;
    // Position and tint are not part of the key, so one copy serves them all, and widths of 120.1
    // and 120.7 share the copy for 120. Nor is the texture: `what` and `frame` must always stand
    // for the same pixels.
    Key key{std::string(what), frame, place.w, place.h};
    auto e = std::find_if(entries_.begin(), entries_.end(),
                          [&](const Entry& x) { return x.key == key; });
    if (e == entries_.end()) {
        auto seen = std::find(seen_.begin(), seen_.end(), key);
        // A picture whose size changes with every draw gets no further than this, and so costs no
        // stretching and no memory.
        if (seen == seen_.end()) {
            if (seen_.size() >= kMostSeen) seen_.erase(seen_.begin());
            seen_.push_back(std::move(key));
            return false;
        }
        seen_.erase(seen);
        SDL_Texture* stretched = stretch(texture, format, place.w, place.h);
        if (!stretched) return false;
        const std::size_t size = textureBytes(place.w, place.h);
        while (!entries_.empty() && bytes_ + size > kBudgetBytes) {
            auto oldest =
                std::min_element(entries_.begin(), entries_.end(),
                                 [](const Entry& p, const Entry& q) { return p.used < q.used; });
            int ow = 0;
            int oh = 0;
            SDL_QueryTexture(oldest->texture, nullptr, nullptr, &ow, &oh);
            // Counted from the texture's own size, the same sum that was added when the copy was
            // made.
            bytes_ -= textureBytes(ow, oh);
            SDL_DestroyTexture(oldest->texture);
            entries_.erase(oldest);
        }
        bytes_ += size;
        entries_.push_back({std::move(key), stretched, 0});
        // Adding to the vector may move its entries, so the iterator is taken anew.
        e = entries_.end() - 1;
    }
    e->used = clock_;
    // Set on each draw, because the copy may last have been drawn with another tint or blend mode.
    SDL_SetTextureColorMod(e->texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(e->texture, mod.a);
    SDL_SetTextureBlendMode(e->texture, blend);
    SDL_RenderCopy(renderer_, e->texture, nullptr, &place);
    return true;
}

// Returns a texture the caller must destroy, or null. The source's blend mode and tint and the
// renderer's target are borrowed for the stretch and put back afterwards.
SDL_Texture* ScaledCopies::stretch(SDL_Texture* texture, Uint32 format, int w, int h) {
    SDL_Texture* out = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!out) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, out) != 0) {
        SDL_DestroyTexture(out);
        return nullptr;
    }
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
    // With blending off this overwrites every pixel, alpha included, so the new target needs no
    // clearing first.
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetRenderTarget(renderer_, target);
    return out;
}

}  // namespace platform
