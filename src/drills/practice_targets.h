#pragma once

#include <array>
#include <string_view>

#include "runtime/object.h"
#include "runtime/world.h"

namespace drills {

constexpr int kDrillLevels = 4;  // Rk, Int, Adv, Exp

// One drill's practice targets, by level, and where its start spot comes back after a
// shuttle, by level.
struct TargetFamily {
    std::string_view name;
    std::array<std::string_view, kDrillLevels> targets;
    std::array<double, kDrillLevels> startSpotY;
};

// The start spot always comes back on this column.
constexpr double kStartSpotX = 527;

constexpr TargetFamily kServeFamily{
    .name = "Serve",
    .targets = {"Target_Serve_Obj_Rk", "Target_Serve_Obj_Int", "Target_Serve_Obj_Adv",
                "Target_Serve_Obj_Exp"},
    .startSpotY = {630, 1030, 630, 630},
};
constexpr TargetFamily kClearFamily{
    .name = "Clear",
    .targets = {"Target_Clear_Obj_Rk", "Target_Clear_Obj_Int", "Target_Clear_Obj_Adv",
                "Target_Clear_Obj_Exp"},
    .startSpotY = {930, 830, 730, 630},
};
constexpr TargetFamily kDropFamily{
    .name = "Drop",
    .targets = {"Target_Drop_Obj_Rk", "Target_Drop_Obj_Int", "Target_Drop_Obj_Adv",
                "Target_Drop_Obj_Exp"},
    .startSpotY = {800, 830, 730, 630},
};
constexpr TargetFamily kDriveFamily{
    .name = "Drive",
    .targets = {"Target_Drive_Obj_Rk", "Target_Drive_Obj_Int", "Target_Drive_Obj_Adv",
                "Target_Drive_Obj_Exp"},
    .startSpotY = {930, 830, 730, 630},
};

constexpr std::array<const TargetFamily*, 4> kTargetFamilies{&kServeFamily, &kClearFamily,
                                                             &kDropFamily, &kDriveFamily};

// Whether one of the family's targets is in play.
bool familyPresent(const runtime::World& world, const TargetFamily& family);

// The landing marker's count: adds to fanion one for every practice target that `marker`
// overlaps. Counts only while a shuttle is in play, so a marker left where the last shuttle
// came down never counts frames on the next target before a stroke has moved it.
void countMarkerOnTargets(runtime::World& world, const runtime::Object& marker);

}  // namespace drills
