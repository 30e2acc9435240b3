#pragma once

#include "runtime/catalog.h"

namespace drills {

// The drills' own kinds: the three feeders and the serve drill's line judge.
void registerDrills(runtime::Catalog& catalog);

}  // namespace drills
