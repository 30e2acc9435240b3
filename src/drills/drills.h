#pragma once

#include "runtime/catalog.h"

namespace drills {

// The drills' own kinds and screens: the three feeders, the serve drill's line judge and
// the training menus.
void registerDrills(runtime::Catalog& catalog);

}  // namespace drills
