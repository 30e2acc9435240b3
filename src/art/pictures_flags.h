#pragma once

#include "runtime/assets.h"

namespace art {

// The 60 country flags ("F_<code>"), the default flag "F_Default" and the locked
// placeholder "F_Locked": all kFlagW x kFlagH, centred. Sub-image 0 is the flag; sub-image 1
// the bracket's, rimmed to read at 0.4 size.
void addFlagPictures(runtime::Assets& assets);

}  // namespace art
