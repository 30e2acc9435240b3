/*
 * Paints a triangle mesh in memory into a sheet of four-byte pixels, plus the rectangles that say
 * where each piece of the sheet lies on the screen. `paintMesh` finds the clipped bounds and hands
 * each triangle to `Tiles`, which blends it, in index order, into float tiles made on first touch.
 * `finish` then joins neighbouring touched tiles into parts, has `pack` place them on the sheet
 * and converts the floats to bytes. The working buffers live in the caller's scratch, so `Tiles`
 * only borrows them and one scratch serves one mesh at a time.
 */
#include "platform/mesh_painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

// Sets the parts left to right in rows, each as high as its highest part, and returns the size
// used. Places come out in the order of the parts. Widths 64, 32 and 32, all 32 high, in a width
// of 96 give (0,0), (64,0) and (0,32), and a size of 96 by 64.
SDL_Point shelve(const std::vector<SDL_Rect>& parts, int width, std::vector<SDL_Point>& places) {
    places.clear();
    int x = 0;
    int y = 0;
    int shelf = 0;
    int used = 0;
    for (const SDL_Rect& p : parts) {
        // `x > 0` lets a part wider than `width` stand at the start of a row instead of leaving an
        // empty row before it.
        if (x > 0 && x + p.w > width) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        places.push_back({x, y});
        x += p.w;
        used = std::max(used, x);
        shelf = std::max(shelf, p.h);
    }
    return {used, y + shelf};
}

