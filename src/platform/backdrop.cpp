#include "platform/backdrop.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/texture_format.h"
#include "runtime/world.h"

namespace platform {
namespace {

// The texture apart: a frame put out and painted again comes back in another.
bool samePlace(const PictureCopy& a, const PictureCopy& b) {
    PictureCopy c = a;
    c.texture = b.texture;
    return c == b;
}

std::size_t sameStart(const std::vector<PictureCopy>& a, const std::vector<PictureCopy>& b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(), samePlace);
    return static_cast<std::size_t>(ia - a.begin());
}

// Room around a drawn part for edges SDL rounds outwards.
constexpr int kPad = 3;

bool touches(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool fullSize(SDL_Renderer* renderer) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w == static_cast<int>(runtime::kScreenWidth) &&
           h == static_cast<int>(runtime::kScreenHeight);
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
    if (from > 0) {
        copyBack();
    } else {
        onScreen_ = false;
        drawnOver_.clear();
    }
    drawnThisFrame_ = from > 0;
    for (std::size_t i = from; i < gathered_.size(); ++i) {
        if (!ready(gathered_[i])) continue;
        issue(renderer_, gathered_[i]);
        drawnOver(bounds(gathered_[i]));
    }
    lastGathered_ = std::move(gathered_);
    gathered_.clear();
}

void Backdrop::drop() {
    gathered_.clear();
    // A frame without the kept picture left the screen to other drawing.
    if (!drawnThisFrame_) forget();
    drawnThisFrame_ = false;
}

void Backdrop::copyBack() {
    // Where nothing was drawn over last frame the screen holds the kept picture still: only
    // the parts drawn over are copied, not the whole screen.
    if (onScreen_ && fullSize(renderer_)) {
        for (const SDL_Rect& r : drawnOver_) SDL_RenderCopy(renderer_, kept_, &r, &r);
    } else {
        SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
    }
    onScreen_ = true;
    drawnOver_.clear();
}

void Backdrop::drawnOver(const SDL_FRect& f) {
    if (!onScreen_) return;
    const SDL_Rect screen{0, 0, static_cast<int>(runtime::kScreenWidth),
                          static_cast<int>(runtime::kScreenHeight)};
    if (!(f.w > 0) || !(f.h > 0)) return;
    const float left = std::floor(f.x) - kPad;
    const float top = std::floor(f.y) - kPad;
    const float right = std::ceil(f.x + f.w) + kPad;
    const float bottom = std::ceil(f.y + f.h) + kPad;
    if (!(right > 0) || !(bottom > 0) || !(left < static_cast<float>(screen.w)) ||
        !(top < static_cast<float>(screen.h))) {
        return;
    }
    SDL_Rect r{static_cast<int>(std::max(left, 0.0F)), static_cast<int>(std::max(top, 0.0F)), 0, 0};
    r.w = static_cast<int>(std::min(right, static_cast<float>(screen.w))) - r.x;
    r.h = static_cast<int>(std::min(bottom, static_cast<float>(screen.h))) - r.y;
    // Parts that touch become one, so no pixel is copied twice.
    for (auto it = drawnOver_.begin(); it != drawnOver_.end();) {
        if (touches(*it, r)) {
            r = unite(*it, r);
            drawnOver_.erase(it);
            it = drawnOver_.begin();
        } else {
            ++it;
        }
    }
    drawnOver_.push_back(r);
}

bool Backdrop::keep(std::size_t count) {
    inKept_.clear();
    // The screen is about to take a different kept picture.
    onScreen_ = false;
    if (!kept_) {
        // In the screen's format the kept picture copies as memory is copied.
        kept_ = SDL_CreateTexture(renderer_, screenFormat(renderer_), SDL_TEXTUREACCESS_TARGET,
                                  static_cast<int>(runtime::kScreenWidth),
                                  static_cast<int>(runtime::kScreenHeight));
        if (!kept_) return false;
        SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, kept_) != 0) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (ready(gathered_[i])) issue(renderer_, gathered_[i]);
    }
    SDL_SetRenderTarget(renderer_, target);
    inKept_.assign(gathered_.begin(), gathered_.begin() + static_cast<std::ptrdiff_t>(count));
    newlyKept_ = true;
    return true;
}

bool Backdrop::ready(PictureCopy& copy) {
    if (!copy.texture && fetch_) copy.texture = fetch_(copy);
    return copy.texture != nullptr;
}

bool Backdrop::keptNext(const PictureCopy& copy) const {
    return kept_ && gathered_.size() < inKept_.size() && samePlace(copy, inKept_[gathered_.size()]);
}

const std::vector<PictureCopy>* Backdrop::takeNewlyKept() {
    return std::exchange(newlyKept_, false) ? &inKept_ : nullptr;
}

}  // namespace platform
