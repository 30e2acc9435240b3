#pragma once

#include "runtime/world.h"

namespace drills {

// The count of one drill shuttle whose landing timer has run out: on or off the practice
// target in play (a fed shuttle not returned is off), then the targets and the fed shuttle
// leave and the start spot comes back at the level's place. Nothing while no target of a
// drill is in play.
void countLanding(runtime::World& world, bool returned);

}  // namespace drills
