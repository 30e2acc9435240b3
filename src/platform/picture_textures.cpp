/*
 * Turns picture frames into SDL textures when they are first drawn and keeps them within a memory
 * budget. frame() is the drawing path: paint() fetches the frame from the disk cache or paints it,
 * then room is made among the textures held. textures_ owns the textures and the slots, one per
 * frame, borrow the pointers, so a slot must be cleared when its texture goes. Frames can come
 * early through adopt() and warmUp(), or give up their texture through lend() and be drawn from
 * disk by drawLent().
 */
#include "platform/picture_textures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/noticing_text.h"
#include "platform/painted_cache.h"
#include "platform/texture_format.h"
#include "runtime/image.h"

namespace platform {
namespace {

static_assert(sizeof(runtime::Color) == 4, "images upload as packed RGBA bytes");

SDL_Texture* makeTexture(SDL_Renderer* renderer, Uint32 format, const SDL_Rect& box) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, box.w, box.h);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// `first` is the box's top left pixel, `pitch` the pixels from one of its rows to the next.
SDL_Texture* upload(SDL_Renderer* renderer, const runtime::Color* first, int pitch,
                    const SDL_Rect& box) {
    const Uint32 format = textureFormat(renderer);
    SDL_Texture* texture = makeTexture(renderer, format, box);
    if (!texture) return nullptr;
    if (!updateFromRgba(texture, nullptr, reinterpret_cast<const std::uint8_t*>(first), box.w,
                        box.h, pitch * 4, format)) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

}  // namespace

int wrapFrame(double frame, int frames) {
    if (frames <= 1 || !std::isfinite(frame)) return 0;
    double wrapped = std::fmod(std::floor(frame), static_cast<double>(frames));
    if (wrapped < 0) wrapped += frames;
    return static_cast<int>(wrapped);
}

// The box around pixels whose alpha is not zero, widened by `margin` and cut at the image's edges.
// In an image 10 wide, painted from column 3 to 6, a margin of 2 gives left 1, right 8 and width
// 8. With nothing visible the box is empty, whatever the margin.
SDL_Rect visibleBounds(const runtime::Image& image, int margin) {
    const int w = image.width();
    const int h = image.height();
    int left = w;
    int right = -1;
    int top = -1;
    int bottom = -1;
    const runtime::Color* p = image.pixels().data();
    for (int y = 0; y < h; ++y, p += w) {
        int first = 0;
        while (first < w && p[first].a == 0) ++first;
        if (first == w) continue;
        int last = w - 1;
        while (p[last].a == 0) --last;
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0) return {0, 0, 0, 0};
    left = std::max(0, left - margin);
    top = std::max(0, top - margin);
    right = std::min(w - 1, right + margin);
    bottom = std::min(h - 1, bottom + margin);
    return {left, top, right - left + 1, bottom - top + 1};
}

PictureTextures::PictureTextures(SDL_Renderer* renderer, const runtime::Assets& assets,
                                 runtime::TextPainter& text, std::size_t budget)
    : renderer_(renderer), text_(text), textures_(budget) {
    std::size_t index = 0;
    // Each picture gets a run of neighbouring slots: with 3, 1 and 4 frames the runs begin at 0, 3
    // and 4, and there are 8 slots. The entries point into the assets, which must outlive this
    // object.
    for (const auto& [name, picture] : assets.pictures()) {
        Entry entry;
        entry.name = name;
        entry.info = picture.info;
        entry.source = &picture;
        if (entry.info.frames < 1) entry.info.frames = 1;
        entry.index = index;
        index += static_cast<std::size_t>(entry.info.frames);
        entries_.emplace(name, std::move(entry));
    }
    slots_.resize(index);
    next_ = entries_.begin();
}

PictureTextures::Entry* PictureTextures::find(std::string_view name) {
    auto it = entries_.find(name);
    return it != entries_.end() ? &it->second : nullptr;
}

// Takes pixels painted elsewhere instead of painting here. A picture drawn whole refuses them,
// since the box may leave out its clear edges. An empty box still marks the frame done, so it is
// not painted just to find it blank.
void PictureTextures::adopt(std::string_view name, int frame, const runtime::Color* first,
                            int pitch, const SDL_Rect& box, bool opaque) {
    Entry* entry = find(name);
    if (!entry || entry->whole || frame < 0 || frame >= entry->info.frames) return;
    const std::size_t index = entry->index + static_cast<std::size_t>(frame);
    if (slots_[index].done) return;
    slots_[index].done = true;
    if (box.w > 0) hold(index, first, pitch, box, opaque);
}

// Pictures drawn whole bypass the disk cache, which holds just the box given to store().
bool PictureTextures::keptOnDisk(const Entry& entry) const {
    return kept_ && !entry.whole && entry.info.width * entry.info.height >= kKeptArea;
}

// Fills the frame's slot unless it is done and not lent. slots_ does not grow after the
// constructor, so the reference stays good while hold() writes to the same slot.
PictureTextures::Slot& PictureTextures::paint(const Entry& entry, int frame) {
    const std::size_t index = entry.index + static_cast<std::size_t>(frame);
    Slot& slot = slots_[index];
    if (slot.done && !slot.lent) return slot;
    slot = Slot{};
    // Marked before the work, so a blank picture or a failed upload is not tried again at each
    // draw.
    slot.done = true;
    const runtime::Picture& picture = *entry.source;
    const int width = picture.info.width;
    const int height = picture.info.height;
    if (width <= 0 || height <= 0 || !picture.paint) return slot;
    const bool keep = keptOnDisk(entry);
    if (keep && loadKept(entry, frame)) return slot;
    runtime::Image image(width, height);
    NoticingText text(text_);
    picture.paint(image, frame, text);
    ++paints_;
    SDL_Rect box = visibleBounds(image, 0);
    const bool opaque = std::all_of(image.pixels().begin(), image.pixels().end(),
                                    [](runtime::Color c) { return c.a == 255; });
    if (keep && !text.used) kept_->store(entry.name, frame, image, box, opaque);
    if (box.w == 0) return slot;
    if (entry.whole) box = {0, 0, width, height};
    // With a picture 100 wide and a box at 10, 3 this is pixel 3 * 100 + 10 = 310. The pitch stays
    // the picture's width, so no cropped copy is needed.
    const runtime::Color* first =
        image.pixels().data() + static_cast<std::size_t>(box.y) * width + box.x;
    hold(index, first, width, box, opaque);
    return slot;
}

// False sends paint() on to painting the frame. The slot is filled only after the whole file is
// read: if reading stops half-way, the partly filled texture is destroyed here and nothing points
// to it.
bool PictureTextures::loadKept(const Entry& entry, int frame) {
    // Straight from the file into the texture: a screen-sized frame is never held twice.
    const Uint32 format = textureFormat(renderer_);
    PaintedCache::Placement placement;
    OwnedTexture texture;
    const bool read = kept_->read(
        entry.name, frame, entry.info.width, entry.info.height,
        [&](const PaintedCache::Placement& p) {
            placement = p;
            // A blank frame needs no texture, and returning false here would count as a failed
            // read.
            if (p.box.w == 0) return true;
            texture.reset(makeTexture(renderer_, format, p.box));
            return texture != nullptr;
        },
        [&](int top, int count, const runtime::Color* rows) {
            const SDL_Rect part{0, top, placement.box.w, count};
            return updateFromRgba(texture.get(), &part, reinterpret_cast<const std::uint8_t*>(rows),
                                  placement.box.w, count, placement.box.w * 4, format);
        });
    if (!read) return false;
    if (texture) {
        hold(entry.index + static_cast<std::size_t>(frame), std::move(texture), placement.box,
             placement.opaque);
    }
    return true;
}

void PictureTextures::hold(std::size_t index, const runtime::Color* first, int pitch,
                           const SDL_Rect& box, bool opaque) {
    if (OwnedTexture texture{upload(renderer_, first, pitch, box)}) {
        hold(index, std::move(texture), box, opaque);
    } else {
        slots_[index].painted = {nullptr, box, opaque};
    }
}

void PictureTextures::hold(std::size_t index, OwnedTexture texture, const SDL_Rect& box,
                           bool opaque) {
    // The pointer is taken before the texture is moved away to textures_, which owns it from then
    // on.
    slots_[index].painted = {texture.get(), box, opaque};
    textures_.addAhead(index, std::move(texture), textureBytes(box.w, box.h));
}

void PictureTextures::release(std::size_t index) {
    textures_.putOut(index);
    slots_[index] = Slot{};
}

void PictureTextures::makeRoom() {
    // A slot left as it was would point to a texture that is gone; cleared, it is loaded or
    // painted again at its next draw.
    textures_.makeRoom(0, [this](std::size_t index) { slots_[index] = Slot{}; });
}

// The first transformed draw switches a picture to whole frames for good. Its cropped textures are
// let go and made again at full size as they are drawn; those that already fill the picture stay.
PictureTextures::Painted PictureTextures::frame(Entry& entry, double frame, bool transformed) {
    if (transformed && !entry.whole) {
        entry.whole = true;
        for (int f = 0; f < entry.info.frames; ++f) {
            const std::size_t index = entry.index + static_cast<std::size_t>(f);
            const Slot& slot = slots_[index];
            if (slot.painted.texture && (slot.painted.box.w != entry.info.width ||
                                         slot.painted.box.h != entry.info.height)) {
                release(index);
            }
        }
    }
    const int f = wrapFrame(frame, entry.info.frames);
    Slot& slot = paint(entry, f);
    if (!slot.painted.texture) return {};
    // Noted as drawn before room is made: the slot is read again after makeRoom(), and would come
    // back empty if this frame were let go.
    textures_.draw(entry.index + static_cast<std::size_t>(f));
    makeRoom();
    return slot.painted;
}

// Whether frame() can answer without loading or painting. A frame known to be blank counts as
// held.
bool PictureTextures::holds(const Entry& entry, double frame, bool transformed) const {
    const Slot& slot =
        slots_[entry.index + static_cast<std::size_t>(wrapFrame(frame, entry.info.frames))];
    // A frame drawn transformed for the first time is painted whole again.
    if (transformed && !entry.whole) return false;
    return slot.done && !slot.lent;
}

std::optional<PictureTextures::Painted> PictureTextures::lent(const Entry& entry, double frame,
                                                              bool transformed) const {
    // Only frames kept on disk are lent, and those are never drawn whole.
    if (transformed || entry.whole) return std::nullopt;
    const Slot& slot =
        slots_[entry.index + static_cast<std::size_t>(wrapFrame(frame, entry.info.frames))];
    if (!slot.lent) return std::nullopt;
    return slot.painted;
}

// Gives up a frame's texture but keeps its box and opacity known, provided the frame is on disk to
// be read again. A frame without a texture has nothing to give, so the answer is false.
bool PictureTextures::lend(std::string_view name, int frame) {
    const Entry* entry = find(name);
    if (!entry || frame < 0 || frame >= entry->info.frames || !keptOnDisk(*entry) ||
        !kept_->has(entry->name, frame)) {
        return false;
    }
    const std::size_t index = entry->index + static_cast<std::size_t>(frame);
    if (!slots_[index].painted.texture) return false;
    // Copied first, because release() clears the slot.
    const Painted painted = slots_[index].painted;
    release(index);
    Slot& slot = slots_[index];
    slot.done = true;
    slot.lent = true;
    slot.painted = {nullptr, painted.box, painted.opaque};
    return true;
}

// Draws a lent frame through one small texture, refilled for each band. Rows 1000 pixels wide take
// 4000 bytes, so a 64 KiB band holds 16 of them, and a box 40 rows high is drawn as 16, 16 and 8.
// When reading stops half-way, false comes after some bands are already drawn.
bool PictureTextures::drawLent(const PictureCopy& copy) {
    const Entry* entry = find(copy.name);
    if (!entry || copy.frame < 0 || copy.frame >= entry->info.frames || !kept_) return false;
    const Slot& slot = slots_[entry->index + static_cast<std::size_t>(copy.frame)];
    // Cut into bands, a copy SDL turns, flips or filters would not match the whole.
    if (!slot.lent || copy.angle != 0 || copy.flip != SDL_FLIP_NONE ||
        copy.dst.x != std::floor(copy.dst.x) || copy.dst.y != std::floor(copy.dst.y)) {
        return false;
    }
    const Uint32 format = textureFormat(renderer_);
    int width = 0;
    OwnedTexture band(nullptr);
    return kept_->read(
        entry->name, copy.frame, entry->info.width, entry->info.height,
        [&](const PaintedCache::Placement& p) {
            width = p.box.w;
            return p.box.w > 0 && static_cast<float>(p.box.w) == copy.dst.w &&
                   static_cast<float>(p.box.h) == copy.dst.h;
        },
        [&](int top, int count, const runtime::Color* rows) {
            // The first band is the tallest.
            if (!band.get()) {
                band = OwnedTexture(makeTexture(renderer_, format, {0, 0, width, count}));
                if (!band.get()) return false;
                SDL_SetTextureColorMod(band.get(), copy.mod.r, copy.mod.g, copy.mod.b);
                SDL_SetTextureAlphaMod(band.get(), copy.mod.a);
                SDL_SetTextureBlendMode(band.get(), copy.blend);
            }
            // The last band may be shorter; below it the texture still holds rows of the band
            // before, so just `count` rows are copied.
            const SDL_Rect part{0, 0, width, count};
            const SDL_FRect to{copy.dst.x, copy.dst.y + static_cast<float>(top),
                               static_cast<float>(width), static_cast<float>(count)};
            return updateFromRgba(band.get(), &part, reinterpret_cast<const std::uint8_t*>(rows),
                                  width, count, width * 4, format) &&
                   SDL_RenderCopyF(renderer_, band.get(), &part, &to) == 0;
        });
}

bool PictureTextures::warmUp(std::chrono::microseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    return warmUp([until] { return std::chrono::steady_clock::now() >= until; });
}

// Prepares frames one after another and resumes at the same place on the next call. True means
// time ran out with work left; false means the end was reached or the next frame might not fit the
// budget. Time is checked between frames, so one long painting can overrun it.
bool PictureTextures::warmUp(const std::function<bool()>& timeIsUp) {
    textures_.nextFrame();
    for (; next_ != entries_.end(); ++next_, nextFrame_ = 0) {
        Entry& entry = next_->second;
        for (; nextFrame_ < entry.info.frames; ++nextFrame_) {
            const Slot& slot = slots_[entry.index + static_cast<std::size_t>(nextFrame_)];
            if (slot.done) continue;
            // A big frame not kept yet is being painted aside; painted here it would stall
            // the frame.
            if (keptOnDisk(entry) && !kept_->has(entry.name, nextFrame_)) {
                // The scan does not come back to this frame; it is loaded or painted when first
                // drawn.
                continue;
            }
            // The whole picture's size is the most the frame can take, as its visible box is not
            // known yet.
            if (!textures_.fits(textureBytes(entry.info.width, entry.info.height))) return false;
            if (timeIsUp()) return true;
            paint(entry, nextFrame_);
        }
    }
    return false;
}

}  // namespace platform
