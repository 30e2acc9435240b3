/*
 * Changes image pixels from a shape's coverage, which rasterize delivers row by row as values from
 * 0 to 1. Filling blends colours straight onto the image, while cutting and keeping touch the
 * alpha alone. Shadows take a longer path: coverage, or a layer's alpha, goes into a float mask
 * larger than the shape, the mask is blurred, and the result is blended in one colour. The mask
 * must be sized with the blur's margin before it is filled, because the blur cannot grow it. The
 * geometry helpers at the end only compute points and touch no image.
 */
#include "art/paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

PixelWindow whole(const Image& image) {
    return {0, 0, image.width(), image.height()};
}

// A coverage buffer over a window that may reach past the image, so a blur near the edge
// still sees what lies just outside.
struct Mask {
    // In image coordinates, so left and top may be negative.
    PixelWindow window;
    std::vector<float> values;

    // An inverted window gives no storage, not a huge size. Values start at zero, so places the
    // rasterizer skips count as uncovered.
    explicit Mask(PixelWindow w)
        : window(w),
          values(static_cast<std::size_t>(std::max(w.right - w.left, 0)) *
                 static_cast<std::size_t>(std::max(w.bottom - w.top, 0))) {}
    int width() const { return window.right - window.left; }
    int height() const { return window.bottom - window.top; }
    // Takes image coordinates, not offsets into the mask, and does no range check: the caller must
    // stay inside `window`.
    float& at(int x, int y) {
        return values[static_cast<std::size_t>(y - window.top) * std::size_t(width()) +
                      static_cast<std::size_t>(x - window.left)];
    }
};

// One running-sum box pass along a row; outside counts as empty.
void boxRow(float* data, int count, int radius, std::vector<float>& scratch) {
    scratch.assign(data, data + count);
    const float scale = 1.0f / float(2 * radius + 1);
    float sum = 0;
    // Loads only the first `radius` values; the main loop adds the one at i + radius itself, which
    // completes the window for i = 0.
    for (int i = 0; i < std::min(radius, count); ++i) sum += scratch[std::size_t(i)];
    for (int i = 0; i < count; ++i) {
        const int add = i + radius;
        const int drop = i - radius - 1;
        if (add < count) sum += scratch[std::size_t(add)];
        if (drop >= 0) sum -= scratch[std::size_t(drop)];
        // Repeated adding and subtracting can leave a tiny negative sum from rounding, hence the
        // floor at zero.
        data[i] = std::max(sum, 0.0f) * scale;
    }
}

// The same down the columns, a whole row at a time so memory is read in order. Rows are
// overwritten as the sums pass them, so the last few are kept as they were in a ring rather
// than the whole mask in a copy: a full-screen shadow needs a few rows, not megabytes.
void boxColumns(Mask& mask, int radius, std::vector<float>& ring) {
    const auto w = static_cast<std::size_t>(mask.width());
    const int h = mask.height();
    // Row y needs the original of row y - radius - 1, so the slots cover that row up to y without
    // two of them sharing one.
    const auto rows = static_cast<std::size_t>(radius) + 2;
    ring.resize(rows * w);
    std::vector<float> sum(w, 0.0f);
    const float scale = 1.0f / float(2 * radius + 1);
    auto row = [&](int y) { return &mask.values[std::size_t(y) * w]; };
    auto kept = [&](int y) { return &ring[(std::size_t(y) % rows) * w]; };
    for (int y = 0; y < std::min(radius, h); ++y) {
        for (std::size_t x = 0; x < w; ++x) sum[x] += row(y)[x];
    }
    for (int y = 0; y < h; ++y) {
        if (y + radius < h) {
            const float* add = row(y + radius);
            for (std::size_t x = 0; x < w; ++x) sum[x] += add[x];
        }
        if (y - radius - 1 >= 0) {
            const float* drop = kept(y - radius - 1);
            for (std::size_t x = 0; x < w; ++x) sum[x] -= drop[x];
        }
        float* out = row(y);
        // Must come before the overwrite below: this row's original is subtracted again radius + 1
        // rows later. Rows further down are still untouched, so `add` can read them in place.
        std::copy(out, out + w, kept(y));
        for (std::size_t x = 0; x < w; ++x) out[x] = std::max(sum[x], 0.0f) * scale;
    }
}

