#pragma once

#include <string>

#include "runtime/geometry.h"

namespace challenge_testing {

// Where a person touches on the way into a career match.
constexpr runtime::Vec2 kCareerOnStart{175, 850};
constexpr runtime::Vec2 kContinue{175, 815};
constexpr runtime::Vec2 kMatchOnMenu{420, 614};
constexpr runtime::Vec2 kResultButton{497, 272};

// A career with just enough experience for opponent 0, whose first-win flag is `flag`;
// `more` follows in the file.
inline std::string careerFixture(int flag, const std::string& more = "") {
    return std::string(R"([player]
Name = "NOVA"
Drapeau = 17
Abv = "FRA"
XP_Clear = 298
XP_Drop = 10
XP_Drive = 20
XP_Serve = 30
XP_Speed = 40
XP_Stamina = 50
XP_General = 240
Couleur = 1
Wins = 2
Lost = 5

[locked]
TAB_LOCK[4, 0] = )") +
           std::to_string(flag) + "\n" + more;
}

}  // namespace challenge_testing
