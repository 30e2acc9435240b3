/*
 * Holds the constant tables of the sixteen Opens to facts written down here a second time: levels,
 * country codes, number ranges and the form of the surnames. Nothing is loaded or drawn; the tests
 * read Open_Rosters, kOpenUserLevel and kRosterSurnames directly and share no state that changes.
 * Rules for computer entrants leave out the user's row, which must stay blank in every roster. A
 * change to a roster may therefore need a matching change in the level counts or the code list.
 */
#include "tournament/rosters.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "shell/countries.h"

namespace tournament {

// Sits in RosterRow's own namespace, where gtest finds it by argument lookup, so a failed
// comparison shows the row's cells.
void PrintTo(const RosterRow& row, std::ostream* os) {
    *os << '{' << row.code << ", " << row.level << ", " << row.outfit << ", " << row.name << '}';
}

}  // namespace tournament

namespace {

using tournament::kUserRow;
using tournament::Open_Rosters;

// How many computer entrants of each Open play at each level, with the user's level, as the
// design counts them apart from the rosters.
struct LevelCount {
    int userLevel;
    // The index is the level minus 1. Each line adds up to 31, the 32 entries without the user:
    // Open 5 has 20 + 9 + 2 + 0.
    std::array<int, 4> computers;  // levels 1 to 4
};
// clang-format off
constexpr std::array<LevelCount, state::kOpens> kLevelCounts{{
    {1, {22,  9,  0,  0}},
    {1, {20, 11,  0,  0}},
    {1, {21, 10,  0,  0}},
    {1, {23,  8,  0,  0}},
    {2, {22,  9,  0,  0}},
    {1, {20,  9,  2,  0}},
    {1, {18, 11,  2,  0}},
    {1, {12, 16,  3,  0}},
    {2, { 7, 19,  5,  0}},
    {2, {10, 10, 10,  1}},
    {2, { 2,  8, 17,  4}},
    {2, { 0,  8, 16,  7}},
    {2, { 0, 12, 10,  9}},
    {2, { 0,  1, 18, 12}},
    {2, { 0,  0, 13, 18}},
    {4, { 0,  0,  0, 31}},
}};
// clang-format on

// The codes the rosters may use, each a country of the Country_Table.
const std::set<std::string_view> kRosterCodes{
    "ALG", "ARG", "AUS", "AUT", "BEL", "BRA", "CAN", "CHN", "CIV", "CUB", "DEN",
    "EGY", "ENG", "ESP", "FIN", "FRA", "GER", "GUA", "HUN", "INA", "IND", "JAM",
    "JPN", "KOR", "MAR", "MEX", "MLS", "MRI", "NGR", "NZL", "PER", "POR", "RSA",
    "RUS", "SCO", "SEY", "SGP", "SRI", "SWE", "THA", "UGA", "USA", "VIE"};

// Calls f with Open, row and entry in reading order, Open 0 row 0 first. The test of the name
// numbers depends on that order.
template <class F>
void forEachComputer(F&& f) {
    for (int t = 0; t < state::kOpens; ++t) {
        for (int r = 0; r < state::kBracketEntries; ++r) {
            if (r != kUserRow) f(t, r, Open_Rosters[t][r]);
        }
    }
}

TEST(OpenRosters, LevelsCountAsTheDesignCountsThem) {
    for (int t = 0; t < state::kOpens; ++t) {
        SCOPED_TRACE("Open " + std::to_string(t));
        std::array<int, 4> counts{};
        for (int r = 0; r < state::kBracketEntries; ++r) {
            if (r == kUserRow) continue;
            const int level = Open_Rosters[t][r].level;
            // The level becomes an index two lines on, so a wrong one has to end the test first:
            // level 4 counts in slot 3, and level 0 would write in front of the array.
            ASSERT_GE(level, 1);
            ASSERT_LE(level, 4);
            ++counts[level - 1];
        }
        EXPECT_EQ(counts, kLevelCounts[t].computers);
        EXPECT_EQ(tournament::kOpenUserLevel[t], kLevelCounts[t].userLevel);
    }
}

TEST(OpenRosters, TheFirstOpenHasNoneAboveTwoAndTheLastIsAllFours) {
    // States both ends of the range without kLevelCounts, so it still holds when that table is
    // edited together with the rosters.
    for (int r = 0; r < state::kBracketEntries; ++r) {
        if (r == kUserRow) continue;
        EXPECT_LE(Open_Rosters[0][r].level, 2) << "Open 0 row " << r;
        EXPECT_EQ(Open_Rosters[15][r].level, 4) << "Open 15 row " << r;
    }
    EXPECT_EQ(tournament::kOpenUserLevel[15], 4);
}

TEST(OpenRosters, UsesEveryListedCodeAndNoOther) {
    std::set<std::string_view> used;
    forEachComputer([&](int t, int r, const tournament::RosterRow& row) {
        EXPECT_TRUE(kRosterCodes.contains(row.code)) << "Open " << t << " row " << r;
        // Collects what is really used, so the comparison below catches the other direction too: a
        // listed code that no roster has.
        used.insert(row.code);
    });
    EXPECT_EQ(used, kRosterCodes);
    for (std::string_view code : kRosterCodes) {
        // Ties the list to the country table: a code added to it also needs a row there.
        EXPECT_TRUE(shell::countryRowOf(code).has_value()) << code;
    }
}

TEST(OpenRosters, OutfitsAndNameNumbersStayInRange) {
    forEachComputer([](int t, int r, const tournament::RosterRow& row) {
        // Both ranges start at 1 and include their upper end, so outfit 6 and name number
        // kRosterNames are allowed.
        EXPECT_GE(row.outfit, 1) << "Open " << t << " row " << r;
        EXPECT_LE(row.outfit, 6) << "Open " << t << " row " << r;
        EXPECT_GE(row.name, 1) << "Open " << t << " row " << r;
        EXPECT_LE(row.name, tournament::kRosterNames) << "Open " << t << " row " << r;
    });
    // forEachComputer passes over the user's row, so it is checked here. It must hold no entrant,
    // since loading fills that row from the profile.
    for (int t = 0; t < state::kOpens; ++t)
        EXPECT_EQ(Open_Rosters[t][kUserRow], tournament::RosterRow{});
}

// Reading Open 0 row 0 onward, each name number is either one seen before or the next new one.
TEST(OpenRosters, NameNumbersCountInOrderOfFirstOccurrence) {
    int highest = 0;
    forEachComputer([&](int t, int r, const tournament::RosterRow& row) {
        // After a highest number of 4, the next row may hold 1 to 5. A 6 would mean that 5 was
        // skipped or comes too late.
        EXPECT_LE(row.name, highest + 1) << "Open " << t << " row " << r;
        if (row.name > highest) highest = row.name;
    });
    // As the highest number grows by one at a time, reaching kRosterNames shows that each number
    // from 1 up is in use.
    EXPECT_EQ(highest, tournament::kRosterNames);
}

// The same entrant twice in one roster: every cell but the label equal.
TEST(OpenRosters, HoldsTheTwoDoubledEntrants) {
    struct Twin {
        int open;
        int row;
        int twin;
    };
    // The doubles are part of the data and have to stay: changing one twin without the other fails
    // here.
    for (const Twin& d : {Twin{6, 9, 23}, Twin{14, 5, 25}}) {
        EXPECT_EQ(Open_Rosters[d.open][d.row], Open_Rosters[d.open][d.twin])
            << "Open " << d.open << " rows " << d.row << " and " << d.twin;
    }
}

// A name number stands for one surname, so an entrant's country hardly ever changes with
// it; the one exception plays for two neighbours.
TEST(OpenRosters, ANameNumberKeepsItsCountryButOne) {
    // A set for each number, so the same pairing in several Opens counts once and a second country
    // stands out.
    std::map<int, std::set<std::string_view>> countries;
    forEachComputer(
        [&](int, int, const tournament::RosterRow& row) { countries[row.name].insert(row.code); });
    for (const auto& [name, codes] : countries) {
        // Both countries have to be found for 55, so a roster that drops either of them fails as
        // well.
        if (name == 55) {
            EXPECT_EQ(codes, (std::set<std::string_view>{"AUS", "NZL"}));
        } else {
            EXPECT_EQ(codes.size(), 1u) << "name " << name;
        }
    }
}

// Compares ASCII ranges, so the answer doesn't depend on the locale. Lower case passes, because
// the test below asks for a capital only at the front.
bool nameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '\'';
}

