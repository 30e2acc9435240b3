#pragma once

#include "runtime/assets.h"

namespace art {

// The tournament selection screens: the title, the Open selectors, the four venues and the
// three badges of the Open cards.
void addTournamentSelectPictures(runtime::Assets& assets);

}  // namespace art
