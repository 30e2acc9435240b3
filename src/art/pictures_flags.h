#pragma once

#include "runtime/assets.h"

namespace art {

// The 60 country flags ("F_<code>"), the default flag "F_Default" and the locked
// placeholder "F_Locked": all kFlagW x kFlagH, centred, one frame.
void addFlagPictures(runtime::Assets& assets);

}  // namespace art
