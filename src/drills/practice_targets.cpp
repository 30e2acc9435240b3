/*
 * Tells whether a drill's targets are in play and counts the targets the landing marker lies on.
 * Both go by the kind names in the target families, and the count is added to the shared
 * rally.fanion.
 */
#include "drills/practice_targets.h"

#include "rally/rally.h"
#include "state/game_values.h"

namespace drills {

bool familyPresent(const runtime::World& world, const TargetFamily& family) {
    for (std::string_view kind : family.targets) {
        if (world.exists(kind)) return true;
    }
    return false;
}

void countMarkerOnTargets(runtime::World& world, const runtime::Object& marker) {
    if (!world.exists(rally::VO::kKind) && !world.exists(rally::VOR::kKind)) return;
    // A marker drawn without a picture still lies on a target when its place is inside it.
    const bool boxed = marker.hasBox();
    const runtime::Box mine = boxed ? marker.box() : runtime::Box{};
    auto onTarget = [&](const runtime::Object& target) {
        // A target without a box has no area, so it can never be hit.
        if (!target.hasBox()) return false;
        return boxed ? runtime::overlaps(mine, target.box())
                     : runtime::pointInBox({marker.x, marker.y}, target.box());
    };
    int& fanion = world.values<state::GameValues>().rally.fanion;
    for (const TargetFamily* family : kTargetFamilies) {
        for (std::string_view kind : family->targets) {
            for (const runtime::Object* target : world.all(kind)) {
                // Added on every call, so a marker that stays on one target for three calls adds
                // 3.
                if (onTarget(*target)) ++fanion;
            }
        }
    }
}

}  // namespace drills
