/*
 * Stores pixels in one row-major vector and checks coordinates on access. Reads outside give
 * transparent black and writes outside do nothing, so painters may overrun the edges; row returns
 * a raw pointer, whose user must stay within width().
 */
#include "runtime/image.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

constexpr Color kClear{0, 0, 0, 0};

}  // namespace

// Negative sizes become 0. The pixel count uses the clamped members, so they must stay declared
// before pixels_.
Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kClear) {}

Color Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kClear;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Image::set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = c;
}

void Image::blend(int x, int y, Color c, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // NaN fails the comparison, so it paints nothing.
    if (!(coverage > 0)) return;
    // Capped at 1 because blendOver accepts no more.
    blendOver(pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                      static_cast<std::size_t>(x)],
              c, static_cast<float>(std::min(coverage, 1.0)));
}

Color* Image::row(int y) {
    // With zero width the vector is empty, so even row 0 has no address to give.
    if (y < 0 || y >= height_ || width_ == 0) return nullptr;
    return &pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)];
}

}  // namespace runtime
