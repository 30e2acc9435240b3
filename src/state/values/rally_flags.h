#pragma once

#include "state/value_fields.h"

namespace state {

// Rally_Flags: who may strike now, who struck last, and how the shuttle last landed.
struct RallyFlags {
    int fanion_Hitbox_Circle = 0;
    int fanion_Hitbox_Circle_ADV = 0;
    int fanion_Hitbox_LineVORCO = 0;
    int derniercoup = 0;
    int st1 = 0;
    int fanion = 0;

    template <class F>
    static constexpr void fields(F&& f) {
        f("fanion_Hitbox_Circle", &RallyFlags::fanion_Hitbox_Circle);
        f("fanion_Hitbox_Circle_ADV", &RallyFlags::fanion_Hitbox_Circle_ADV);
        f("fanion_Hitbox_LineVORCO", &RallyFlags::fanion_Hitbox_LineVORCO);
        f("derniercoup", &RallyFlags::derniercoup);
        f("st1", &RallyFlags::st1);
        f("fanion", &RallyFlags::fanion);
    }
};

}  // namespace state
