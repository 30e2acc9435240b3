#pragma once

#include "runtime/assets.h"

namespace art {

// The start screen's title and the menus' backdrop.
void addStartPictures(runtime::Assets& assets);

}  // namespace art
