#pragma once

#include <functional>
#include <string>

#include "runtime/rng.h"
#include "state/game_values.h"

namespace tournament {

// The label of roster row r: its number from 1, right-aligned in two characters, " 1. ".
std::string rosterLabel(int row);

// HS from the roster of the Open in CPU_ADV, with the user's flag, code, name and outfit as
// they are now in row 15.
void loadRoster(state::GameValues& g);

// TT from HS, reordered by ten swaps of rows 0 to 29; rows 30 and 31 never move. The draw
// reseeds from the generator itself, so a seeded run repeats it.
void drawBracket(state::Tournament& t, runtime::Rng& rng);
// The same draw with its rows picked by `pickRow`: a real number in [0, 30) a call.
void drawBracketWith(state::Tournament& t, const std::function<double()>& pickRow);

}  // namespace tournament
