#pragma once

#include <cstdint>
#include <vector>

#include "runtime/color.h"

namespace runtime {

// A picture being painted: straight (not premultiplied) RGBA, row major, top row first.
class Image {
  public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Color>& pixels() const { return pixels_; }
    Color at(int x, int y) const;
    void set(int x, int y, Color c);
    // Source-over blend of `c` scaled by `coverage` (0..1) onto the pixel; outside is ignored.
    void blend(int x, int y, Color c, double coverage);
    // The pixels of row `y`, `width()` of them; null outside. For painters that walk rows.
    Color* row(int y);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

// The arithmetic of Image::blend on one pixel; `coverage` must lie in (0, 1].
inline void blendOver(Color& d, Color c, float coverage) {
    const float sa = coverage * float(c.a) * (1.0f / 255.0f);
    if (sa <= 0) return;
    auto byte = [](float v) { return static_cast<std::uint8_t>(v + 0.5f); };
    // Painting fills large areas at start-up: skip the arithmetic where the answer is plain.
    if (sa >= 1 || d.a == 0) {
        d = Color{c.r, c.g, c.b, byte(sa * 255.0f)};
        return;
    }
    const float rest = 1 - sa;
    if (d.a == 255) {
        d = Color{byte(c.r * sa + d.r * rest), byte(c.g * sa + d.g * rest),
                  byte(c.b * sa + d.b * rest), 255};
        return;
    }
    // Straight alpha: mix the colours weighted by how much of each survives.
    const float keep = float(d.a) * (1.0f / 255.0f) * rest;
    const float oa = sa + keep;
    const float inv = 1 / oa;
    d = Color{byte((c.r * sa + d.r * keep) * inv), byte((c.g * sa + d.g * keep) * inv),
              byte((c.b * sa + d.b * keep) * inv), byte(oa * 255.0f)};
}

}  // namespace runtime