// Three box passes each way come close to a Gaussian.
void blurMask(Mask& mask, int radius) {
    if (radius <= 0 || mask.values.empty()) return;
    std::vector<float> scratch;
    const int w = mask.width();
    const int h = mask.height();
    // Each pass spreads coverage by `radius`, so three passes reach 3 * radius pixels. The
    // callers' margin of 3 * radius + 1 rests on this count; change both together.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            boxRow(&mask.values[std::size_t(y) * std::size_t(w)], w, radius, scratch);
        }
        boxColumns(mask, radius, scratch);
    }
}

void blendMask(Image& image, const Mask& mask, Color color) {
    // The mask may extend past the image on any side, so only the overlap is visited.
    const PixelWindow w{std::max(mask.window.left, 0), std::max(mask.window.top, 0),
                        std::min(mask.window.right, image.width()),
                        std::min(mask.window.bottom, image.height())};
    for (int y = w.top; y < w.bottom; ++y) {
        Color* pixels = image.row(y);
        const float* m =
            &mask.values[static_cast<std::size_t>(y - mask.window.top) * std::size_t(mask.width()) -
                         static_cast<std::size_t>(mask.window.left)];
        for (int x = w.left; x < w.right; ++x) {
            if (m[x] > 0.002f) runtime::blendOver(pixels[x], color, std::min(m[x], 1.0f));
        }
    }
}

// Turns the blur width into a box radius: 12 gives 4, and any small positive blur still gives 1.
// The cap at 600 keeps the radius, and with it the margin, at 200 or less.
int blurRadius(double blur) {
    if (!std::isfinite(blur) || blur <= 0) return 0;
    return std::max(1, static_cast<int>(std::lround(std::min(blur, 600.0) / 3)));
}

// The image grown by the blur's reach. Coverage beyond this cannot spread back into the picture,
// so masks need not hold it.
PixelWindow reach(const Image& image, int margin) {
    return {-margin, -margin, image.width() + margin, image.height() + margin};
}

PixelWindow around(Rect r, int margin, PixelWindow limit) {
    auto cl = [](double v, int lo, int hi) {
        // Clamping while still a double keeps huge coordinates from overflowing the int
        // conversion. A shape wholly beyond the limit has both edges clamped to the same value,
        // which leaves an empty window.
        return static_cast<int>(std::clamp(v, double(lo), double(hi)));
    };
    PixelWindow w{cl(std::floor(r.left) - margin, limit.left, limit.right),
                  cl(std::floor(r.top) - margin, limit.top, limit.bottom),
                  cl(std::ceil(r.right) + margin, limit.left, limit.right),
                  cl(std::ceil(r.bottom) + margin, limit.top, limit.bottom)};
    w.right = std::max(w.right, w.left);
    w.bottom = std::max(w.bottom, w.top);
    return w;
}

}  // namespace

void fill(Image& image, const Shape& shape, const Fill& fill) {
    // For a solid fill this one colour serves every pixel and the buffer is never rewritten. For
    // other fills it is reused as scratch for each row.
    std::vector<Color> colors(static_cast<std::size_t>(image.width()), fill.pixel(0, 0));
    shape.rasterize(whole(image), [&](int y, int x0, std::span<const float> coverage) {
        Color* pixels = image.row(y);
        if (!pixels || x0 < 0 || x0 + int(coverage.size()) > image.width()) return;
        // Only the stretch with any coverage needs its colours.
        std::size_t from = 0;
        std::size_t to = coverage.size();
        while (from < to && coverage[from] <= 0) ++from;
        while (to > from && coverage[to - 1] <= 0) --to;
        if (from == to) return;
        const int start = x0 + static_cast<int>(from);
        // Colours are written from the buffer's start, whatever the column, which is why the blend
        // below reads colors[i - from].
        if (!fill.solid()) fill.row(start, y, std::span<Color>(colors).subspan(0, to - from));
        for (std::size_t i = from; i < to; ++i) {
            const float c = coverage[i];
            if (c > 0) runtime::blendOver(pixels[x0 + int(i)], colors[i - from], std::min(c, 1.0f));
        }
    });
}

