/*
 * Saves drawing the same pictures again each frame by keeping the unchanged start of the picture
 * list painted in one screen-sized texture. draw() compares the gathered list with the kept one
 * and with last frame's, puts the kept picture back on the screen, and draws the rest over it.
 * Tiles marked as drawn over tell the next frame which parts to copy back. Pictures drawn later in
 * the frame can be folded into the kept picture through drawnLoose() and claimed again with
 * holds(); finish() takes out those not claimed, and drop() closes the frame.
 */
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

// The number of leading pictures the two lists share. Lists of 5 and 3 whose first 3 agree give 3,
// so a result equal to the shorter list's size means it is wholly the start of the other.
std::size_t sameStart(const std::vector<PictureCopy>& a, const std::vector<PictureCopy>& b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(), samePlace);
    return static_cast<std::size_t>(ia - a.begin());
}

// Room around a drawn part for edges SDL rounds outwards.
constexpr int kPad = 3;
// Drawing is tracked in squares of this side. The counts below round up: 100 pixels would take 7
// tiles, the last only 4 wide.
constexpr int kTile = 16;
constexpr int kScreenW = static_cast<int>(runtime::kScreenWidth);
constexpr int kScreenH = static_cast<int>(runtime::kScreenHeight);
constexpr int kAcross = (kScreenW + kTile - 1) / kTile;
constexpr int kDown = (kScreenH + kTile - 1) / kTile;

// The memory held pictures may keep of what lies under them.
constexpr std::size_t kHeldBudget = 512 * 1024;

// Rounds outwards, pads, then cuts to the screen. With x 10.2 and width 5 it spans 7 to 19; a part
// wholly off the screen comes out with no width or height.
SDL_Rect padded(const SDL_FRect& f) {
    const int left = std::max(static_cast<int>(std::floor(f.x)) - kPad, 0);
    const int top = std::max(static_cast<int>(std::floor(f.y)) - kPad, 0);
    const int right = std::min(static_cast<int>(std::ceil(f.x + f.w)) + kPad, kScreenW);
    const int bottom = std::min(static_cast<int>(std::ceil(f.y + f.h)) + kPad, kScreenH);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// Edges that only touch do not meet: 0 to 16 and 16 to 32 are apart.
bool meet(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool fullSize(SDL_Renderer* renderer) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w == static_cast<int>(runtime::kScreenWidth) &&
           h == static_cast<int>(runtime::kScreenHeight);
}

}  // namespace

// One mark a tile, row after row, all clear at first.
Backdrop::Backdrop(SDL_Renderer* renderer)
    : drawnOver_(static_cast<std::size_t>(kAcross) * kDown, 0), renderer_(renderer) {}

// The renderer must still be alive here, since SDL frees a renderer's textures along with it.
Backdrop::~Backdrop() {
    dropHeld();
    if (kept_) SDL_DestroyTexture(kept_);
}

// The kept picture is used only if all its pictures open this frame's list, and it does not grow
// while that holds. Otherwise a new one is made from what this frame shares with the last: if only
// the third of three pictures moved, the first two are kept and drawing goes on from index 2.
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
        clearTiles();
    }
    drawnThisFrame_ = from > 0;
    // Scaled to a window of another size the screen is drawn whole, as pixels copied back in
    // part need not match and bands of a copy would not join up.
    const bool whole = fullSize(renderer_);
    overKept_ = drawnThisFrame_ && whole;
    finished_ = false;
    // Each held picture must be claimed anew through holds() this frame, or it is taken out again.
    for (Held& h : held_) h.came = false;
    loose_.clear();
    for (std::size_t i = from; i < gathered_.size(); ++i) {
        PictureCopy& c = gathered_[i];
        if (!c.texture && drawLent_) {
            // Comes before the drawing: putting back what lay under a held picture afterwards
            // would wipe out the new one.
            comingOver(bounds(c));
            if (drawnLent(c, whole)) {
                drawnOver(bounds(c));
                continue;
            }
        }
        if (!ready(c)) continue;
        comingOver(bounds(c));
        issue(renderer_, c);
        drawnOver(bounds(c));
    }
    lastGathered_ = std::move(gathered_);
    gathered_.clear();
}

