#pragma once

#include <span>

#include "runtime/geometry.h"

namespace art::world_map {

// A point of the earth in degrees: east and north positive.
struct LonLat {
    double lon;
    double lat;
};

// The world map of the opponent choice screens, MapWorld3: one turn of the globe across
// the picture, Europe at the left edge so that the Pacific opens in the middle.
constexpr int kWidth = 802;
constexpr int kHeight = 400;
// Where the screens draw it: its centre, which is its origin.
constexpr runtime::Vec2 kDrawnAt{417, 330};

// Where a point of the earth lies in the picture (a Miller projection, fitted so that the
// opponents' towns fall on their countries).
runtime::Vec2 project(LonLat p);
// The same point on the screen.
runtime::Vec2 onScreen(LonLat p);
// The picture pixel under a screen point.
runtime::Vec2 pictureOf(runtime::Vec2 screen);

// Coarse coastlines, each a closed outline; some are nudged so that a town sits on land.
std::span<const std::span<const LonLat>> landmasses();
// Inland seas, painted back as water.
std::span<const std::span<const LonLat>> inlandSeas();

}  // namespace art::world_map
