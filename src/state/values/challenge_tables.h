#pragma once

#include <array>
#include <string>

#include "state/value_fields.h"

namespace state {

// Challenge matches: one row of the opponent table TAB_CPU or of the preset players
// TAB_PLAYER. Each member's comment gives its column; columns 6 to 8 and 11 hold nothing.
struct CPU_Entry {
    int level = 0;                // 0: play level 1 to 4
    std::string lock1;            // 1: "" when open, "NOT AVAILABLE" when locked
    std::string name;             // 2: upper-case surname; "" when locked
    std::string code;             // 3: three-letter country code; "" when locked
    int flag = 0;                 // 4: Flag_Id of the code, or the locked placeholder
    std::string star;             // 5: the label's star picture
    std::string preview;          // 9: outfit preview picture
    int outfit = 0;               // 10: outfit colour
    std::array<int, 6> skills{};  // 12 to 17: Clear, Drop, Drive, Serve, Speed, Stamina
    std::string label;            // 18: "ROOKIE", "ADVANCED", "PRO", "MASTER"; "" when locked
    int townX = 0;                // 19
    int townY = 0;                // 20
    std::string lock2;            // 21: "" when open, "NEEDS <n> EXP" when locked

    friend bool operator==(const CPU_Entry&, const CPU_Entry&) = default;
    // For dumps: the row as its 22 columns, the empty ones null.
    template <class Json>
    friend void to_json(Json& j, const CPU_Entry& e) {
        j = Json::array({e.level,     e.lock1,     e.name,      e.code,      e.flag,
                         e.star,      nullptr,     nullptr,     nullptr,     e.preview,
                         e.outfit,    nullptr,     e.skills[0], e.skills[1], e.skills[2],
                         e.skills[3], e.skills[4], e.skills[5], e.label,     e.townX,
                         e.townY,     e.lock2});
    }
};

// One first-win reward: six skill amounts and an experience amount.
struct Bonus_Entry {
    int Clear = 0;
    int Drop = 0;
    int Drive = 0;
    int Serve = 0;
    int Speed = 0;
    int Stamina = 0;
    int XP = 0;

    friend bool operator==(const Bonus_Entry&, const Bonus_Entry&) = default;
    template <class Json>
    friend void to_json(Json& j, const Bonus_Entry& b) {
        j = Json{{"Clear", b.Clear}, {"Drop", b.Drop},       {"Drive", b.Drive}, {"Serve", b.Serve},
                 {"Speed", b.Speed}, {"Stamina", b.Stamina}, {"XP", b.XP}};
    }
};

// Challenge matches: the quick-play selectors (preset player, game length); the opponent
// table (16 career rows, or the 3 quick-play opponents in rows 0 to 2), the preset players,
// the game lengths (row 0 of TAB_POINTS), as the setup screens last wrote them; the setup
// screens' lower panel offset; the first-win rewards B_M0_Clear .. B_M15_XP, B_M[c] for
// opponent c.
struct ChallengeTables {
    int PLAYER_FLAG = 0;
    int POINTS_FLAG = 0;
    std::array<CPU_Entry, 16> TAB_CPU{};
    std::array<CPU_Entry, 3> TAB_PLAYER{};
    std::array<int, 3> TAB_POINTS{};
    int i_D = 0;
    std::array<Bonus_Entry, 16> B_M{};

    template <class F>
    static constexpr void fields(F&& f) {
        f("PLAYER_FLAG", &ChallengeTables::PLAYER_FLAG);
        f("POINTS_FLAG", &ChallengeTables::POINTS_FLAG);
        f("TAB_CPU", &ChallengeTables::TAB_CPU);
        f("TAB_PLAYER", &ChallengeTables::TAB_PLAYER);
        f("TAB_POINTS", &ChallengeTables::TAB_POINTS);
        f("i_D", &ChallengeTables::i_D);
        f("B_M", &ChallengeTables::B_M);
    }
};

}  // namespace state
