#pragma once

#include "runtime/assets.h"

namespace art {

// The main menus' buttons and titles, and the back button they share with the player card.
void addMenuPictures(runtime::Assets& assets);

}  // namespace art
