#pragma once

#include <vector>

#include "runtime/geometry.h"

namespace platform {

// Convex outlines of the shapes the canvas draws, as points around the shape, spaced
// finely enough that the edge reads as a curve.
std::vector<runtime::Vec2> ellipseOutline(double cx, double cy, double rx, double ry);
std::vector<runtime::Vec2> roundRectOutline(double left, double top, double right, double bottom,
                                            double radius);
// A segment of a width as a quad.
std::vector<runtime::Vec2> segmentOutline(runtime::Vec2 a, runtime::Vec2 b, double width);

}  // namespace platform
