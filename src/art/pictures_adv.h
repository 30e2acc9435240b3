#pragma once

#include "runtime/assets.h"

namespace art {

// The computer opponent in its six outfits (every slot but the victory picture, which it
// shares with the user's player) and the four recovery zones.
void addOpponentPictures(runtime::Assets& assets);

}  // namespace art
