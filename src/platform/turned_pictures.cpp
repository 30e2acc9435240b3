#include "platform/turned_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/texture_format.h"

namespace platform {
namespace {

constexpr std::size_t kMostSeen = 32;
// Room around the turned corners for the soft edge of the turning.
constexpr int kMargin = 2;

// The copy with what does not change the turned pixels taken out.
PictureCopy turnOf(const PictureCopy& c) {
    PictureCopy t = c;
    t.dst.x = 0;
    t.dst.y = 0;
    t.mod = {255, 255, 255, 255};
    return t;
}

std::size_t bytesOf(const SDL_Rect& box) {
    return static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h) * 4;
}

// The whole pixel the renderer puts a copy's corner at.
int wholePixel(float v) {
    return static_cast<int>(v);
}

}  // namespace

TurnedPictures::TurnedPictures(SDL_Renderer* renderer) : renderer_(renderer) {}

TurnedPictures::~TurnedPictures() {
    for (Entry& e : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
}

bool TurnedPictures::draw(const PictureCopy& copy) {
    if (copy.blend != SDL_BLENDMODE_BLEND) return false;
    const PictureCopy turn = turnOf(copy);
    ++clock_;
    Entry* e = find(turn);
    if (!e) {
        auto seen = std::find(seen_.begin(), seen_.end(), turn);
        if (seen == seen_.end()) {
            if (seen_.size() >= kMostSeen) seen_.erase(seen_.begin());
            seen_.push_back(turn);
            return false;
        }
        seen_.erase(seen);
        e = add(turn);
        if (!e) return false;
    }
    e->used = clock_;
    const SDL_Rect place{wholePixel(copy.dst.x) + e->box.x, wholePixel(copy.dst.y) + e->box.y,
                         e->box.w, e->box.h};
    SDL_SetTextureColorMod(e->texture, copy.mod.r, copy.mod.g, copy.mod.b);
    SDL_SetTextureAlphaMod(e->texture, copy.mod.a);
    SDL_RenderCopy(renderer_, e->texture, nullptr, &place);
    return true;
}

TurnedPictures::Entry* TurnedPictures::find(const PictureCopy& turn) {
    for (Entry& e : entries_) {
        if (e.turn == turn) return &e;
    }
    return nullptr;
}

TurnedPictures::Entry* TurnedPictures::add(const PictureCopy& turn) {
    // The box the turned picture takes, around the turning centre.
    const double a = turn.angle * std::numbers::pi / 180;
    const double c = std::cos(a);
    const double s = std::sin(a);
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    // Both ways round, so the box holds the picture whichever way SDL counts its turn.
    for (const double way : {1.0, -1.0}) {
        for (const auto& [x, y] :
             {std::pair{0.0, 0.0}, std::pair{1.0, 0.0}, std::pair{0.0, 1.0}, std::pair{1.0, 1.0}}) {
            const double dx = x * turn.dst.w - turn.center.x;
            const double dy = y * turn.dst.h - turn.center.y;
            const double tx = turn.center.x + dx * c - way * dy * s;
            const double ty = turn.center.y + way * dx * s + dy * c;
            left = std::min(left, tx);
            right = std::max(right, tx);
            top = std::min(top, ty);
            bottom = std::max(bottom, ty);
        }
    }
    Entry e;
    e.turn = turn;
    e.box.x = static_cast<int>(std::floor(left)) - kMargin;
    e.box.y = static_cast<int>(std::floor(top)) - kMargin;
    e.box.w = static_cast<int>(std::ceil(right)) + kMargin - e.box.x;
    e.box.h = static_cast<int>(std::ceil(bottom)) + kMargin - e.box.y;
    if (e.box.w <= 0 || e.box.h <= 0 || e.box.w > 4096 || e.box.h > 4096 ||
        bytesOf(e.box) > kBudgetBytes) {
        return nullptr;
    }
    e.texture = SDL_CreateTexture(renderer_, textureFormat(renderer_), SDL_TEXTUREACCESS_TARGET,
                                  e.box.w, e.box.h);
    if (!e.texture) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, e.texture) != 0) {
        SDL_DestroyTexture(e.texture);
        return nullptr;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Without blending the turned pixels land as they are, see-through ones included, and
    // blend where the picture is finally drawn, as a direct turned copy blends them.
    PictureCopy inside = turn;
    inside.dst.x = static_cast<float>(-e.box.x);
    inside.dst.y = static_cast<float>(-e.box.y);
    inside.blend = SDL_BLENDMODE_NONE;
    issue(renderer_, inside);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    const std::size_t size = bytesOf(e.box);
    while (!entries_.empty() && bytes_ + size > kBudgetBytes) {
        auto oldest =
            std::min_element(entries_.begin(), entries_.end(),
                             [](const Entry& p, const Entry& q) { return p.used < q.used; });
        bytes_ -= bytesOf(oldest->box);
        SDL_DestroyTexture(oldest->texture);
        entries_.erase(oldest);
    }
    bytes_ += size;
    ++turnsMade_;
    entries_.push_back(e);
    return &entries_.back();
}

}  // namespace platform
