#pragma once

#include "art/paint.h"

namespace art {

// A shuttlecock seen from the side: the cork's centre at `cork`, flying towards `angle`
// (the skirt trails behind), `length` from the cork's nose to the feather tips.
void paintShuttlecock(Image& image, Vec2 cork, double length, double angle);

}  // namespace art
