#pragma once

#include "runtime/canvas.h"
#include "runtime/geometry.h"
#include "state/game_values.h"

namespace tournament {

// Where a selection screen lays the chosen Open's card.
struct CardLayout {
    runtime::Vec2 name;
    runtime::Vec2 flag;
    runtime::Vec2 entry;
    runtime::Vec2 reward;
    runtime::Vec2 badge;
    runtime::Vec2 venue;
};

inline constexpr CardLayout kCareerCard{{417, 580}, {287, 750}, {287, 830},
                                        {287, 930}, {550, 850}, {417, 1150}};
inline constexpr CardLayout kQuickCard{{605, 557}, {500, 770}, {500, 680},
                                       {500, 820}, {710, 775}, {617, 1020}};

// The map with every town, the chosen Open's marker, the title and the chosen card.
void drawSelection(runtime::Canvas& canvas, const state::GameValues& g, const CardLayout& layout,
                   double clock);

}  // namespace tournament
