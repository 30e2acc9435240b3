#pragma once

#include "runtime/assets.h"

namespace art {

// The controls help: its court backdrop `BG_Help`, the three page diagrams, and the two
// back buttons `B_RETURN` and `BACK_Match` with their pressed twins.
void addHelpPictures(runtime::Assets& assets);

}  // namespace art
