#include "platform/turned_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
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
    // Position and colour are applied when the kept picture is copied, so one entry serves a
    // picture that moves or fades at a fixed angle.
    t.dst.x = 0;
    t.dst.y = 0;
    t.mod = {255, 255, 255, 255};
    return t;
}

std::size_t bytesOf(const SDL_Rect& box) {
    return textureBytes(box.w, box.h);
}

Uint32 alphaMask(Uint32 format) {
    int bpp = 0;
    Uint32 r = 0;
    Uint32 g = 0;
    Uint32 b = 0;
    Uint32 a = 0;
    SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a);
    return a;
}

// The smallest box round the pixels with any alpha; empty when there are none.
SDL_Rect visiblePart(const std::vector<Uint32>& pixels, int w, int h, Uint32 alpha) {
    // Inside out to begin with, so the first visible pixel sets them; `right` still at -1 means
    // none was found.
    int left = w;
    int right = -1;
    int top = h;
    int bottom = -1;
    for (int y = 0; y < h; ++y) {
        const Uint32* row = pixels.data() + static_cast<std::size_t>(y) * w;
        int x = 0;
        while (x < w && !(row[x] & alpha)) ++x;
        // Besides skipping a clear row, this makes sure the scan from the right meets a visible
        // pixel and stops.
        if (x == w) continue;
        int last = w - 1;
        while (!(row[last] & alpha)) --last;
        left = std::min(left, x);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

// The whole pixel the renderer puts a copy's corner at.
int wholePixel(float v) {
    return static_cast<int>(v);
}

}  // namespace

TurnedPictures::TurnedPictures(SDL_Renderer* renderer) : renderer_(renderer) {}

TurnedPictures::~TurnedPictures() {
    if (scratch_) SDL_DestroyTexture(scratch_);
}

// Only what differs between turns: the place, colour and blending are the same in every turn
// and the name goes with the texture.
std::size_t TurnedPictures::TurnHash::operator()(const PictureCopy& t) const {
    std::size_t h = std::hash<const void*>{}(t.texture);
    for (const std::size_t part :
         {std::hash<int>{}(t.frame), std::hash<float>{}(t.dst.w), std::hash<float>{}(t.dst.h),
          std::hash<float>{}(t.center.x), std::hash<float>{}(t.center.y),
          std::hash<double>{}(t.angle), std::hash<int>{}(t.flip)}) {
        h = mixHash(h, part);
    }
    return h;
}

bool TurnedPictures::draw(const PictureCopy& copy) {
    if (copy.blend != SDL_BLENDMODE_BLEND) return false;
    const PictureCopy turn = turnOf(copy);
    Kept::Entry* e = kept_.draw(turn);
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
    const Turned& t = e->value;
    const SDL_Rect place{wholePixel(copy.dst.x) + t.box.x, wholePixel(copy.dst.y) + t.box.y,
                         t.box.w, t.box.h};
    if (!t.texture) return true;
    SDL_SetTextureColorMod(t.texture.get(), copy.mod.r, copy.mod.g, copy.mod.b);
    SDL_SetTextureAlphaMod(t.texture.get(), copy.mod.a);
    SDL_RenderCopy(renderer_, t.texture.get(), nullptr, &place);
    return true;
}

bool TurnedPictures::turnInScratch(const PictureCopy& turn, const SDL_Rect& box) {
    // The scratch grows in either direction and never shrinks: 100 x 40 followed by 60 x 80 makes
    // it 100 x 80.
    if (!scratch_ || box.w > scratchWidth_ || box.h > scratchHeight_) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratchWidth_ = std::max(scratchWidth_, box.w);
        scratchHeight_ = std::max(scratchHeight_, box.h);
        scratch_ = SDL_CreateTexture(renderer_, textureFormat(renderer_), SDL_TEXTUREACCESS_TARGET,
                                     scratchWidth_, scratchHeight_);
        if (!scratch_) return false;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, scratch_) != 0) return false;
    const SDL_Rect whole{0, 0, box.w, box.h};
    // With blending off, the fill writes clear pixels over what an earlier turn left; blended,
    // alpha 0 would change nothing.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &whole);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Without blending the turned pixels land as they are, see-through ones included, and
    // blend where the picture is finally drawn, as a direct turned copy blends them.
    PictureCopy inside = turn;
    inside.dst.x = static_cast<float>(-box.x);
    inside.dst.y = static_cast<float>(-box.y);
    inside.blend = SDL_BLENDMODE_NONE;
    issue(renderer_, inside);
    SDL_SetRenderTarget(renderer_, target);
    return true;
}

TurnedPictures::Kept::Entry* TurnedPictures::add(const PictureCopy& turn) {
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
    Turned e;
    e.box.x = static_cast<int>(std::floor(left)) - kMargin;
    e.box.y = static_cast<int>(std::floor(top)) - kMargin;
    e.box.w = static_cast<int>(std::ceil(right)) + kMargin - e.box.x;
    e.box.h = static_cast<int>(std::ceil(bottom)) + kMargin - e.box.y;
    if (e.box.w <= 0 || e.box.h <= 0 || e.box.w > 4096 || e.box.h > 4096 ||
        bytesOf(e.box) > kBudgetBytes) {
        return nullptr;
    }
    if (!turnInScratch(turn, e.box)) return nullptr;
    // Only the part the turn left visible is kept: a turned frame is mostly see-through
    // corners, and pixels with nothing to show blend to nothing.
    const Uint32 format = textureFormat(renderer_);
    std::vector<Uint32> pixels(static_cast<std::size_t>(e.box.w) * e.box.h);
    const SDL_Rect whole{0, 0, e.box.w, e.box.h};
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, scratch_);
    const bool read =
        SDL_RenderReadPixels(renderer_, &whole, format, pixels.data(), e.box.w * 4) == 0;
    SDL_SetRenderTarget(renderer_, target);
    if (!read) return nullptr;
    const SDL_Rect seen = visiblePart(pixels, e.box.w, e.box.h, alphaMask(format));
    e.box = {e.box.x + seen.x, e.box.y + seen.y, seen.w, seen.h};
    if (seen.w > 0 && seen.h > 0) {
        e.texture.reset(
            SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, seen.w, seen.h));
        if (!e.texture) return nullptr;
        const Uint32* first = pixels.data() + static_cast<std::size_t>(seen.y) * whole.w + seen.x;
        if (SDL_UpdateTexture(e.texture.get(), nullptr, first, whole.w * 4) != 0) return nullptr;
        SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    }
    ++turnsMade_;
    const std::size_t size = bytesOf(e.box);
    if (!kept_.makeRoom(size)) return nullptr;
    return &kept_.add(turn, std::move(e), size);
}

}  // namespace platform
