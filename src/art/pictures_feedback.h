#pragma once

#include "runtime/assets.h"

namespace art {

// The timing feedback's pictures: the meeting target `Cible2`, painted on the floor where
// the incoming shuttle is best met. The disc, the shadows, the words, the bar and the
// depth gauge are drawn with shapes and the font `font2` at run time.
void addFeedbackPictures(runtime::Assets& assets);

}  // namespace art
