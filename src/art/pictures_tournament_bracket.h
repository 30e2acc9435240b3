#pragma once

#include "runtime/assets.h"

namespace art {

// The bracket screens' buttons: the start and step buttons of each round, the round's
// confirms, the tournament match's result buttons and the bracket's back button.
void addTournamentBracketPictures(runtime::Assets& assets);

}  // namespace art
