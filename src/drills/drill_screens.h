#pragma once

#include "runtime/catalog.h"
#include "runtime/geometry.h"

namespace drills {

// Where the feeders stand: across the net, where an opponent would strike from.
constexpr runtime::Vec2 kFeederAt{511, 330};

// The four drill screens with their controllers, start spot, targets, intro panels, quit
// button and floor; each drill shows the scoreboard of the kind handed in.
void registerDrillScreens(runtime::Catalog& catalog, const char* scoreboard);

}  // namespace drills
