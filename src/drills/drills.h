#pragma once

#include "runtime/catalog.h"

namespace drills {

// The drills' own kinds and screens: the feeders, the serve drill's line judge, the four
// drill screens and what stands on them.
void registerDrills(runtime::Catalog& catalog);

}  // namespace drills
