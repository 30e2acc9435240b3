#pragma once

#include "runtime/assets.h"

namespace art {

// The joystick's base and knob, and the CLEAR, DROP and DRIVE buttons with their pressed
// twins.
void addControlsPictures(runtime::Assets& assets);

}  // namespace art
