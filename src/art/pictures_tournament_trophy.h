#pragma once

#include "runtime/assets.h"

namespace art {

// The bracket screen's trophy "Trophee", drawn at half size left of "WINNER"; its origin is
// its top left corner, so it stands clear of the quarter-finals' connectors.
void addTrophyPictures(runtime::Assets& assets);

inline constexpr int kTrophyW = 150;
inline constexpr int kTrophyH = 200;

}  // namespace art
