#pragma once

#include <array>

namespace runtime {

struct Vec2 {
    double x = 0;
    double y = 0;
};

// Axis-aligned rectangle in screen pixels, y downward.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// An oriented rectangle: a picture's box placed by its object's position, scale and
// rotation. `angle` is degrees counter-clockwise on screen (y grows downward).
struct Box {
    Vec2 center;
    Vec2 half;  // half width and half height before rotation, never negative
    double angle = 0;

    // In the box's own frame: top left, top right, bottom right, bottom left.
    std::array<Vec2, 4> corners() const;
};

// Places a picture box (in picture pixels, relative to the picture's top left) on screen.
// The origin is the picture pixel that sits on (x, y); scales may be negative (mirroring).
Box placeBox(const Rect& pictureBox, Vec2 origin, double x, double y, double xscale, double yscale,
             double angle);

// Closed tests: touching counts as overlapping.
bool overlaps(const Box& a, const Box& b);
bool circleOverlaps(Vec2 center, double radius, const Box& box);
bool segmentOverlaps(Vec2 a, Vec2 b, const Box& box);
bool pointInBox(Vec2 p, const Box& box);
bool pointInRect(Vec2 p, const Rect& r);

}  // namespace runtime
