#pragma once

#include <array>

#include "drills/drill_kinds.h"
#include "runtime/geometry.h"
#include "state/values/practice_counters.h"

namespace drills {

// Where the start spot puts a drill's target at each level: one place, or one of two or
// three by the lottery the level names (the serve drill's by the serve side).
struct LevelPlaces {
    int state::PracticeCounters::*lottery;  // null: the first place
    int count;
    std::array<runtime::Vec2, 3> at;
};

using TargetPlaces = std::array<LevelPlaces, kDrillLevels>;

// The serve targets lie diagonally across from the server: side 0 serves from the right
// onto the left half, side 1 from the left onto the right half.
constexpr TargetPlaces kServeTargetPlaces{{
    {&state::PracticeCounters::loterie_Serve, 2, {{{374, 322}, {642, 322}, {}}}},
    {&state::PracticeCounters::loterie_Serve, 2, {{{410, 322}, {608, 322}, {}}}},
    {&state::PracticeCounters::loterie_Serve, 2, {{{412, 266}, {604, 266}, {}}}},
    {&state::PracticeCounters::loterie_Serve, 2, {{{412, 266}, {604, 266}, {}}}},
}};
constexpr TargetPlaces kDriveTargetPlaces{{
    {nullptr, 1, {{{519, 240}, {}, {}}}},
    {nullptr, 1, {{{577, 245}, {}, {}}}},
    {&state::PracticeCounters::loterie_Drive_Adv, 2, {{{606, 239}, {412, 239}, {}}}},
    {&state::PracticeCounters::loterie_Drive_Exp, 3, {{{375, 239}, {506, 239}, {637, 239}}}},
}};
constexpr TargetPlaces kClearTargetPlaces{{
    {nullptr, 1, {{{519, 140}, {}, {}}}},
    {nullptr, 1, {{{577, 145}, {}, {}}}},
    {&state::PracticeCounters::loterie_Clear_Adv, 2, {{{606, 139}, {412, 139}, {}}}},
    {&state::PracticeCounters::loterie_Clear_Exp, 3, {{{375, 139}, {506, 139}, {637, 139}}}},
}};
constexpr TargetPlaces kDropTargetPlaces{{
    {nullptr, 1, {{{509, 500}, {}, {}}}},
    {nullptr, 1, {{{577, 500}, {}, {}}}},
    {&state::PracticeCounters::loterie_Drop_Adv, 2, {{{606, 500}, {412, 500}, {}}}},
    {&state::PracticeCounters::loterie_Drop_Exp, 3, {{{375, 500}, {506, 500}, {637, 500}}}},
}};

// In Drill_Kind order.
constexpr std::array<const TargetPlaces*, kDrillKinds> kTargetPlaces{
    &kClearTargetPlaces, &kDropTargetPlaces, &kDriveTargetPlaces, &kServeTargetPlaces};

// Where the level's target of a drill goes by the draws standing now.
runtime::Vec2 targetPlace(DrillKind kind, int level, const state::PracticeCounters& draws);

}  // namespace drills
