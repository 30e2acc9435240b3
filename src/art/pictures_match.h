#pragma once

#include "runtime/assets.h"

namespace art {

// The match screens: venue floors and court, the umpire's flyers in both colours, the win
// and lose flyers and the server markers.
void addMatchPictures(runtime::Assets& assets);

// The server markers pulse once every this many sub-pictures.
inline constexpr int kServerMarkerFrames = 90;

}  // namespace art
