#pragma once

#include "runtime/assets.h"

namespace art {

// The player creation screen: title, country card, name field, keyboard panel, the two
// cursors, its buttons with their pressed twins, and the quick-play tag `T_Demo`.
void addCreationPictures(runtime::Assets& assets);

}  // namespace art
