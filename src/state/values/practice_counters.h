/*
 * Keeps a set of integer counters that all start at zero, and lets other code walk them without
 * knowing the struct. `fields` calls a visitor once per counter with its name and a member
 * pointer, in declaration order.
 */
#pragma once

#include "state/value_fields.h"

namespace state {

// Practice_Counters: the drills' tallies, level and serve draw.
struct PracticeCounters {
    int scoreIN = 0;
    int scoreOUT = 0;
    int i_In = 0;
    int i_Out = 0;
    int i_VO_Compteur = 0;
    int nb = 0;
    int NB_LEVEL = 0;
    int loterie_Serve = 0;
    // The start spot's draws of where the upper levels' targets stand.
    int loterie_Clear_Adv = 0;
    int loterie_Drop_Adv = 0;
    int loterie_Drive_Adv = 0;
    int loterie_Clear_Exp = 0;
    int loterie_Drop_Exp = 0;
    int loterie_Drive_Exp = 0;

    // The visitor gets pointers to members, not values, so it must bring its own PracticeCounters
    // object to read or write. A counter added above needs a line here as well, or visitors pass
    // over it without any error.
    template <class F>
    static constexpr void fields(F&& f) {
        f("scoreIN", &PracticeCounters::scoreIN);
        f("scoreOUT", &PracticeCounters::scoreOUT);
        f("i_In", &PracticeCounters::i_In);
        f("i_Out", &PracticeCounters::i_Out);
        f("i_VO_Compteur", &PracticeCounters::i_VO_Compteur);
        f("nb", &PracticeCounters::nb);
        f("NB_LEVEL", &PracticeCounters::NB_LEVEL);
        f("loterie_Serve", &PracticeCounters::loterie_Serve);
        f("loterie_Clear_Adv", &PracticeCounters::loterie_Clear_Adv);
        f("loterie_Drop_Adv", &PracticeCounters::loterie_Drop_Adv);
        f("loterie_Drive_Adv", &PracticeCounters::loterie_Drive_Adv);
        f("loterie_Clear_Exp", &PracticeCounters::loterie_Clear_Exp);
        f("loterie_Drop_Exp", &PracticeCounters::loterie_Drop_Exp);
        f("loterie_Drive_Exp", &PracticeCounters::loterie_Drive_Exp);
    }
};

}  // namespace state
