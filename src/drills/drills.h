#pragma once

#include "runtime/catalog.h"

namespace drills {

// The drills' own kinds and screens: the training menus, the three feeders, the serve
// drill's line judge, the result overlays and the end buttons.
void registerDrills(runtime::Catalog& catalog);

}  // namespace drills
