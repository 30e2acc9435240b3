#pragma once

#include <array>
#include <string>

#include "state/value_fields.h"

namespace state {

// The user's player: set when it is created (JO_ANIM holds JO_ANIM_0 .. JO_ANIM_19, the
// pictures of the outfit JO_Color), and its serve.
struct UserPlayer {
    double Rplus = 0.6;
    double Rmoins = 0.6;
    double JO_Y_Drop = 404;
    double JO_Y_Smash = 350;
    double JO_Y_Clear = 288;
    double i_CFx = 0;
    double i_CFy = 0;
    double JO_Lim = 11;
    int i_Serv = 0;
    int varjsf = 0;
    double JO_Hit_Damage = 2;
    std::array<std::string, 20> JO_ANIM{};

    template <class F>
    static constexpr void fields(F&& f) {
        f("Rplus", &UserPlayer::Rplus);
        f("Rmoins", &UserPlayer::Rmoins);
        f("JO_Y_Drop", &UserPlayer::JO_Y_Drop);
        f("JO_Y_Smash", &UserPlayer::JO_Y_Smash);
        f("JO_Y_Clear", &UserPlayer::JO_Y_Clear);
        f("i_CFx", &UserPlayer::i_CFx);
        f("i_CFy", &UserPlayer::i_CFy);
        f("JO_Lim", &UserPlayer::JO_Lim);
        f("i_Serv", &UserPlayer::i_Serv);
        f("varjsf", &UserPlayer::varjsf);
        f("JO_Hit_Damage", &UserPlayer::JO_Hit_Damage);
        f("JO_ANIM", &UserPlayer::JO_ANIM);
    }
};

}  // namespace state
