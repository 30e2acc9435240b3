#include "platform/shape_cache.h"

#include <algorithm>
#include <cstring>

#include "platform/mesh_painter.h"
#include "platform/texture_format.h"

namespace platform {
namespace {

// The least recently used entry gives way to a ninth.
constexpr std::size_t kMostEntries = 8;
// Only hashes are held here, and the one noted first is dropped when the list is full.
constexpr std::size_t kMostSeen = 32;
// Limits the working buffers left standing between draws, not the textures of kept entries.
constexpr std::size_t kMostKeptBytes = std::size_t{512} << 10;

// Eight bytes a step, two unrelated sums at once: a batch of a few hundred shapes is tens of
// kilobytes of vertices, which a kept batch then need not copy to be told apart.
void hashBytes(ShapeCache::Fingerprint& f, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t a = f.a;
    std::uint64_t b = f.b;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        a = (a ^ word) * 1099511628211ULL;
        a ^= a >> 29;
        b = (b + word) * 0x9E3779B97F4A7C15ULL;
        b ^= b >> 32;
    }
    for (; i < size; ++i) {
        a = (a ^ p[i]) * 1099511628211ULL;
        b = (b + p[i]) * 0x9E3779B97F4A7C15ULL;
    }
    f.a = a;
    f.b = b;
}

ShapeCache::Fingerprint fingerprint(std::span<const SDL_Vertex> vertices,
                                    std::span<const int> indices) {
    ShapeCache::Fingerprint f{.a = 14695981039346656037ULL,
                              .b = 0x243F6A8885A308D3ULL,
                              .vertices = vertices.size(),
                              .indices = indices.size()};
    hashBytes(f, vertices.data(), vertices.size_bytes());
    hashBytes(f, indices.data(), indices.size_bytes());
    return f;
}

}  // namespace

ShapeCache::ShapeCache(SDL_Renderer* renderer)
    : renderer_(renderer), format_(textureFormat(renderer)) {
    // Only the two byte orders paintMesh writes.
    if (format_ != SDL_PIXELFORMAT_BGRA32) format_ = SDL_PIXELFORMAT_RGBA32;
}

ShapeCache::~ShapeCache() {
    // SDL frees a renderer's textures along with the renderer, so the cache must be destroyed
    // before it.
    if (scratch_) SDL_DestroyTexture(scratch_);
    for (Entry& e : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
}

bool ShapeCache::draw(std::span<const SDL_Vertex> vertices, std::span<const int> indices, int width,
                      int height) {
    const Fingerprint key = fingerprint(vertices, indices);
    ++clock_;
    drawnParts_.clear();
    if (Entry* e = find(key)) {
        e->used = clock_;
        copy(*e);
        return true;
    }
    // The window's layout stores blue first; painted so, the picture needs no turning over.
    const bool blueFirst = format_ == SDL_PIXELFORMAT_BGRA32;
    paintMesh(vertices, indices, width, height, blueFirst, painted_, meshScratch_);
    bool drawn = true;
    if (painted_.sheet.x > 0 && painted_.sheet.y > 0) {
        auto seen = std::find(seen_.begin(), seen_.end(), key);
        if (seen != seen_.end()) {
            seen_.erase(seen);
            drawn = add(key, painted_);
        } else {
            if (seen_.size() >= kMostSeen) seen_.erase(seen_.begin());
            seen_.push_back(key);
            drawn = show(painted_);
        }
    }
    // The memory of a batch spread over much of the screen goes back rather than stay.
    if (painted_.bytes.capacity() > kMostKeptBytes) painted_ = PaintedMesh{};
    if (meshScratch_.tiles.capacity() * sizeof(float) > kMostKeptBytes)
        meshScratch_ = MeshScratch{};
    return drawn;
}

bool ShapeCache::show(const PaintedMesh& painted) {
    // The parts are laid out anew across the scratch, as wide as the widest sheet yet: it is
    // then as tall as the most painted at once needs, not as the tallest sheet.
    const int width = std::max(scratchWidth_, painted.sheet.x);
    const SDL_Point needed = shelve(painted.parts, width, scratchPlaces_);
    if (!scratch_ || width > scratchWidth_ || needed.y > scratchHeight_) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        // Wider, the batches before would lie lower than they did.
        scratchHeight_ = width > scratchWidth_ ? needed.y : std::max(scratchHeight_, needed.y);
        scratchWidth_ = width;
        scratch_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, scratchWidth_,
                                     scratchHeight_);
        if (!scratch_) return false;
        SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    }
    const int pitch = painted.sheet.x * 4;
    for (std::size_t i = 0; i < painted.parts.size(); ++i) {
        const SDL_Rect& part = painted.parts[i];
        const SDL_Point& from = painted.places[i];
        const SDL_Rect to{scratchPlaces_[i].x, scratchPlaces_[i].y, part.w, part.h};
        const std::uint8_t* pixels =
            painted.bytes.data() + static_cast<std::size_t>(from.y) * pitch + from.x * 4;
        if (SDL_UpdateTexture(scratch_, &to, pixels, pitch) != 0) return false;
    }
    copyParts(scratch_, painted.parts, scratchPlaces_);
    return true;
}

ShapeCache::Entry* ShapeCache::find(const Fingerprint& key) {
    for (Entry& e : entries_) {
        if (e.key == key) return &e;
    }
    return nullptr;
}

bool ShapeCache::add(const Fingerprint& key, const PaintedMesh& painted) {
    Entry e;
    e.key = key;
    e.parts = painted.parts;
    e.places = painted.places;
    e.used = clock_;
    const SDL_Point& sheet = painted.sheet;
    if (sheet.x > 0 && sheet.y > 0) {
        e.texture =
            SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, sheet.x, sheet.y);
        if (!e.texture ||
            SDL_UpdateTexture(e.texture, nullptr, painted.bytes.data(), sheet.x * 4) != 0) {
            if (e.texture) SDL_DestroyTexture(e.texture);
            return false;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    if (entries_.size() >= kMostEntries) {
        auto oldest =
            std::min_element(entries_.begin(), entries_.end(),
                             [](const Entry& a, const Entry& b) { return a.used < b.used; });
        if (oldest->texture) SDL_DestroyTexture(oldest->texture);
        entries_.erase(oldest);
    }
    entries_.push_back(std::move(e));
    copy(entries_.back());
    return true;
}

void ShapeCache::copy(const Entry& entry) {
    if (entry.texture) copyParts(entry.texture, entry.parts, entry.places);
}

void ShapeCache::copyParts(SDL_Texture* texture, const std::vector<SDL_Rect>& parts,
                           const std::vector<SDL_Point>& places) {
    drawnParts_ = parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SDL_Rect source{places[i].x, places[i].y, parts[i].w, parts[i].h};
        SDL_RenderCopy(renderer_, texture, &source, &parts[i]);
    }
}

}  // namespace platform
