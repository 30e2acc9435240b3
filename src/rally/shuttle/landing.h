#pragma once

#include "runtime/world.h"

namespace rally {

class Shuttle;

// What a shuttle's landing means, run once when its landing timer runs out: a point and the
// next server in a match, one shuttle on or off target in a drill, nothing elsewhere. The
// shuttle is removed in every case.
void onLandingTimer(runtime::World& world, Shuttle& shuttle);

// The point of a rally whose returned shuttle (the user's shot) is still waiting for its
// landing: scored now as if it had landed, and the shuttle is removed. For an opponent that
// gives up on a shot before it comes down. Does nothing when no returned shuttle is in play.
void scorePendingReturn(runtime::World& world);

}  // namespace rally
