#include "platform/backdrop.h"

#include <algorithm>

#include "runtime/world.h"

namespace platform {
namespace {

std::size_t sameStart(const std::vector<PictureCopy>& a, const std::vector<PictureCopy>& b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<std::size_t>(ia - a.begin());
}

// Copied without a change of format, the kept picture costs what a copy of memory costs.
Uint32 screenFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 format =
        window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    return format != SDL_PIXELFORMAT_UNKNOWN ? format : Uint32{SDL_PIXELFORMAT_RGBA32};
}

}  // namespace

Backdrop::Backdrop(SDL_Renderer* renderer) : renderer_(renderer) {}

Backdrop::~Backdrop() {
    if (kept_) SDL_DestroyTexture(kept_);
}

void Backdrop::draw() {
    std::size_t from = 0;
    if (kept_ && !inKept_.empty() && sameStart(gathered_, inKept_) == inKept_.size()) {
        from = inKept_.size();
    } else if (const std::size_t same = sameStart(gathered_, lastGathered_); same >= 2) {
        // Kept once the same pictures came twice: what changes every frame stays out.
        if (keep(same)) from = same;
    }
    if (from > 0) SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
    for (std::size_t i = from; i < gathered_.size(); ++i) issue(renderer_, gathered_[i]);
    lastGathered_ = std::move(gathered_);
    gathered_.clear();
}

bool Backdrop::keep(std::size_t count) {
    inKept_.clear();
    if (!kept_) {
        kept_ = SDL_CreateTexture(renderer_, screenFormat(renderer_), SDL_TEXTUREACCESS_TARGET,
                                  static_cast<int>(runtime::kScreenWidth),
                                  static_cast<int>(runtime::kScreenHeight));
        if (!kept_) return false;
        SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, kept_) != 0) return false;
    for (std::size_t i = 0; i < count; ++i) issue(renderer_, gathered_[i]);
    SDL_SetRenderTarget(renderer_, target);
    inKept_.assign(gathered_.begin(), gathered_.begin() + static_cast<std::ptrdiff_t>(count));
    return true;
}

}  // namespace platform
