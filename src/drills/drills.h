#pragma once

#include "runtime/catalog.h"

namespace drills {

// The drills' own kinds and screens: the training menus, the four drill screens and what
// stands on them (the feeders, the serve drill's line judge, the start spot, the targets),
// the result overlays and the end buttons. The drills show the scoreboard of the kind handed
// in, the matches' practice board.
void registerDrills(runtime::Catalog& catalog, const char* scoreboard);

}  // namespace drills
