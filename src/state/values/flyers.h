#pragma once

#include "state/value_fields.h"

namespace state {

// Announcement flyers: per kind (service over, love all, play) whether its flyer shrinks
// (0 full size, 1 shrinking) and its countdown in real seconds, set to 20 by the kind's
// countdown object; only the first second below 20 is used.
struct Flyers {
    int i_SO = 0;
    int i_SO1 = 0;
    int i_SO2 = 0;
    double myTime = 0;
    double myTime1 = 0;
    double myTime2 = 0;

    template <class F>
    static constexpr void fields(F&& f) {
        f("i_SO", &Flyers::i_SO);
        f("i_SO1", &Flyers::i_SO1);
        f("i_SO2", &Flyers::i_SO2);
        f("myTime", &Flyers::myTime);
        f("myTime1", &Flyers::myTime1);
        f("myTime2", &Flyers::myTime2);
    }
};

}  // namespace state
