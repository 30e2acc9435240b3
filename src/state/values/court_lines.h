/*
 * Keeps line positions that stay out of dumps: each is listed with kNotDumped, so checkFields
 * still counts it.
 */
#pragma once

#include "state/value_fields.h"

namespace state {

// Court_Lines: the court's lines in screen pixels, for the line calls.
struct CourtLines {
    double XL = 309;
    double XR = 705;
    double XM = 511;
    double YH1 = 40;
    double YH2 = 433;
    // Midway between YH1 and YL1: (40 + 1154) / 2 = 597. XM is no such midpoint, as (309 + 705) /
    // 2 = 507.
    double YM = 597;
    double YL2 = 755;
    double YL1 = 1154;

    template <class F>
    static constexpr void fields(F&& f) {
        f(kNotDumped, &CourtLines::XL);
        f(kNotDumped, &CourtLines::XR);
        f(kNotDumped, &CourtLines::XM);
        f(kNotDumped, &CourtLines::YH1);
        f(kNotDumped, &CourtLines::YH2);
        f(kNotDumped, &CourtLines::YM);
        f(kNotDumped, &CourtLines::YL2);
        f(kNotDumped, &CourtLines::YL1);
    }
};

}  // namespace state
