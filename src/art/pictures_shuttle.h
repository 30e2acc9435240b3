#pragma once

#include "runtime/assets.h"

namespace art {

// The shuttle in each height class (V1..V8, V18, V28, V38, Vsol) and the landing
// marker CO.
void addShuttlePictures(runtime::Assets& assets);

}  // namespace art
