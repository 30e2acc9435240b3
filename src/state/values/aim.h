#pragma once

#include "state/value_fields.h"

namespace state {

// The user's aim: its depth and lateral offset, and the service court it serves from
// (1 the right, 0 the left).
struct Aim {
    double profondeur = 0;
    double variation = 0;
    int i_Pair = 1;

    template <class F>
    static constexpr void fields(F&& f) {
        f("profondeur", &Aim::profondeur);
        f("variation", &Aim::variation);
        f("i_Pair", &Aim::i_Pair);
    }
};

}  // namespace state
