#include "drills/target_kinds.h"

#include <string>

namespace drills {

namespace {

// On the floor, under the landing marker and the start spot.
constexpr double kTargetDepth = 800;

}  // namespace

void PracticeTarget::create() {
    picture = std::string(look_.picture);
    animSpeed = 0;
    depth = kTargetDepth;
    if (look_.clearsLastStroke) values().rally.derniercoup = 0;
}

void PracticeTarget::draw(runtime::Canvas& canvas) const {
    if (look_.shownAtLevel >= 0 && values().practice.NB_LEVEL != look_.shownAtLevel) return;
    drawSelf(canvas);
}

}  // namespace drills
