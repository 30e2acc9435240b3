#pragma once

#include "runtime/assets.h"

namespace art {

// Every synthesised sound the game plays, by name.
void addSounds(runtime::Assets& assets);

}  // namespace art
