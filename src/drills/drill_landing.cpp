#include "drills/drill_landing.h"

#include <string_view>

#include "drills/practice_targets.h"
#include "drills/start_spot.h"
#include "rally/rally.h"
#include "state/game_values.h"

namespace drills {

namespace {

void countShuttle(state::GameValues& v, bool onTarget) {
    if (onTarget) {
        v.match.Cligno = 2;
        ++v.practice.scoreIN;
    } else {
        v.match.Cligno = 1;
        ++v.practice.scoreOUT;
    }
}

bool returnOnTarget(const state::GameValues& v) {
    return v.rally.fanion > 1 && v.rally.derniercoup == 1;
}

// The common tail of every counted drill shuttle. fanion starts again from nothing, so the
// next target can't inherit this one's count.
void closeShuttle(runtime::World& world, state::GameValues& v, const TargetFamily& family) {
    for (std::string_view kind : family.targets) world.deactivateAll(kind);
    world.deactivateAll(rally::VO::kKind);
    if (v.practice.NB_LEVEL >= 0 && v.practice.NB_LEVEL < kDrillLevels) {
        world.create(SL::kKind, kStartSpotX,
                     family.startSpotY[static_cast<std::size_t>(v.practice.NB_LEVEL)]);
    }
    v.rally.st1 = 0;
    v.rally.fanion = 0;
}

// A fed shuttle that was not returned is off target.
void countIncoming(runtime::World& world, state::GameValues& v) {
    for (const TargetFamily* family : {&kDriveFamily, &kDropFamily, &kClearFamily}) {
        if (v.rally.st1 != 1 || !familyPresent(world, *family)) continue;
        countShuttle(v, false);
        closeShuttle(world, v, *family);
    }
}

void countReturned(runtime::World& world, state::GameValues& v) {
    if (familyPresent(world, kServeFamily)) {
        // A serve called out is off target whatever the marker counted.
        if (v.match.faute == 1) {
            countShuttle(v, false);
            closeShuttle(world, v, kServeFamily);
        } else if (v.match.faute == 0 && v.rally.st1 == 1) {
            countShuttle(v, returnOnTarget(v));
            closeShuttle(world, v, kServeFamily);
        }
    }
    for (const TargetFamily* family : {&kDriveFamily, &kClearFamily, &kDropFamily}) {
        if (v.rally.st1 != 1 || !familyPresent(world, *family)) continue;
        countShuttle(v, returnOnTarget(v));
        closeShuttle(world, v, *family);
    }
}

}  // namespace

void countLanding(runtime::World& world, bool returned) {
    state::GameValues& v = world.values<state::GameValues>();
    if (returned) {
        countReturned(world, v);
    } else {
        countIncoming(world, v);
    }
}

}  // namespace drills
