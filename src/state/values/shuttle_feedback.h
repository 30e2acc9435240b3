#pragma once

#include "state/value_fields.h"

namespace state {

// Shuttle flight: the speed added to the early rows of a returned serve's high arc.
struct ShuttleFlight {
    double CTE = 0;

    template <class F>
    static constexpr void fields(F&& f) {
        f("CTE", &ShuttleFlight::CTE);
    }
};

// Shuttle shadow (Ombre): the disc's far corner (deltaX, deltaY) and near corner (deltax,
// deltay), in pixels right of and below the shuttle.
struct Shadow {
    double deltaX = 40;
    double deltaY = 40;
    double deltax = 20;
    double deltay = 20;

    template <class F>
    static constexpr void fields(F&& f) {
        f("deltaX", &Shadow::deltaX);
        f("deltaY", &Shadow::deltaY);
        f("deltax", &Shadow::deltax);
        f("deltay", &Shadow::deltay);
    }
};

// Timing feedback (CoordinationJOVO): the disc's measure this frame, the measure taken at
// the last release within reach, whether it waits to be graded, whether the grader is armed.
struct Timing {
    int i_Disc = 0;
    int i_Timing = 0;
    int fanion_Timing = 0;
    int feu_vert = 0;

    template <class F>
    static constexpr void fields(F&& f) {
        f("i_Disc", &Timing::i_Disc);
        f("i_Timing", &Timing::i_Timing);
        f("fanion_Timing", &Timing::fanion_Timing);
        f("feu_vert", &Timing::feu_vert);
    }
};

}  // namespace state