void Backdrop::drop() {
    finish();
    gathered_.clear();
    // A frame without the kept picture left the screen to other drawing.
    if (!drawnThisFrame_) forget();
    drawnThisFrame_ = false;
}

void Backdrop::copyBack() {
    // Where nothing was drawn over last frame the screen holds the kept picture still: only
    // the tiles drawn over are copied, not the whole screen; a run of tiles that repeats on
    // the rows below goes as one copy.
    if (onScreen_ && fullSize(renderer_)) {
        // With no tile marked the screen already shows the kept picture and nothing is copied.
        if (anyDrawnOver_) {
            std::vector<SDL_Rect> open;
            std::vector<SDL_Rect> row;
            auto send = [this](const SDL_Rect& r) { SDL_RenderCopy(renderer_, kept_, &r, &r); };
            for (int ty = 0; ty < kDown; ++ty) {
                row.clear();
                const std::uint8_t* marks =
                    drawnOver_.data() + static_cast<std::size_t>(ty) * kAcross;
                const int y = ty * kTile;
                const int h = std::min(kTile, kScreenH - y);
                for (int tx = 0; tx < kAcross;) {
                    if (!marks[tx]) {
                        ++tx;
                        continue;
                    }
                    const int from = tx;
                    while (tx < kAcross && marks[tx]) ++tx;
                    // Marked tiles 1 to 3 become one run at x 16, 48 wide, cut at the screen's
                    // edge.
                    const int x = from * kTile;
                    row.push_back({x, y, std::min(tx * kTile, kScreenW) - x, h});
                }
                // Runs that go on below grow; the others are copied now.
                for (SDL_Rect& r : row) {
                    auto same = std::find_if(open.begin(), open.end(), [&](const SDL_Rect& o) {
                        return o.x == r.x && o.w == r.w && o.y + o.h == r.y;
                    });
                    if (same != open.end()) {
                        // The run takes over the taller rectangle and the old one leaves the open
                        // list, so whatever stays there has nothing below it and can be sent.
                        same->h += r.h;
                        r = *same;
                        open.erase(same);
                    }
                }
                for (const SDL_Rect& o : open) send(o);
                open.swap(row);
            }
            // Runs that reach the last row have no later row to send them.
            for (const SDL_Rect& o : open) send(o);
        }
    } else {
        SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
    }
    onScreen_ = true;
    clearTiles();
}

// Without the kept picture on the screen no marks are needed, as the next copy is of the whole.
// The negated tests also turn away NaN, and the limits are applied as floats because casting one
// beyond int's range is undefined.
void Backdrop::drawnOver(const SDL_FRect& f) {
    if (!onScreen_) return;
    if (!(f.w > 0) || !(f.h > 0)) return;
    const float left = std::floor(f.x) - kPad;
    const float top = std::floor(f.y) - kPad;
    const float right = std::ceil(f.x + f.w) + kPad;
    const float bottom = std::ceil(f.y + f.h) + kPad;
    if (!(right > 0) || !(bottom > 0) || !(left < static_cast<float>(kScreenW)) ||
        !(top < static_cast<float>(kScreenH))) {
        return;
    }
    markTiles(static_cast<int>(std::max(left, 0.0F)), static_cast<int>(std::max(top, 0.0F)),
              static_cast<int>(std::min(right, static_cast<float>(kScreenW))),
              static_cast<int>(std::min(bottom, static_cast<float>(kScreenH))));
}

void Backdrop::drawnOver(const SDL_Rect& r) {
    if (!onScreen_ || r.w <= 0 || r.h <= 0) return;
    markTiles(std::max(r.x - kPad, 0), std::max(r.y - kPad, 0),
              std::min(r.x + r.w + kPad, kScreenW), std::min(r.y + r.h + kPad, kScreenH));
}

// Right and bottom are exclusive, hence the minus one: a right edge of 32 ends in tile 1, one of
// 33 in tile 2. The callers have already cut the area to the screen, which keeps the indices
// inside the marks.
void Backdrop::markTiles(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    const int tx0 = left / kTile;
    const int tx1 = (right - 1) / kTile;
    for (int ty = top / kTile; ty <= (bottom - 1) / kTile; ++ty) {
        std::uint8_t* marks = drawnOver_.data() + static_cast<std::size_t>(ty) * kAcross;
        std::fill(marks + tx0, marks + tx1 + 1, std::uint8_t{1});
    }
    anyDrawnOver_ = true;
}

