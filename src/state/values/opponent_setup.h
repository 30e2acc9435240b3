/*
 * Holds the opponent's set-up as one section of GameValues, whose walk hands every member to the
 * dumps by name.
 */
#pragma once

#include <string>

#include "state/value_fields.h"

namespace state {

// ADV_Setup: the opponent a match is played against, as the set-up screens hand it on.
struct OpponentSetup {
    std::string Pays_ADV;
    std::string Pays_ADV_Abv;
    int Pays_ADV_Flag = 0;
    int ADV_Color = 1;
    int niveau_ADV = 1;
    int Clear_ADV = 0;
    int A_Drop = 0;
    int A_Drive = 0;
    int A_Stamina = 0;
    int vitesse_ADV = 0;
    int ADV_IA = 0;
    int A_Serve = 0;

    // A new member needs its own line here, in declaration order: checkFields compares the 12
    // calls with the 12 members and stops the build on a mismatch.
    template <class F>
    static constexpr void fields(F&& f) {
        // The string is the dump's key, apart from the member's name: renaming only the member
        // leaves dumps unchanged.
        f("Pays_ADV", &OpponentSetup::Pays_ADV);
        f("Pays_ADV_Abv", &OpponentSetup::Pays_ADV_Abv);
        f("Pays_ADV_Flag", &OpponentSetup::Pays_ADV_Flag);
        f("ADV_Color", &OpponentSetup::ADV_Color);
        f("niveau_ADV", &OpponentSetup::niveau_ADV);
        f("Clear_ADV", &OpponentSetup::Clear_ADV);
        f("A_Drop", &OpponentSetup::A_Drop);
        f("A_Drive", &OpponentSetup::A_Drive);
        f("A_Stamina", &OpponentSetup::A_Stamina);
        f("vitesse_ADV", &OpponentSetup::vitesse_ADV);
        f("ADV_IA", &OpponentSetup::ADV_IA);
        f("A_Serve", &OpponentSetup::A_Serve);
    }
};

}  // namespace state