void cut(Image& image, const Shape& shape) {
    shape.rasterize(whole(image), [&](int y, int x0, std::span<const float> coverage) {
        Color* pixels = image.row(y);
        if (!pixels || x0 < 0 || x0 + int(coverage.size()) > image.width()) return;
        for (std::size_t i = 0; i < coverage.size(); ++i) {
            if (coverage[i] <= 0) continue;
            Color& c = pixels[x0 + static_cast<int>(i)];
            // Only alpha changes; the colour stays. Adding 0.5 rounds to nearest: alpha 200 under
            // coverage 0.25 becomes 150.
            c.a = static_cast<std::uint8_t>(c.a * (1.0f - std::min(coverage[i], 1.0f)) + 0.5f);
        }
    });
}

// Works through an inverse mask: opaque everywhere, then cut by the shape, so 255 minus its alpha
// is the coverage. Rows the shape never touches stay opaque in the mask and are therefore erased
// from the image.
void keepInside(Image& image, const Shape& shape) {
    Image mask(image.width(), image.height());
    fill(mask, rect({0, 0, double(image.width()), double(image.height())}),
         Color{255, 255, 255, 255});
    cut(mask, shape);
    for (int y = 0; y < image.height(); ++y) {
        Color* row = image.row(y);
        const Color* m = mask.row(y);
        for (int x = 0; x < image.width(); ++x) {
            // Integer division rounds down: at half coverage the mask holds 128, so alpha 200
            // becomes 200 * 127 / 255 = 99.
            row[x].a = static_cast<std::uint8_t>(row[x].a * (255 - m[x].a) / 255);
        }
    }
}

void shadow(Image& image, const Shape& shape, Vec2 offset, double blur, Color color) {
    if (shape.empty() || color.a == 0) return;
    const int radius = blurRadius(blur);
    const int margin = 3 * radius + 1;
    const Shape moved = shape.translated(offset);
    // The window follows the moved shape, not the image, so a small shape costs a small blur. A
    // blur of 12 gives radius 4 and a margin of 13.
    Mask mask(around(moved.bounds(), margin, reach(image, margin)));
    moved.rasterize(mask.window, [&](int y, int x0, std::span<const float> coverage) {
        for (std::size_t i = 0; i < coverage.size(); ++i) {
            mask.at(x0 + static_cast<int>(i), y) = coverage[i];
        }
    });
    blurMask(mask, radius);
    blendMask(image, mask, color);
}

void glow(Image& image, const Shape& shape, double blur, Color color) {
    shadow(image, shape, {0, 0}, blur, color);
}

void shadowOf(Image& image, const Image& layer, Vec2 offset, double blur, Color color) {
    if (color.a == 0 || !std::isfinite(offset.x) || !std::isfinite(offset.y)) return;
    // Only the layer's painted part matters.
    Rect used{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            if (layer.at(x, y).a == 0) continue;
            used = {std::min(used.left, double(x)), std::min(used.top, double(y)),
                    std::max(used.right, x + 1.0), std::max(used.bottom, y + 1.0)};
        }
    }
    if (used.right <= used.left) return;
    // The offset is rounded to whole pixels here, because layer pixels are copied one to one;
    // `shadow` moves its shape by the exact offset.
    const int dx = static_cast<int>(std::lround(std::clamp(offset.x, -1e6, 1e6)));
    const int dy = static_cast<int>(std::lround(std::clamp(offset.y, -1e6, 1e6)));
    const int radius = blurRadius(blur);
    const int margin = 3 * radius + 1;
    const Rect moved{used.left + dx, used.top + dy, used.right + dx, used.bottom + dy};
    Mask mask(around(moved, margin, reach(image, margin)));
    for (int y = mask.window.top; y < mask.window.bottom; ++y) {
        for (int x = mask.window.left; x < mask.window.right; ++x) {
            // Looks back by the offset: with (4, 4), mask pixel (12, 20) takes its alpha from
            // layer pixel (8, 16). The margin can carry this past the layer's edges, so it counts
            // on Image::at accepting such coordinates.
            mask.at(x, y) = float(layer.at(x - dx, y - dy).a) / 255.0f;
        }
    }
    blurMask(mask, radius);
    blendMask(image, mask, color);
}

