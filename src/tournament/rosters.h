/*
 * Turns hand-written text lines into the typed roster of each Open while the program is being
 * compiled. Each Open has four parallel lines in kRosterLines; parse splits them with entries,
 * checks the numbers with number and joins the four entries at each position into one RosterRow. A
 * throw reached in that work is not a constant expression, so a bad line becomes a compile error
 * and no check is left for run time. loadRoster then reads Open_Rosters and kOpenUserLevel by Open
 * index and puts the profile into the user's row.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/countries.h"
#include "state/values/tournament.h"
#include "tournament/roster_names.h"

namespace tournament {

// Counted from 0, so it is the last entry of the second group of eight and its label reads "16. ".
// The text lines, parse and loadRoster all depend on this place; moving it means moving "you" and
// "U" in every line of kRosterLines.
constexpr int kUserRow = 15;
// The two markers are not part of the roster text: loadRoster writes one or the other into each HS
// entry, which tells the user's row from a computer entrant's.
constexpr int kComputerMarker = 1;
constexpr int kUserMarker = 6;

// One row of a roster. The user's row holds no code and zeros: its cells come from the
// profile when the roster is loaded.
struct RosterRow {
    // A view into the string literals of kRosterLines, which live as long as the program, so a row
    // owns no text. loadRoster makes its own string from it.
    std::string_view code;
    int level = 0;   // 1 to 4
    int outfit = 0;  // 1 to 6
    // The 0 of the user's row is not a usable number: rosterSurname subtracts 1 before indexing,
    // so that row must be handled before any name lookup, as loadRoster does.
    int name = 0;    // name number, 1 to 138

    // Compares all four fields, the code by its text and not its address, and so lets whole
    // Rosters be compared with ==, also in constant expressions.
    friend constexpr bool operator==(const RosterRow&, const RosterRow&) = default;
};
using Roster = std::array<RosterRow, state::kBracketEntries>;

// A roster as the designers wrote it: four lines of 32 entries, rows 0 to 31 in groups of
// eight; the user's row 15 reads "you" among the codes and "U" among the numbers.
struct RosterLines {
    // Entry r of each line describes the same row r, so an entrant is added, removed or moved in
    // all four at once. In Open 0, row 2 reads MRI, 2, 4 and 3: level 2, outfit 4 and name number
    // 3, SEEGOBIN.
    std::string_view codes;
    std::string_view levels;
    std::string_view outfits;
    std::string_view names;
};

namespace roster_lines {

using Entries = std::array<std::string_view, state::kBracketEntries>;

// A line's entries, the group bars left out. A misshapen line stops the build.
constexpr Entries entries(std::string_view line) {
    // The entries are views into the line itself, so the line's text must outlive them.
    Entries out{};
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        // Runs of spaces are stepped over one at a time, so extra padding between entries makes no
        // empty entry.
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = line.find(' ', i);
        // The last entry has no space after it; it ends where the line does.
        if (end == std::string_view::npos) end = line.size();
        const std::string_view word = line.substr(i, end - i);
        i = end;
        // Bars are dropped wherever they stand and only help the reader count; the total of 32 is
        // what is checked.
        if (word == "|") continue;
        // Tested before the write, so a 33rd entry stops here instead of landing past the end of
        // out.
        if (count == out.size()) throw "a roster line holds more than 32 entries";
        out[count++] = word;
    }
    // A short line would otherwise leave empty entries at its end, with every row after the gap
    // out of step with the other lines.
    if (count != out.size()) throw "a roster line holds fewer than 32 entries";
    return out;
}

// Reads an unsigned decimal number and accepts lo and hi themselves. A sign or a letter is
// refused, so a "U" outside the user's row stops the build.
constexpr int number(std::string_view word, int lo, int hi) {
    if (word.empty()) throw "an empty roster number";
    int value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') throw "a roster number holds a non-digit";
        // Each digit moves the earlier ones up one place: "138" goes 1, 13, 138.
        value = value * 10 + (c - '0');
    }
    if (value < lo || value > hi) throw "a roster number out of its range";
    return value;
}

// Splits all four lines first, so each is known to hold 32 entries before the loop indexes them by
// row.
constexpr Roster parse(const RosterLines& lines) {
    const Entries codes = entries(lines.codes);
    const Entries levels = entries(lines.levels);
    const Entries outfits = entries(lines.outfits);
    const Entries names = entries(lines.names);
    Roster roster{};
    for (std::size_t r = 0; r < roster.size(); ++r) {
        // Comes before the number checks, which would refuse "U". Asking for the mark in all four
        // lines also catches a line that has slipped by an entry across this row.
        if (r == kUserRow) {
            if (codes[r] != "you" || levels[r] != "U" || outfits[r] != "U" || names[r] != "U") {
                throw "row 15 is the user's";
            }
            // The row keeps its initial empty code and zeros.
            continue;
        }
        // Catches a mistyped country code at build time; loadRoster later looks up the entrant's
        // flag by this same code.
        if (!shell::countryRowOf(codes[r])) throw "a roster code outside the Country_Table";
        // These ranges are what later code may rely on: a name number from 1 to kRosterNames keeps
        // rosterSurname's index within 0 to 137.
        roster[r] = {codes[r], number(levels[r], 1, 4), number(outfits[r], 1, 6),
                     number(names[r], 1, kRosterNames)};
    }
    return roster;
}

}  // namespace roster_lines

// Open t's roster lines.
// clang-format off
inline constexpr std::array<RosterLines, state::kOpens> kRosterLines{{
    {// Open 0
     .codes   = "NGR ALG MRI UGA NGR MAR EGY NZL | NGR BRA EGY ALG NGR CIV ALG you | NGR AUS ALG MRI NGR ALG SEY RSA | NGR GUA MEX SRI NGR ALG ALG NZL",
     .levels  = "1 2 2 2 2 2 1 1 | 1 1 1 1 1 1 1 U | 1 1 1 1 1 1 1 1 | 1 1 1 2 2 2 2 1",
     .outfits = "4 4 4 2 4 3 2 2 | 4 4 2 4 4 5 4 U | 4 1 4 4 4 4 6 4 | 4 6 4 6 4 4 4 2",
     .names   = "1 2 3 4 5 6 7 8 | 9 10 11 12 13 14 15 U | 16 17 18 19 20 21 22 23 | 24 25 26 27 28 29 30 31"},
    {// Open 1
     .codes   = "GUA ARG ALG CUB NGR JAM GUA PER | CAN BRA EGY MEX AUS USA NGR you | RSA ARG ESP USA CUB PER CAN BRA | MRI GUA MEX JAM ARG MEX USA NZL",
     .levels  = "2 2 2 2 2 2 1 1 | 1 1 1 1 1 1 1 U | 1 1 2 1 1 1 1 1 | 1 1 1 2 2 2 2 1",
     .outfits = "6 6 4 3 4 5 6 3 | 3 4 2 4 1 1 4 U | 4 6 3 1 3 3 3 4 | 4 6 4 5 6 4 1 2",
     .names   = "32 33 2 34 24 35 36 37 | 38 10 11 39 17 40 13 U | 23 41 42 43 44 45 46 47 | 3 25 26 48 49 50 51 8"},
    {// Open 2
     .codes   = "GUA ARG AUS CUB NZL JAM GUA JPN | CAN BRA AUS MEX AUS USA NGR you | RSA NZL AUS USA AUS INA CAN BRA | MRI IND NZL AUS SRI JPN INA NZL",
     .levels  = "2 2 2 2 2 2 1 1 | 1 1 1 1 1 1 1 U | 1 1 1 1 1 1 1 1 | 1 2 1 1 2 2 2 1",
     .outfits = "6 6 1 3 2 5 6 5 | 3 4 1 4 1 1 4 U | 4 2 1 1 1 5 3 4 | 4 4 2 1 6 5 5 2",
     .names   = "32 33 52 34 53 35 36 54 | 38 10 55 39 17 40 13 U | 23 56 57 43 58 59 46 47 | 3 60 61 62 27 63 64 8"},
    {// Open 3
     .codes   = "GUA ARG BRA CUB NGR JAM GUA PER | CAN BRA BRA MEX AUS USA NGR you | RSA ARG BRA USA CUB PER CAN BRA | BRA GUA MEX JAM ARG MEX USA BRA",
     .levels  = "2 2 2 2 2 2 1 1 | 1 1 1 1 1 1 1 U | 1 1 1 2 1 1 1 1 | 1 1 2 1 1 1 1 1",
     .outfits = "6 6 4 3 4 5 6 3 | 3 4 4 4 1 1 4 U | 4 6 4 1 3 3 3 4 | 4 6 4 5 6 4 1 4",
     .names   = "32 33 65 34 24 35 36 37 | 38 10 66 39 17 40 13 U | 23 41 67 43 44 45 46 47 | 68 25 26 48 49 50 51 69"},
    {// Open 4
     .codes   = "NGR ALG MRI UGA NGR MAR EGY NZL | NGR BRA EGY ALG NGR CIV ALG you | NGR AUS ALG MRI NGR ALG SEY RSA | NGR GUA FRA CUB NGR ALG ALG NZL",
     .levels  = "1 2 2 2 2 2 1 1 | 1 1 1 1 1 1 1 U | 1 1 1 2 1 1 1 1 | 1 1 1 2 1 2 2 1",
     .outfits = "4 4 4 2 4 3 2 2 | 4 4 2 4 4 5 4 U | 4 1 4 4 4 4 6 4 | 4 6 1 3 4 4 4 2",
     .names   = "1 2 3 4 5 6 7 8 | 9 47 11 12 13 14 15 U | 16 57 18 19 20 21 22 23 | 24 25 70 34 28 29 30 55"},
    {// Open 5
     .codes   = "GUA ARG BRA CUB NGR JAM GUA USA | CAN BRA BRA MEX USA USA CAN you | CAN ARG BRA USA CUB PER CAN BRA | BRA GUA MEX JAM ARG MEX USA BRA",
     .levels  = "2 2 2 2 2 2 1 1 | 1 1 1 1 1 1 1 U | 1 1 1 3 1 1 1 1 | 1 1 1 2 3 2 2 1",
     .outfits = "6 6 4 3 4 5 6 1 | 3 4 4 4 1 1 3 U | 3 6 4 1 3 3 3 4 | 4 6 4 5 6 4 1 4",
     .names   = "32 33 65 34 24 35 36 71 | 38 10 66 39 72 40 73 U | 74 41 67 43 44 45 46 47 | 68 25 26 48 49 50 51 69"},
    {// Open 6
     .codes   = "CHN ARG AUS MLS NZL CHN GUA JPN | CAN BRA AUS MEX AUS USA NGR you | THA NZL AUS JPN AUS INA CAN BRA | MRI IND NZL AUS SRI JPN INA NZL",
     .levels  = "3 1 1 2 1 2 1 2 | 1 1 1 2 1 1 1 U | 2 1 1 2 1 2 1 1 | 1 2 1 2 2 3 2 1",
     .outfits = "3 6 1 1 2 3 6 5 | 3 4 1 4 1 1 4 U | 6 2 1 5 1 5 3 4 | 4 4 2 1 6 5 5 2",
     .names   = "75 33 52 76 53 77 36 54 | 38 47 55 39 17 40 13 U | 78 56 57 79 58 59 46 47 | 3 60 61 62 27 63 64 8"},
    {// Open 7
     .codes   = "CHN IND VIE MLS THA CHN IND JPN | THA FRA VIE ENG AUS KOR SGP you | THA KOR CHN JPN AUS INA VIE SGP | MRI IND CHN THA SRI JPN INA THA",
     .levels  = "3 2 1 2 1 2 3 2 | 1 2 1 2 1 2 1 U | 2 1 2 2 1 2 1 1 | 1 2 3 2 2 2 2 1",
     .outfits = "3 4 3 1 6 3 4 5 | 6 1 3 6 1 6 1 U | 6 6 3 5 1 5 3 1 | 4 5 3 6 6 5 5 6",
     .names   = "75 80 81 76 82 77 83 54 | 84 70 85 86 17 87 88 U | 78 89 90 79 58 59 91 92 | 3 60 93 94 27 63 64 95"},
    {// Open 8
     .codes   = "CHN IND SRI MLS DEN CHN IND JPN | THA FRA VIE ENG IND KOR SGP you | THA KOR CHN JPN KOR INA VIE SGP | IND IND CHN ESP SRI JPN INA SRI",
     .levels  = "3 2 1 2 3 3 2 2 | 1 2 1 2 2 2 2 U | 2 1 2 2 2 3 1 1 | 2 2 3 2 2 2 2 1",
     .outfits = "3 4 6 1 3 3 4 5 | 6 1 3 6 4 6 1 U | 6 6 3 5 6 5 3 1 | 4 4 3 3 6 5 5 6",
     .names   = "75 80 96 76 97 77 83 54 | 84 98 85 86 99 87 88 U | 78 89 90 79 100 59 91 92 | 101 60 93 42 27 63 64 102"},
    {// Open 9
     .codes   = "CHN FRA DEN MLS GER CHN FRA JPN | CAN BRA AUS MEX ENG FIN NGR you | THA FRA AUS RUS SWE INA CAN FRA | MRI DEN ENG FRA SRI JPN INA FRA",
     .levels  = "3 2 3 2 2 2 3 3 | 1 1 1 1 2 2 1 U | 1 1 1 3 2 2 1 4 | 1 3 3 3 2 3 3 2",
     .outfits = "3 1 3 1 2 3 1 5 | 3 4 1 4 6 6 4 U | 6 1 1 3 5 5 3 1 | 4 3 6 1 6 5 5 1",
     .names   = "75 103 97 76 104 77 105 54 | 38 47 55 39 86 106 13 U | 78 107 57 108 109 59 46 110 | 3 111 112 70 27 63 64 98"},
    {// Open 10
     .codes   = "CHN IND SRI MLS DEN CHN IND JPN | THA FRA VIE ENG IND KOR SGP you | MLS KOR CHN JPN KOR INA VIE SGP | MLS IND CHN ESP SRI JPN MLS SRI",
     .levels  = "4 3 1 3 4 3 3 3 | 3 3 3 3 2 2 1 U | 2 3 3 3 3 3 2 2 | 3 3 3 2 2 4 4 2",
     .outfits = "3 4 6 1 3 3 4 5 | 6 1 3 6 4 6 1 U | 1 6 3 5 6 5 3 1 | 1 4 3 3 6 5 1 6",
     .names   = "75 80 96 76 111 77 83 54 | 84 98 85 86 99 87 88 U | 113 89 90 79 100 59 91 92 | 114 60 93 42 27 63 115 102"},
    {// Open 11
     .codes   = "CHN IND SRI JPN DEN CHN IND JPN | THA FRA VIE JPN IND KOR SGP you | MLS KOR CHN JPN KOR INA JPN SGP | MLS DEN CHN SWE JPN JPN MLS SRI",
     .levels  = "4 4 2 3 4 4 3 3 | 3 3 3 3 3 2 2 U | 3 2 2 3 3 4 3 2 | 2 3 4 3 4 3 3 2",
     .outfits = "3 4 6 5 3 3 4 5 | 6 1 3 5 4 6 1 U | 1 6 3 5 6 5 5 1 | 1 3 3 5 5 5 1 6",
     .names   = "75 80 96 116 111 77 83 54 | 84 98 85 117 99 87 88 U | 113 89 90 79 100 59 118 92 | 114 97 93 109 119 63 115 102"},
    {// Open 12
     .codes   = "CHN FRA DEN BEL GER CHN DEN JPN | HUN BRA AUS DEN ENG FIN POR you | THA FRA AUS RUS SWE SCO CAN FRA | DEN DEN ENG FRA AUT JPN INA DEN",
     .levels  = "3 3 4 3 2 3 4 4 | 2 2 2 4 4 2 2 U | 2 2 2 3 3 3 2 4 | 3 3 4 2 2 3 4 4",
     .outfits = "3 1 3 3 2 3 3 5 | 2 4 1 3 6 6 4 U | 6 1 1 3 5 1 3 1 | 3 3 6 1 3 5 5 3",
     .names   = "75 103 97 120 104 77 121 54 | 122 47 55 123 86 106 124 U | 78 107 57 108 109 125 46 110 | 126 111 112 70 127 63 64 128"},
    {// Open 13
     .codes   = "CHN IND SRI INA DEN CHN IND JPN | INA FRA VIE ENG IND KOR SGP you | MLS KOR CHN JPN KOR INA VIE SGP | MLS IND INA ESP SRI JPN INA SRI",
     .levels  = "3 4 4 4 4 4 3 3 | 3 3 3 3 4 4 3 U | 3 3 4 4 3 3 2 3 | 3 3 3 3 4 4 4 3",
     .outfits = "3 4 6 5 3 3 4 5 | 5 1 3 6 4 6 1 U | 1 1 3 5 6 5 3 1 | 1 4 5 3 6 5 5 6",
     .names   = "75 80 96 129 111 77 83 54 | 130 98 85 86 99 87 88 U | 113 89 131 79 100 59 91 92 | 114 60 132 42 27 63 133 102"},
    {// Open 14
     .codes   = "CHN FRA DEN BEL GER CHN ENG JPN | HUN BRA INA DEN ENG FIN POR you | THA FRA ENG RUS SWE SCO CAN FRA | KOR CHN ENG FRA AUT JPN INA DEN",
     .levels  = "4 4 4 4 4 4 3 3 | 3 3 3 3 3 3 3 U | 3 3 4 4 4 4 4 4 | 4 4 3 3 4 4 4 4",
     .outfits = "3 1 3 3 2 3 6 5 | 2 4 5 3 6 6 4 U | 6 1 6 3 5 1 3 1 | 6 3 6 1 3 5 5 3",
     .names   = "75 103 97 120 104 77 134 54 | 122 47 133 123 86 106 124 U | 78 107 135 108 109 125 46 110 | 100 77 112 70 127 63 64 128"},
    {// Open 15
     .codes   = "CHN IND SRI INA DEN CHN IND JPN | INA FRA VIE CHN IND KOR SGP you | MLS KOR CHN JPN KOR INA VIE SGP | MLS IND CHN ESP SRI JPN INA CHN",
     .levels  = "4 4 4 4 4 4 4 4 | 4 4 4 4 4 4 4 U | 4 4 4 4 4 4 4 4 | 4 4 4 4 4 4 4 4",
     .outfits = "3 4 6 5 3 3 4 5 | 5 1 3 3 4 6 1 U | 1 6 3 5 6 5 3 1 | 1 4 3 3 6 5 5 3",
     .names   = "75 80 96 129 111 77 83 54 | 130 98 85 131 99 87 88 U | 113 89 136 79 100 59 91 92 | 114 60 137 42 27 63 133 138"},
}};
// clang-format on

// Open_Rosters: the 31 computer entrants and the user's row of each Open's bracket, in roster
// order. Quick play's second Open plays roster 1.
inline constexpr std::array<Roster, state::kOpens> Open_Rosters = [] {
    // The lambda initializes a constexpr variable, so it has to run in the compiler, which is what
    // turns the throws above into build errors.
    std::array<Roster, state::kOpens> rosters{};
    for (std::size_t t = 0; t < rosters.size(); ++t) {
        // Both arrays are sized by kOpens. If that count grew without new lines here, the added
        // element would hold empty lines and entries would refuse them.
        rosters[t] = roster_lines::parse(kRosterLines[t]);
    }
    return rosters;
}();

// The user's level in each Open's bracket. Open 4's stands above those of Opens 5 to 7, and
// is meant to.
inline constexpr std::array<int, state::kOpens> kOpenUserLevel{1, 1, 1, 1, 2, 1, 1, 1,
                                                               2, 2, 2, 2, 2, 2, 2, 4};

}  // namespace tournament
