#include "platform/picture_textures.h"

#include <algorithm>
#include <cmath>

#include "platform/texture_format.h"
#include "runtime/image.h"

namespace platform {
namespace {

static_assert(sizeof(runtime::Color) == 4, "images upload as packed RGBA bytes");

SDL_Texture* upload(SDL_Renderer* renderer, const runtime::Image& image) {
    const Uint32 format = textureFormat(renderer);
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC,
                                             image.width(), image.height());
    if (!texture) return nullptr;
    if (!updateFromRgba(texture, nullptr,
                        reinterpret_cast<const std::uint8_t*>(image.pixels().data()), image.width(),
                        image.height(), format)) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

int wrapFrame(double frame, int frames) {
    if (frames <= 1 || !std::isfinite(frame)) return 0;
    double wrapped = std::fmod(std::floor(frame), static_cast<double>(frames));
    if (wrapped < 0) wrapped += frames;
    return static_cast<int>(wrapped);
}

PictureTextures::PictureTextures(SDL_Renderer* renderer, const runtime::Assets& assets,
                                 runtime::TextPainter& text)
    : renderer_(renderer), text_(text) {
    for (const auto& [name, picture] : assets.pictures()) {
        Entry entry;
        entry.info = picture.info;
        entry.source = &picture;
        if (entry.info.frames < 1) entry.info.frames = 1;
        const auto frames = static_cast<std::size_t>(entry.info.frames);
        entry.frames.assign(frames, nullptr);
        entry.painted.assign(frames, false);
        entry.opaque.assign(frames, false);
        entries_.emplace(name, std::move(entry));
    }
}

SDL_Texture* PictureTextures::paint(const Entry& entry, int frame) const {
    const auto f = static_cast<std::size_t>(frame);
    if (entry.painted[f]) return entry.frames[f];
    entry.painted[f] = true;
    const runtime::Picture& picture = *entry.source;
    if (picture.info.width <= 0 || picture.info.height <= 0 || !picture.paint) return nullptr;
    runtime::Image image(picture.info.width, picture.info.height);
    picture.paint(image, frame, text_);
    entry.frames[f] = upload(renderer_, image);
    entry.opaque[f] = std::all_of(image.pixels().begin(), image.pixels().end(),
                                  [](runtime::Color c) { return c.a == 255; });
    return entry.frames[f];
}

bool PictureTextures::warmUp(std::chrono::microseconds budget) {
    if (warm_) return false;
    const auto until = std::chrono::steady_clock::now() + budget;
    auto it = entries_.lower_bound(nextPicture_);
    while (it != entries_.end()) {
        const Entry& entry = it->second;
        for (; nextFrame_ < entry.info.frames; ++nextFrame_) {
            if (std::chrono::steady_clock::now() >= until) {
                nextPicture_ = it->first;
                return true;
            }
            paint(entry, nextFrame_);
        }
        nextFrame_ = 0;
        ++it;
    }
    warm_ = true;
    return false;
}

PictureTextures::~PictureTextures() {
    for (auto& [name, entry] : entries_) {
        for (SDL_Texture* t : entry.frames) {
            if (t) SDL_DestroyTexture(t);
        }
    }
}

const PictureTextures::Entry* PictureTextures::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it != entries_.end() ? &it->second : nullptr;
}

SDL_Texture* PictureTextures::frame(const Entry& entry, double frame, bool* opaque) const {
    const int f = wrapFrame(frame, entry.info.frames);
    SDL_Texture* texture = paint(entry, f);
    if (opaque) *opaque = entry.opaque[static_cast<std::size_t>(f)];
    return texture;
}

}  // namespace platform
