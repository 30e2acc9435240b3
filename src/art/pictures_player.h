#pragma once

#include "runtime/assets.h"

namespace art {

// The user's player in both outfits, the victory pictures of all six outfits, the aim
// crosses and the smash effect.
void addPlayerPictures(runtime::Assets& assets);

}  // namespace art
