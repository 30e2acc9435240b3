#pragma once

#include "runtime/assets.h"

namespace art {

// The player card: its titles, the skill labels, the level stars, the court-grid frame and
// the player figure (the last three are also shown on the match set-up screens).
void addCardPictures(runtime::Assets& assets);

}  // namespace art
