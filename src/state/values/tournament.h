#pragma once

#include <array>
#include <string>

#include "state/value_fields.h"
#include "state/values/challenge_tables.h"

namespace state {

constexpr int kBracketEntries = 32;
constexpr int kBracketResults = 31;  // 16 + 8 + 4 + 2 + 1 decided winners
constexpr int kOpens = 16;

// Roster_Entry: one entrant of a bracket, a row of HS or TT.
struct Roster_Entry {
    std::string label;  // 0: " 1. " .. "32. ", the roster row counted from 1
    int flag = 0;       // 1: Flag_Id
    std::string code;   // 2: three-letter country code
    std::string name;   // 3: upper-case surname
    int marker = 0;     // 4: 1 a computer entrant, 6 the user
    int level = 0;      // 5: 1 to 4
    int outfit = 0;     // 6: 1 to 6

    friend bool operator==(const Roster_Entry&, const Roster_Entry&) = default;
    template <class Json>
    friend void to_json(Json& j, const Roster_Entry& e) {
        j = Json::array({e.label, e.flag, e.code, e.name, e.marker, e.level, e.outfit});
    }
};

// Result_Entry: one decided winner of the bracket, a row of TAB_RESULT.
struct Result_Entry {
    std::string name;  // 0: empty while the match is undecided (the game shows 0)
    int flag = 0;      // 1: Flag_Id
    int level = 0;     // 2: 1 to 4, all that decides a computer match
    int marker = 0;    // 3: 1 a computer entrant, above 2 the user
    std::string code;  // 4
    int outfit = 0;    // 5: 0 in the rows the user's result buttons write

    bool decided() const { return !name.empty(); }
    friend bool operator==(const Result_Entry&, const Result_Entry&) = default;
    template <class Json>
    friend void to_json(Json& j, const Result_Entry& e) {
        j = Json::array(
            {e.decided() ? Json(e.name) : Json(0), e.flag, e.level, e.marker, e.code, e.outfit});
    }
};

// Open_Card: one Open's card on a selection screen, a row of TAB_GAME. Columns 1 and 7 hold
// nothing.
struct Open_Card {
    std::string venue;   // 0: venue picture, or the locked placeholder
    std::string badge;   // 2: badge picture, or the locked placeholder
    std::string name;    // 3: "NIGERIA Open" ..
    int flag = 0;        // 4: host Flag_Id, or the locked placeholder's
    std::string entry;   // 5: "32 players" or "Not Available"
    std::string reward;  // 6: "150 EXP" .. or "NEEDS 700 EXP"

    friend bool operator==(const Open_Card&, const Open_Card&) = default;
    template <class Json>
    friend void to_json(Json& j, const Open_Card& c) {
        j = Json::array({c.venue, nullptr, c.badge, c.name, c.flag, c.entry, c.reward, nullptr});
    }
};

struct MapPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const MapPoint&, const MapPoint&) = default;
    template <class Json>
    friend void to_json(Json& j, const MapPoint& p) {
        j = Json::array({p.x, p.y});
    }
};

// Tournaments: the selection screens' cards and map points, the loaded roster HS, the drawn
// bracket TT (with the draw's swap buffer SH and rows P and G), the decided winners
// TAB_RESULT and the Bracket_Cursors, the user's entrant values and the trophy rewards
// B_TR0_Clear .. B_TR15_XP (B_TR[i] for Open i).
struct Tournament {
    std::array<Open_Card, kOpens> TAB_GAME{};
    std::array<MapPoint, kOpens> TAB_MAP{};
    std::array<Roster_Entry, kBracketEntries> HS{};
    std::array<Roster_Entry, kBracketEntries> TT{};
    std::array<Roster_Entry, kBracketEntries> SH{};
    double P = 0;
    double G = 0;
    std::array<Result_Entry, kBracketResults> TAB_RESULT{};
    int n = 0;
    int j = 0;
    int k = 0;
    int m = 0;
    int n_Init = 0;
    int j_Init = 0;
    int i_Tour = 0;
    int Player_define = 0;
    int Player_IA = 0;
    int Player_Level = 0;
    std::array<Bonus_Entry, kOpens> B_TR{};

    template <class F>
    static constexpr void fields(F&& f) {
        f("TAB_GAME", &Tournament::TAB_GAME);
        f("TAB_MAP", &Tournament::TAB_MAP);
        f("HS", &Tournament::HS);
        f("TT", &Tournament::TT);
        f("SH", &Tournament::SH);
        f("P", &Tournament::P);
        f("G", &Tournament::G);
        f("TAB_RESULT", &Tournament::TAB_RESULT);
        f("n", &Tournament::n);
        f("j", &Tournament::j);
        f("k", &Tournament::k);
        f("m", &Tournament::m);
        f("n_Init", &Tournament::n_Init);
        f("j_Init", &Tournament::j_Init);
        f("i_Tour", &Tournament::i_Tour);
        f("Player_define", &Tournament::Player_define);
        f("Player_IA", &Tournament::Player_IA);
        f("Player_Level", &Tournament::Player_Level);
        f("B_TR", &Tournament::B_TR);
    }
};

}  // namespace state