void composite(Image& image, const Image& layer, double alpha) {
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (!(alpha > 0)) return;
    const float a = float(std::min(alpha, 1.0));
    // Layers are aligned at the top left corner; if the sizes differ, only the common part is
    // painted.
    const int w = std::min(image.width(), layer.width());
    const int h = std::min(image.height(), layer.height());
    const auto& source = layer.pixels();
    for (int y = 0; y < h; ++y) {
        Color* pixels = image.row(y);
        const Color* from = &source[static_cast<std::size_t>(y) * std::size_t(layer.width())];
        for (int x = 0; x < w; ++x) {
            if (from[x].a > 0) runtime::blendOver(pixels[x], from[x], a);
        }
    }
}

Vec2 rotated(Vec2 p, double angle) {
    const double a = angle * std::numbers::pi / 180;
    const double c = std::cos(a);
    const double s = std::sin(a);
    // The signs suit a y axis that grows downwards: (1, 0) turned by 90 gives (0, -1), which is up
    // on screen.
    return {p.x * c + p.y * s, -p.x * s + p.y * c};
}

std::vector<Vec2> place(std::span<const Vec2> local, Vec2 at, double angle, double scale) {
    std::vector<Vec2> out;
    out.reserve(local.size());
    for (Vec2 p : local) {
        // Scaling comes first, then the turn about the local origin, then the move, so the local
        // origin lands exactly on `at`. Point (2, 0) at scale 3 and angle 90, placed at (10, 10),
        // ends at (10, 4).
        const Vec2 r = rotated({p.x * scale, p.y * scale}, angle);
        out.push_back({at.x + r.x, at.y + r.y});
    }
    return out;
}

std::vector<Vec2> arcPoints(Vec2 center, double rx, double ry, double from, double to) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(rx) ||
        !std::isfinite(ry) || !std::isfinite(from) || !std::isfinite(to)) {
        return {};
    }
    // A point every 3 pixels of arc keeps the edge smooth; one every 6 degrees at least, for
    // arcs drawn in small units and scaled up afterwards.
    const double sweep = std::abs(to - from);
    const double length = sweep / 360 * 2 * std::numbers::pi * std::max(std::abs(rx), std::abs(ry));
    // A full circle of radius 30 is about 188.5 long and gets 63 pieces from its length; at radius
    // 1 the angle rule wins with 60.
    const double wanted = std::max(std::ceil(length / 3), std::ceil(sweep / 6));
    // At least two pieces, so even a zero sweep returns three points, and at most 4096 however
    // large the radius.
    const int pieces = static_cast<int>(std::clamp(wanted, 2.0, 4096.0));
    std::vector<Vec2> out;
    out.reserve(std::size_t(pieces) + 1);
    // Runs to `pieces` inclusive to reach both ends, so a full circle repeats its first point, up
    // to rounding. When `to` is below `from`, the points run clockwise.
    for (int i = 0; i <= pieces; ++i) {
        const double a = (from + (to - from) * i / pieces) * std::numbers::pi / 180;
        out.push_back({center.x + rx * std::cos(a), center.y - ry * std::sin(a)});
    }
    return out;
}

}  // namespace art
