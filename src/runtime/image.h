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

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace runtime