void Backdrop::clearTiles() {
    if (anyDrawnOver_) std::fill(drawnOver_.begin(), drawnOver_.end(), std::uint8_t{0});
    anyDrawnOver_ = false;
}

// Paints the first `count` gathered pictures into the kept texture. On failure inKept_ stays
// empty, so draw() cannot match against a half-made picture and draws the whole list itself.
bool Backdrop::keep(std::size_t count) {
    // The screen is about to take a different kept picture.
    letKeptGo();
    // The frame under all may have to come back first, as a texture of the screen's size:
    // the old picture goes before, so that the two are not held at once.
    if (kept_ && count > 0 && !gathered_[0].texture) {
        SDL_DestroyTexture(kept_);
        kept_ = nullptr;
    }
    if (count > 0 && !drawLent_) ready(gathered_[0]);
    if (!kept_ && drawLent_ && putBack_) {
        // What can be drawn in from elsewhere goes out before the new picture is made: a
        // screen-sized frame and the kept picture are not held at once.
        for (std::size_t i = 0; i < count; ++i) {
            PictureCopy& c = gathered_[i];
            const SDL_Texture* texture = c.texture;
            // Only a texture used by a single copy may be put back; another copy would be left
            // pointing at it.
            if (texture &&
                std::count_if(gathered_.begin(), gathered_.end(),
                              [texture](const PictureCopy& o) { return o.texture == texture; }) ==
                    1 &&
                putBack_(c)) {
                c.texture = nullptr;
            }
        }
    }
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
        PictureCopy& c = gathered_[i];
        // The target has the screen's size whatever the window's, so lending is allowed here.
        if (drawnLent(c, true)) continue;
        const bool fetched = !c.texture;
        if (!ready(c)) continue;
        issue(renderer_, c);
        // A texture fetched just for this goes back at once, unless a later picture in the list
        // still draws from it.
        const bool usedAgain =
            std::any_of(gathered_.begin() + static_cast<std::ptrdiff_t>(i) + 1, gathered_.end(),
                        [&](const PictureCopy& later) { return later.texture == c.texture; });
        if (fetched && putBack_ && !usedAgain) {
            putBack_(c);
            c.texture = nullptr;
        }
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

bool Backdrop::drawnLent(const PictureCopy& copy, bool whole) const {
    return !copy.texture && whole && drawLent_ && drawLent_(copy);
}

// The next place in the list is gathered_.size(): with two gathered, the copy is compared with the
// third kept picture.
bool Backdrop::keptNext(const PictureCopy& copy) const {
    return kept_ && gathered_.size() < inKept_.size() && samePlace(copy, inKept_[gathered_.size()]);
}

// A different first picture means the kept one cannot match, so its texture is freed before the
// new frame is brought in.
void Backdrop::comingFirst(std::string_view name, int frame) {
    if (!kept_ || gathering() ||
        (!inKept_.empty() && inKept_[0].name == name && inKept_[0].frame == frame)) {
        return;
    }
    letKeptGo();
    overKept_ = false;
    SDL_DestroyTexture(kept_);
    kept_ = nullptr;
}

// Answers once for each new kept picture, then null until keep() succeeds again.
const std::vector<PictureCopy>* Backdrop::takeNewlyKept() {
    return std::exchange(newlyKept_, false) ? &inKept_ : nullptr;
}

// True when the kept picture already shows this copy. It still joins loose_, so it counts as seen
// in the next frame as well.
bool Backdrop::holds(const PictureCopy& copy) {
    if (!overKept_) return false;
    for (Held& h : held_) {
        if (!h.came && samePlace(h.copy, copy)) {
            h.came = true;
            loose_.push_back(copy);
            return true;
        }
    }
    return false;
}

void Backdrop::comingOver(const SDL_FRect& r) {
    if (!overKept_ || held_.empty() || !(r.w > 0) || !(r.h > 0)) return;
    const SDL_Rect area = padded(r);
    // Runs backwards because unfold() erases the entry at i.
    for (std::size_t i = held_.size(); i-- > 0;) {
        if (!held_[i].came && meet(held_[i].area, area)) unfold(i);
    }
}

bool Backdrop::drawnLoose(const PictureCopy& copy, bool plain) {
    if (!overKept_) return false;
    loose_.push_back(copy);
    return plain && fold(copy);
}

// Paints a copy into the kept picture after saving what lies under it. It must have stood in the
// same place last frame, so one that stays is recorded in its first frame, folded in its second
// and found by holds() in its third. An area already drawn over is refused, since the kept picture
// would then put the copy beneath what it now covers; so is one that meets another held area,
// which lets each be taken out in any order.
bool Backdrop::fold(const PictureCopy& copy) {
    const SDL_Rect area = padded(bounds(copy));
    if (area.w <= 0 || area.h <= 0) return false;
    const std::size_t bytes = textureBytes(area.w, area.h);
    if (heldBytes_ + bytes > kHeldBudget || anyMarked(area)) return false;
    for (const Held& h : held_) {
        if (meet(h.area, area)) return false;
    }
    if (std::none_of(lastLoose_.begin(), lastLoose_.end(),
                     [&](const PictureCopy& c) { return samePlace(c, copy); })) {
        return false;
    }
    SDL_Texture* under = SDL_CreateTexture(renderer_, screenFormat(renderer_),
                                           SDL_TEXTUREACCESS_TARGET, area.w, area.h);
    if (!under) return false;
    SDL_SetTextureBlendMode(under, SDL_BLENDMODE_NONE);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    bool done = SDL_SetRenderTarget(renderer_, under) == 0 &&
                SDL_RenderCopy(renderer_, kept_, &area, nullptr) == 0;
    done = done && SDL_SetRenderTarget(renderer_, kept_) == 0;
    if (done) issue(renderer_, copy);
    SDL_SetRenderTarget(renderer_, target);
    if (!done) {
        // The kept picture may hold part of it: it is made anew.
        SDL_DestroyTexture(under);
        forgetKept();
        overKept_ = false;
        return false;
    }
    // Marked as come, or finish() would take it out in the same frame.
    held_.push_back({copy, area, under, true});
    heldBytes_ += bytes;
    return true;
}

// Restores the saved area on the current target and in the kept picture. If the latter cannot be
// drawn to, it still shows the removed picture and is forgotten, to be made anew. The erase comes
// last because h refers into held_.
void Backdrop::unfold(std::size_t i) {
    Held& h = held_[i];
    SDL_RenderCopy(renderer_, h.under, nullptr, &h.area);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, kept_) == 0) {
        SDL_RenderCopy(renderer_, h.under, nullptr, &h.area);
    } else {
        forgetKept();
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_DestroyTexture(h.under);
    heldBytes_ -= textureBytes(h.area.w, h.area.h);
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
}

