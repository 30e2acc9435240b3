#pragma once

#include "runtime/catalog.h"

namespace tournament {

// The tournaments' kinds and screens: selection, roster and draw, bracket, trophy.
void registerTournament(runtime::Catalog& catalog);

}  // namespace tournament
