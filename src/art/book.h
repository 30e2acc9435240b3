#pragma once

#include "runtime/assets.h"

namespace art {

// The whole picture book: every font, picture and sound the game names.
//
// Each painter is handed an image of its picture's registered size, once per frame; text
// goes through the TextPainter.
void registerAll(runtime::Assets& assets);

}  // namespace art
