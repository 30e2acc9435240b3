#pragma once

#include "runtime/assets.h"

namespace art {

// The drill screens: the start spot, the intro panels and the practice targets, whose
// pictures are the targets' areas.
void addDrillPictures(runtime::Assets& assets);

}  // namespace art
