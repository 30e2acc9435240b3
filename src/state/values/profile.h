#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "state/value_fields.h"
#include "state/values/skills.h"

namespace state {

// Rows of TAB_LOCK: the drills in Drill_Kind order, then challenges and tournaments.
constexpr int kLockRows = 6;
constexpr std::array<int, kLockRows> kLockRowWidths{4, 4, 4, 4, 16, 16};
constexpr int Lock_Row_Challenge = 4;
constexpr int Lock_Row_Tournament = 5;
constexpr int kTournaments = 16;

// The most a count of the profile holds (a skill, the experience, wins, losses, an Open's
// wins): far above anything play reaches, low enough that no sum in play overflows. A load
// cuts a larger count to it and a raise stops at it, so a saved count loads back the same.
constexpr int kMaxProfileCount = 1'000'000;

// Raises a count of the profile by a non-negative amount, stopping at kMaxProfileCount.
constexpr void raiseCount(int& count, int amount) {
    count = static_cast<int>(
        std::min(static_cast<long long>(count) + amount, static_cast<long long>(kMaxProfileCount)));
}

// Player_Profile: the career player, as the save file keeps it.
struct Profile {
    std::string Player_Name = "PLAYER";
    int Pays_Player = 0;  // a Flag_Id; 0 is the default flag
    std::string Pays_Abv = "???";
    Skills XP;  // XP_Clear .. XP_Stamina
    int XP_General = 0;
    int JO_Color = 2;
    std::array<std::array<int, 16>, kLockRows> TAB_LOCK{};
    int Player_Wins = 0;
    int Player_Lost = 0;
    // Player_T150_Wins_0 .. Player_T500_Wins_15, by tournament index.
    std::array<int, kTournaments> Player_T_Wins{};

    template <class F>
    static constexpr void fields(F&& f) {
        f("Player_Name", &Profile::Player_Name);
        f("Pays_Player", &Profile::Pays_Player);
        f("Pays_Abv", &Profile::Pays_Abv);
        f(FieldNames<6>{"XP_Clear", "XP_Drop", "XP_Drive", "XP_Serve", "XP_Speed", "XP_Stamina"},
          &Profile::XP);
        f("XP_General", &Profile::XP_General);
        f("JO_Color", &Profile::JO_Color);
        f("TAB_LOCK", &Profile::TAB_LOCK);
        f("Player_Wins", &Profile::Player_Wins);
        f("Player_Lost", &Profile::Player_Lost);
        f("Player_T_Wins", &Profile::Player_T_Wins);
    }
};

}  // namespace state
