#pragma once

#include "runtime/assets.h"

namespace art {

// The whole picture book: every font, picture and sound the game names.
//
// Painters draw in the picture's own pixels, from (0, 0) to its registered width and height,
// whatever the size of the image they are handed; text goes through the TextPainter.
void registerAll(runtime::Assets& assets);

}  // namespace art