namespace {

// Also holds differences and slopes of colours, so its values may be negative or above 1.
struct Rgba {
    double r, g, b, a;
};

Rgba unit(SDL_Color c) {
    return {c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0};
}

Rgba minus(Rgba p, Rgba q) {
    return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
}

// Moves `t` steps along `p` and `u` steps along `q` from `base`; serves both to build the slopes
// and to walk along them.
Rgba along(Rgba p, double t, Rgba q, double u, Rgba base) {
    return {base.r + p.r * t + q.r * u, base.g + p.g * t + q.g * u, base.b + p.b * t + q.b * u,
            base.a + p.a * t + q.a * u};
}

std::uint8_t byte(float v) {
    // Clamps first, then rounds to nearest: 0.5 gives 127.5 + 0.5, so 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

// Where in its square the renderer samples a pixel: SDL's software renderer takes pixel x at
// x + 1, half a pixel past its centre, and shapes here must sit where they sat there.
constexpr double kSample = 1;
constexpr int kTile = 32;
constexpr std::size_t kTileFloats = kTile * kTile * 4;

// The painted area in square tiles, so that far-apart shapes neither paint nor copy the
// space between them: premultiplied red, green, blue and coverage from 0 to 1.
class Tiles {
  public:
    // Rounds the tile counts up: bounds 70 wide take 3 tiles, the last with 6 pixels in use. What
    // the scratch held from an earlier mesh is wiped here.
    Tiles(SDL_Rect bounds, MeshScratch& scratch)
        : bounds_(bounds),
          across_((bounds.w + kTile - 1) / kTile),
          down_((bounds.h + kTile - 1) / kTile),
          at_(scratch.tileAt),
          floats_(scratch.tiles),
          narrow_(scratch.narrow) {
        at_.assign(static_cast<std::size_t>(across_) * down_, -1);
        floats_.clear();
    }

    void triangle(const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc);
    void finish(PaintedMesh& out, bool blueFirst) const;

  private:
    // Made and cleared on first use.
    float* tile(int tx, int ty) {
        // Growing `floats_` may move it, so the returned pointer is good only until the next call.
        int& at = at_[static_cast<std::size_t>(ty) * across_ + tx];
        if (at < 0) {
            at = static_cast<int>(floats_.size() / kTileFloats);
            floats_.resize(floats_.size() + kTileFloats, 0.0f);
        }
        return floats_.data() + static_cast<std::size_t>(at) * kTileFloats;
    }

    SDL_Rect bounds_;
    int across_;
    int down_;
    std::vector<int>& at_;  // by tile, its place in `floats_`, or -1 when untouched
    std::vector<float>& floats_;
    std::vector<SDL_Point>& narrow_;
};

// Blends one triangle over what the tiles hold, row by row: the edges give each row's span and the
// colour plane its colours.
void Tiles::triangle(const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc) {
    const SDL_Vertex* p[3] = {&va, &vb, &vc};
    auto cross = [&](int i, int j, int k) {
        return (p[j]->position.x - p[i]->position.x) *
                   static_cast<double>(p[k]->position.y - p[i]->position.y) -
               (p[j]->position.y - p[i]->position.y) *
                   static_cast<double>(p[k]->position.x - p[i]->position.x);
    };
    double twice = cross(0, 1, 2);
    // A triangle without area covers no pixel, and its colour slopes would divide by nearly zero.
    if (std::abs(twice) < 1e-9) return;
    // One turning direction for all triangles: after the swap, edges going up the screen bound the
    // left, edges going down the right, and a flat edge running rightwards is the top. The edge
    // tests below rely on it.
    if (twice < 0) {
        std::swap(p[1], p[2]);
        twice = -twice;
    }
    const double px[3] = {p[0]->position.x, p[1]->position.x, p[2]->position.x};
    const double py[3] = {p[0]->position.y, p[1]->position.y, p[2]->position.y};
    const Rgba c0 = unit(p[0]->color);
    const Rgba d1 = minus(unit(p[1]->color), c0);
    const Rgba d2 = minus(unit(p[2]->color), c0);
    // The colour as a plane over the screen, as the renderer spreads it between corners.
    const double ax = (py[2] - py[0]) / twice;
    const double bx = -(py[1] - py[0]) / twice;
    const double ay = -(px[2] - px[0]) / twice;
    const double by = (px[1] - px[0]) / twice;
    const Rgba gx = along(d1, ax, d2, bx, {0, 0, 0, 0});
    const Rgba gy = along(d1, ay, d2, by, {0, 0, 0, 0});
    // With the same colour at all corners, the step from pixel to pixel can be left out.
    const bool flat = gx.r == 0 && gx.g == 0 && gx.b == 0 && gx.a == 0 && gy.r == 0 && gy.g == 0 &&
                      gy.b == 0 && gy.a == 0;

    const double low = std::min({py[0], py[1], py[2]});
    const double high = std::max({py[0], py[1], py[2]});
    // Rows whose sample lies between the lowest and highest corner: corners from y 10 to 12 give
    // rows 9 to 11, sampled at 10, 11 and 12.
    const int rowFrom = std::max(bounds_.y, static_cast<int>(std::ceil(low - kSample)));
    const int rowTo =
        std::min(bounds_.y + bounds_.h - 1, static_cast<int>(std::floor(high - kSample)));
    for (int y = rowFrom; y <= rowTo; ++y) {
        const double yc = y + kSample;
        // Pixel centres on an edge shared by two triangles belong to one of them: the
        // left bound counts, the right one does not, and a flat edge belongs to the
        // triangle below it.
        double from = -1e30;
        double to = 1e30;
        bool empty = false;
        for (int e = 0; e < 3 && !empty; ++e) {
            const int i = e;
            const int j = (e + 1) % 3;
            const double dx = px[j] - px[i];
            const double dy = py[j] - py[i];
            const double side = dx * (yc - py[i]);
            // A flat edge has no crossing to compute, and dividing by `dy` would fail; it only
            // decides whether the row counts. On the edge itself, a top edge keeps the row and a
            // bottom edge drops it, so stacked triangles do not blend that row twice.
            if (dy == 0) {
                empty = side < 0 || (side == 0 && dx <= 0);
            } else if (dy < 0) {
                from = std::max(from, px[i] + side / dy);
            } else {
                to = std::min(to, px[i] + side / dy);
            }
        }
        if (empty || !(from < to)) continue;
        const int colFrom = std::max(bounds_.x, static_cast<int>(std::ceil(from - kSample)));
        // The last column whose sample is strictly left of `to`: a span from 10 to 13 takes
        // columns 9 to 11, sampled at 10, 11 and 12.
        const int colTo =
            std::min(bounds_.x + bounds_.w - 1, static_cast<int>(std::ceil(to - kSample)) - 1);
        if (colFrom > colTo) continue;
        // Computed afresh from the first corner for every row, so rounding from the steps does not
        // build up down the triangle.
        Rgba colour = along(gx, colFrom + kSample - px[0], gy, yc - py[0], c0);
        const int ty = (y - bounds_.y) / kTile;
        const int inRow = (y - bounds_.y) % kTile;
        int x = colFrom;
        while (x <= colTo) {
            const int tx = (x - bounds_.x) / kTile;
            const int tileEnd = std::min(colTo, bounds_.x + (tx + 1) * kTile - 1);
            // Asked for again at each tile border, since the next tile's floats lie elsewhere.
            float* out = tile(tx, ty) + (inRow * kTile + (x - bounds_.x) % kTile) * 4;
            for (; x <= tileEnd; ++x, out += 4) {
                // Clamped because rounding can carry the plane slightly outside 0 to 1 near the
                // corners.
                const double a = std::clamp(colour.a, 0.0, 1.0);
                const double keep = 1 - a;
                out[0] = static_cast<float>(out[0] * keep + std::clamp(colour.r, 0.0, 1.0) * a);
                out[1] = static_cast<float>(out[1] * keep + std::clamp(colour.g, 0.0, 1.0) * a);
                out[2] = static_cast<float>(out[2] * keep + std::clamp(colour.b, 0.0, 1.0) * a);
                // Coverage builds up as layers do: 0.5 over 0.5 gives 0.75.
                out[3] = static_cast<float>(out[3] * keep + a);
                if (!flat) colour = along(gx, 1, gy, 0, colour);
            }
        }
    }
}

long long area(SDL_Point size) {
    return static_cast<long long>(size.x) * size.y;
}

// Rows of the parts as wide as the widest, or as the bounds when that packs closer.
void pack(PaintedMesh& out, std::vector<SDL_Point>& narrow) {
    int widest = 0;
    for (const SDL_Rect& p : out.parts) widest = std::max(widest, p.w);
    const SDL_Point tight = shelve(out.parts, widest, narrow);
    out.sheet = shelve(out.parts, out.bounds.w, out.places);
    // Parts 64, 32 and 32 wide and 32 high in bounds 96 wide need 96 by 64 there, but 64 by 64 at
    // the widest part's width, so the tight layout wins. On a tie the wider one stays.
    if (area(tight) < area(out.sheet)) {
        out.sheet = tight;
        out.places.swap(narrow);
    }
}

// Goes over the tiles twice in the same order: first to make the parts, as the sheet's size
// depends on all of them, then to write their pixels.
void Tiles::finish(PaintedMesh& out, bool blueFirst) const {
    const int red = blueFirst ? 2 : 0;
    for (int ty = 0; ty < down_; ++ty) {
        const int* row = at_.data() + static_cast<std::size_t>(ty) * across_;
        const int height = std::min(kTile, bounds_.h - ty * kTile);
        for (int tx = 0; tx < across_; ++tx) {
            if (row[tx] < 0) continue;
            const int width = std::min(kTile, bounds_.w - tx * kTile);
            if (tx == 0 || row[tx - 1] < 0) {
                out.parts.push_back(
                    {bounds_.x + tx * kTile, bounds_.y + ty * kTile, width, height});
            } else {
                // A touched tile right after another widens its part, so a part is one tile row
                // high at most and has no untouched tile inside.
                out.parts.back().w += width;
            }
        }
    }
    pack(out, narrow_);
    const auto pitch = static_cast<std::size_t>(out.sheet.x) * 4;
    out.bytes.assign(pitch * static_cast<std::size_t>(out.sheet.y), 0);
    std::size_t part = 0;
    for (int ty = 0; ty < down_; ++ty) {
        const int* row = at_.data() + static_cast<std::size_t>(ty) * across_;
        const int height = std::min(kTile, bounds_.h - ty * kTile);
        for (int tx = 0; tx < across_; ++tx) {
            if (row[tx] < 0) continue;
            // A run of tiles is one part; the next run starts the next.
            if (tx == 0 || row[tx - 1] < 0) ++part;
            const SDL_Rect& p = out.parts[part - 1];
            const SDL_Point& place = out.places[part - 1];
            // The tile's offset within its part, moved to where the part stands on the sheet.
            const int left = place.x + bounds_.x + tx * kTile - p.x;
            const int width = std::min(kTile, bounds_.w - tx * kTile);
            const float* tile = floats_.data() + static_cast<std::size_t>(row[tx]) * kTileFloats;
            for (int y = 0; y < height; ++y) {
                const float* in = tile + y * kTile * 4;
                std::uint8_t* px = out.bytes.data() +
                                   static_cast<std::size_t>(place.y + y) * pitch +
                                   static_cast<std::size_t>(left) * 4;
                for (int x = 0; x < width; ++x, in += 4, px += 4) {
                    // Coverage that would round to 0 stays transparent black, which also keeps the
                    // division below away from zero.
                    if (in[3] * 255 < 0.5f) continue;
                    // Unpremultiplied again, as the renderer blends a picture.
                    const float to = 1 / in[3];
                    px[red] = byte(in[0] * to);
                    px[1] = byte(in[1] * to);
                    px[2 - red] = byte(in[2] * to);
                    px[3] = byte(in[3]);
                }
            }
        }
    }
}

}  // namespace

// For a single painting: the scratch is made and dropped with the call. The overload below lets a
// caller reuse both buffers.
PaintedMesh paintMesh(std::span<const SDL_Vertex> vertices, std::span<const int> indices, int width,
                      int height, bool blueFirst) {
    PaintedMesh out;
    MeshScratch scratch;
    paintMesh(vertices, indices, width, height, blueFirst, out, scratch);
    return out;
}

void paintMesh(std::span<const SDL_Vertex> vertices, std::span<const int> indices, int width,
               int height, bool blueFirst, PaintedMesh& out, MeshScratch& scratch) {
    // The result is emptied before any early return, so a mesh with nothing to paint leaves empty
    // bounds and no bytes, not the last mesh's. Clearing keeps the vectors' storage for reuse.
    out.bounds = {0, 0, 0, 0};
    out.bytes.clear();
    out.parts.clear();
    out.places.clear();
    out.sheet = {0, 0};
    if (vertices.empty() || indices.size() < 3) return;
    float left = vertices[0].position.x;
    float right = left;
    float top = vertices[0].position.y;
    float bottom = top;
    for (const SDL_Vertex& v : vertices) {
        // One corner that is not finite drops the whole mesh, as the bounds could not be turned
        // into integers.
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return;
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    // A pixel samples one to its right and below, so the bounds start one earlier: corners from x
    // 10 to 13 give columns 9 to 12, before clipping to the target.
    const int x0 = std::max(0, static_cast<int>(std::floor(left - kSample)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top - kSample)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(height, static_cast<int>(std::ceil(bottom)));
    if (x1 <= x0 || y1 <= y0) return;
    out.bounds = {x0, y0, x1 - x0, y1 - y0};
    Tiles tiles(out.bounds, scratch);
    const auto count = static_cast<int>(vertices.size());
    // One or two indices left over at the end make no triangle and are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        // A triangle naming a vertex that does not exist is skipped alone; the others are still
        // painted.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        tiles.triangle(vertices[a], vertices[b], vertices[c]);
    }
    tiles.finish(out, blueFirst);
}

}  // namespace platform
