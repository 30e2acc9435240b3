#pragma once

#include "runtime/assets.h"
#include "runtime/catalog.h"

namespace game {

// Every subsystem's kinds, screens, pictures, fonts and sounds.
void registerEverything(runtime::Catalog& catalog, runtime::Assets& assets);

}  // namespace game