// Works once a frame, until draw() opens the next; this frame's loose pictures become the ones
// fold() compares with.
void Backdrop::finish() {
    if (finished_) return;
    finished_ = true;
    if (overKept_) {
        for (std::size_t i = held_.size(); i-- > 0;) {
            if (!held_[i].came) unfold(i);
        }
    }
    lastLoose_.swap(loose_);
    loose_.clear();
    overKept_ = false;
}

// The texture itself stays and keep() can paint into it again; the empty list alone stops it from
// matching.
void Backdrop::forgetKept() {
    inKept_.clear();
    onScreen_ = false;
}

void Backdrop::letKeptGo() {
    dropHeld();
    lastLoose_.clear();
    forgetKept();
}

// Frees the saved areas without restoring them, so it suits only a kept picture that is being
// given up.
void Backdrop::dropHeld() {
    for (Held& h : held_) SDL_DestroyTexture(h.under);
    held_.clear();
    heldBytes_ = 0;
}

// The area must not be empty and must lie on the screen, as fold() makes sure.
bool Backdrop::anyMarked(const SDL_Rect& area) const {
    if (!anyDrawnOver_) return false;
    const int tx0 = area.x / kTile;
    const int tx1 = (area.x + area.w - 1) / kTile;
    for (int ty = area.y / kTile; ty <= (area.y + area.h - 1) / kTile; ++ty) {
        const std::uint8_t* marks = drawnOver_.data() + static_cast<std::size_t>(ty) * kAcross;
        if (std::any_of(marks + tx0, marks + tx1 + 1, [](std::uint8_t m) { return m != 0; })) {
            return true;
        }
    }
    return false;
}

}  // namespace platform
