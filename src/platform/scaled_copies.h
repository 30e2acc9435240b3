#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/budgeted_cache.h"
#include "platform/owned_texture.h"

namespace platform {

// Pictures and lines of text drawn at the same size frame after frame but not at their own
// (a scoreboard's flags and labels), kept stretched to that size. SDL's software renderer
// stretches a blended or tinted copy into a scratch surface of its own at every draw; kept
// stretched the same way once, the copy gives the same pixels as a plain one. Past the budget a
// new stretch is drawn by the caller rather than put out one drawn in the current frame.
class ScaledCopies {
  public:
    static constexpr std::size_t kBudgetBytes = std::size_t{512} << 10;

    explicit ScaledCopies(SDL_Renderer* renderer);
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // Draws all of `texture`, which shows `what` (its frame `frame`), stretched to `dst` and
    // tinted by `mod`, from a copy stretched before, stretching it when the same size came
    // just before; false when the caller draws it itself.
    bool draw(SDL_Texture* texture, std::string_view what, int frame, const SDL_FRect& dst,
              SDL_Color mod, SDL_BlendMode blend);
    std::size_t keptBytes() const { return kept_.used(); }
    // Copies drawn before this may make room for others.
    void nextFrame() { kept_.nextFrame(); }

  private:
    struct Key {
        std::string what;
        int frame = 0;
        int w = 0;
        int h = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    OwnedTexture stretch(SDL_Texture* texture, Uint32 format, int w, int h);

    SDL_Renderer* renderer_;
    BudgetedCache<Key, OwnedTexture, KeyHash> kept_{kBudgetBytes};
    std::vector<Key> seen_;
};

}  // namespace platform
