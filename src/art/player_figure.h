#pragma once

#include "art/paint.h"

namespace art {

// A player seen from above, facing up the screen, racket in the right hand. `body` is the
// middle of the shoulders; `unit` is the shoulder width. `sway` (-1..1) turns the racket
// and the shoulders a little, for an idle bounce.
struct Outfit {
    Color shirt;
    Color trim;
};
void paintTopDownPlayer(Image& image, Vec2 body, double unit, const Outfit& outfit, double sway);

}  // namespace art