TEST(RosterSurnames, AreDistinctUpperCaseSurnamesOfTwoToTenCharacters) {
    std::set<std::string_view> seen;
    for (std::string_view name : tournament::kRosterSurnames) {
        SCOPED_TRACE(std::string(name));
        // insert reports false for a name already in the set, which shows a duplicate at the entry
        // itself and not just in the final count.
        EXPECT_TRUE(seen.insert(name).second) << "twice";
        EXPECT_GE(name.size(), 2u);
        EXPECT_LE(name.size(), 10u);
        EXPECT_TRUE(name.front() >= 'A' && name.front() <= 'Z');
        for (char c : name) EXPECT_TRUE(nameCharacter(c)) << "'" << c << "'";
        EXPECT_NE(name.back(), ' ');
    }
    EXPECT_EQ(seen.size(), 138u);
}

// Exactly two names share a surname, told apart by an initial after a space.
TEST(RosterSurnames, TwoShareASurnameWithDifferentInitials) {
    std::map<std::string_view, int> bySurname;
    for (std::string_view name : tournament::kRosterSurnames) {
        // An initial is a capital at the very end with a space before it, so "ABC D" counts as
        // "ABC". The length test comes first and keeps at least one character in front. The cast
        // is needed because isupper is undefined for negative char values.
        const bool initialled = name.size() > 2 && name[name.size() - 2] == ' ' &&
                                std::isupper(static_cast<unsigned char>(name.back()));
        ++bySurname[initialled ? name.substr(0, name.size() - 2) : name];
    }
    int shared = 0;
    for (const auto& [surname, count] : bySurname) {
        if (count > 1) {
            // A surname may be held by two names but not three; shared counts such surnames, not
            // the names that hold them.
            EXPECT_EQ(count, 2) << surname;
            ++shared;
        }
    }
    EXPECT_EQ(shared, 1);
}

}  // namespace
