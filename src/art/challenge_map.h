#pragma once

#include <vector>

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

// Coarse coastlines in picture pixels, each a closed outline (an outline that crosses an
// edge comes twice, once on each side); some are nudged so that a town sits on land.
std::vector<std::vector<runtime::Vec2>> landOutlines();
// Inland seas, painted back as water.
std::vector<std::vector<runtime::Vec2>> seaOutlines();

}  // namespace art::world_map
