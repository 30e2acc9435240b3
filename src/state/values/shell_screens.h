#pragma once

#include <array>
#include <string>

#include "state/value_fields.h"
#include "state/values/skills.h"

namespace state {

// Player creation: the country being chosen (a Country_Table row) and the name grid's
// cursor (menu 0 the character grid, 1 the DEL/END row; horz the column; vert the row).
struct PlayerCreation {
    int NB_FLAG = 0;
    int menu = 0;
    int horz = 0;
    int vert = 0;

    template <class F>
    static constexpr void fields(F&& f) {
        f("NB_FLAG", &PlayerCreation::NB_FLAG);
        f("menu", &PlayerCreation::menu);
        f("horz", &PlayerCreation::horz);
        f("vert", &PlayerCreation::vert);
    }
};

// Player card: the six skill percentages P_Clear .. P_Stamina (the match set-up screens
// write them too), and the card's own working figures. TC, TD, TH and TS hold TC0..TC3,
// TD0..TD3, TH0..TH3 and TS0..TS3 (clear, drop, drive and serve drill, by level); TM holds
// TM0..TM15.
struct PlayerCard {
    Skills P;
    int NbMatchs = 0;
    int Rate = 0;
    int Ttotal = 0;
    int TMtotal = 0;
    std::array<int, 4> TC{};
    std::array<int, 4> TD{};
    std::array<int, 4> TH{};
    std::array<int, 4> TS{};
    std::array<int, 16> TM{};

    template <class F>
    static constexpr void fields(F&& f) {
        f(FieldNames<6>{"P_Clear", "P_Drop", "P_Drive", "P_Serve", "P_Speed", "P_Stamina"},
          &PlayerCard::P);
        f("NbMatchs", &PlayerCard::NbMatchs);
        f("Rate", &PlayerCard::Rate);
        f("Ttotal", &PlayerCard::Ttotal);
        f("TMtotal", &PlayerCard::TMtotal);
        f("TC", &PlayerCard::TC);
        f("TD", &PlayerCard::TD);
        f("TH", &PlayerCard::TH);
        f("TS", &PlayerCard::TS);
        f("TM", &PlayerCard::TM);
    }
};

// Controls help: the page shown (0 to 2) and the help table, Tab_HELP[row][page]: row 0
// the page's picture, rows 1 to 8 its text lines.
struct ControlsHelp {
    int Curseur = 0;
    std::array<std::array<std::string, 3>, 9> Tab_HELP{};

    template <class F>
    static constexpr void fields(F&& f) {
        f("Curseur", &ControlsHelp::Curseur);
        f("Tab_HELP", &ControlsHelp::Tab_HELP);
    }
};

}  // namespace state
