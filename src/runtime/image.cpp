#include "runtime/image.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

constexpr Color kClear{0, 0, 0, 0};

std::uint8_t toByte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

}  // namespace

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
    // NaN fails both comparisons, so it paints nothing.
    if (!(coverage > 0)) return;
    Color& d = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)];
    const double sa = std::min(coverage, 1.0) * c.a / 255.0;
    if (sa <= 0) return;
    const double da = d.a / 255.0;
    const double keep = da * (1 - sa);
    const double oa = sa + keep;
    if (oa <= 0) {
        d = kClear;
        return;
    }
    // Straight alpha: mix the colours weighted by how much of each survives.
    d = Color{toByte((c.r * sa + d.r * keep) / oa), toByte((c.g * sa + d.g * keep) / oa),
              toByte((c.b * sa + d.b * keep) / oa), toByte(oa * 255.0)};
}

}  // namespace runtime
