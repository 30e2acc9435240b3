#pragma once

#include <array>
#include <string>

#include "state/value_fields.h"

namespace state {

// The opponent (ADV), set by its creation: the effort each stroke costs it; the base depths
// of its clear, drop, smash and short serve; the direction limits of its running pictures;
// its coin, recovery choice, serve choice and serve offsets; whether it reached the recovery
// zone in this flight; the user's grid cell; and ADV_ANIM holds ADV_ANIM_0 .. ADV_ANIM_17,
// the pictures of the outfit ADV_Color.
struct Opponent {
    double ADV_Hit_Damage = 2;
    double Y_Clear = 1004;
    double Y_Drop = 790;
    double Y_Smash = 832;
    double Y_Drop_serv = 918;
    double i_L1 = 20;
    double i_L2 = 160;
    double i_L3 = 200;
    double i_L4 = 340;
    int ADV_strategie = 0;
    int ADV_DEF_STRATEGIE = 0;
    int ADV_SERV_STRATEGIE = 0;
    int ADV_SERV_X = 0;
    int ADV_SERV_Y = 0;
    int fanion_CC = 0;
    int JO_Position = 0;
    std::array<std::string, 18> ADV_ANIM{};

    template <class F>
    static constexpr void fields(F&& f) {
        f("ADV_Hit_Damage", &Opponent::ADV_Hit_Damage);
        f("Y_Clear", &Opponent::Y_Clear);
        f("Y_Drop", &Opponent::Y_Drop);
        f("Y_Smash", &Opponent::Y_Smash);
        f("Y_Drop_serv", &Opponent::Y_Drop_serv);
        f("i_L1", &Opponent::i_L1);
        f("i_L2", &Opponent::i_L2);
        f("i_L3", &Opponent::i_L3);
        f("i_L4", &Opponent::i_L4);
        f("ADV_strategie", &Opponent::ADV_strategie);
        f("ADV_DEF_STRATEGIE", &Opponent::ADV_DEF_STRATEGIE);
        f("ADV_SERV_STRATEGIE", &Opponent::ADV_SERV_STRATEGIE);
        f("ADV_SERV_X", &Opponent::ADV_SERV_X);
        f("ADV_SERV_Y", &Opponent::ADV_SERV_Y);
        f("fanion_CC", &Opponent::fanion_CC);
        f("JO_Position", &Opponent::JO_Position);
        f("ADV_ANIM", &Opponent::ADV_ANIM);
    }
};

}  // namespace state
