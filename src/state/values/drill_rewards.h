#pragma once

#include <array>

#include "state/value_fields.h"

namespace state {

// Drill_Bonus: the first-win reward of one drill level.
struct Drill_Bonus {
    int Skill = 0;  // the drill's own skill
    int Speed = 0;
    int Stamina = 0;
    int XP = 0;

    friend bool operator==(const Drill_Bonus&, const Drill_Bonus&) = default;
    template <class Json>
    friend void to_json(Json& j, const Drill_Bonus& b) {
        j = Json{{"Skill", b.Skill}, {"Speed", b.Speed}, {"Stamina", b.Stamina}, {"XP", b.XP}};
    }
};

// The drills' first-win rewards B_T1_Clear_Clear .. B_T4_Serve_XP: B_T[level][drill], in
// Drill_Level and Drill_Kind order, as the result overlay last filled them.
struct DrillRewards {
    std::array<std::array<Drill_Bonus, 4>, 4> B_T{};

    template <class F>
    static constexpr void fields(F&& f) {
        f("B_T", &DrillRewards::B_T);
    }
};

}  // namespace state
