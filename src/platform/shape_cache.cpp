/*
 * Paints batches of triangles into pixels itself and keeps the ones that come back, so a repeated
 * batch costs only texture copies. A batch new to the cache is painted and shown through a shared
 * scratch texture, with only its hash remembered. If it comes again while that hash is remembered,
 * it is painted once more into a texture of its own, and later draws find it there. When draw()
 * returns false nothing was drawn, and the caller has to draw the batch itself.
 */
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

// Eight bytes a step: a batch of a few hundred shapes is tens of kilobytes of vertices.
std::uint64_t hashBytes(std::uint64_t h, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 1099511628211ULL;
        // Multiplying carries changes only toward the high bits; this folds them back so that they
        // reach the low bits too.
        h ^= h >> 29;
    }
    for (; i < size; ++i) h = (h ^ p[i]) * 1099511628211ULL;
    return h;
}

// Compares raw bytes, so even 0.0 and -0.0 differ. That costs a fresh painting at worst, never a
// wrong picture.
bool same(std::span<const SDL_Vertex> a, std::span<const SDL_Vertex> b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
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
    std::uint64_t key = hashBytes(14695981039346656037ULL, vertices.data(), vertices.size_bytes());
    // Continues from the vertex hash, so the same points joined differently get another key.
    key = hashBytes(key, indices.data(), indices.size_bytes());
    ++clock_;
    // Emptied up front, so a batch that paints no pixels reports no parts while still counting as
    // drawn.
    drawnParts_.clear();
    if (Entry* e = find(key, vertices, indices)) {
        e->used = clock_;
        copy(*e);
        return true;
    }
    // The window's layout stores blue first; painted so, the picture needs no turning over.
    const bool blueFirst = format_ == SDL_PIXELFORMAT_BGRA32;
    paintMesh(vertices, indices, width, height, blueFirst, painted_, meshScratch_);
    bool drawn = true;
    if (painted_.bounds.w > 0 && painted_.bounds.h > 0) {
        auto seen = std::find(seen_.begin(), seen_.end(), key);
        if (seen != seen_.end()) {
            // The hash has done its work once the batch gets an entry. If add() fails, the batch
            // has to be seen twice again.
            seen_.erase(seen);
            drawn = add(key, vertices, indices, painted_);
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
    const SDL_Rect& b = painted.bounds;
    // The scratch texture grows in each direction to the largest size asked for and does not
    // shrink. After a failed creation the null pointer makes the next call try again.
    if (!scratch_ || b.w > scratchWidth_ || b.h > scratchHeight_) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratchWidth_ = std::max(scratchWidth_, b.w);
        scratchHeight_ = std::max(scratchHeight_, b.h);
        scratch_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, scratchWidth_,
                                     scratchHeight_);
        if (!scratch_) return false;
        SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    }
    // Only the painted parts: the space between far-apart shapes is not sent.
    for (const SDL_Rect& part : painted.parts) {
        const SDL_Rect area{part.x - b.x, part.y - b.y, part.w, part.h};
        // Painted rows are as wide as the bounds, not the part. With bounds 50 wide, a part 20
        // across and 3 down starts at byte (3 * 50 + 20) * 4 = 680.
        const std::uint8_t* first =
            painted.bytes.data() + (static_cast<std::size_t>(area.y) * b.w + area.x) * 4;
        if (SDL_UpdateTexture(scratch_, &area, first, b.w * 4) != 0) return false;
    }
    // Copied only after every upload has worked, so a failure leaves the screen untouched and the
    // caller's own drawing is not blended over half a batch.
    copyParts(scratch_, b, painted.parts);
    return true;
}

ShapeCache::Entry* ShapeCache::find(std::uint64_t key, std::span<const SDL_Vertex> vertices,
                                    std::span<const int> indices) {
    for (Entry& e : entries_) {
        // The hash only narrows the search; the full comparison keeps two batches with equal
        // hashes from showing each other's picture.
        if (e.key == key && same(e.vertices, vertices) &&
            std::equal(e.indices.begin(), e.indices.end(), indices.begin(), indices.end())) {
            return &e;
        }
    }
    return nullptr;
}

bool ShapeCache::add(std::uint64_t key, std::span<const SDL_Vertex> vertices,
                     std::span<const int> indices, const PaintedMesh& painted) {
    Entry e;
    e.key = key;
    e.vertices.assign(vertices.begin(), vertices.end());
    e.indices.assign(indices.begin(), indices.end());
    e.bounds = painted.bounds;
    e.parts = painted.parts;
    e.used = clock_;
    if (e.bounds.w > 0 && e.bounds.h > 0) {
        e.texture =
            SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, e.bounds.w, e.bounds.h);
        if (!e.texture ||
            SDL_UpdateTexture(e.texture, nullptr, painted.bytes.data(), e.bounds.w * 4) != 0) {
            if (e.texture) SDL_DestroyTexture(e.texture);
            return false;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    // Room is made only once the new texture is filled, so a failed creation costs no older entry.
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
    if (entry.texture) copyParts(entry.texture, entry.bounds, entry.parts);
}

void ShapeCache::copyParts(SDL_Texture* texture, const SDL_Rect& bounds,
                           const std::vector<SDL_Rect>& parts) {
    // A copy of the list, since draw() may reset painted_ before the caller reads the parts.
    drawnParts_ = parts;
    for (const SDL_Rect& part : parts) {
        // Parts are in screen coordinates and the texture starts at the bounds' corner. Copying
        // part by part matters for the scratch texture, where pixels between the parts may be left
        // from an earlier batch.
        const SDL_Rect source{part.x - bounds.x, part.y - bounds.y, part.w, part.h};
        SDL_RenderCopy(renderer_, texture, &source, &part);
    }
}

}  // namespace platform
