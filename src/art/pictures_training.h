#pragma once

#include "runtime/assets.h"

namespace art {

// The training menus: the level buttons of the four drills with their pressed twins, the
// gate marks, the menu's title, the drills' row titles and the light band behind each row.
void addTrainingPictures(runtime::Assets& assets);

}  // namespace art
