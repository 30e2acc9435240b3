/*
 * Checks the path from an Open's fixed roster to a drawn bracket: loadRoster() fills HS from the
 * chosen Open and the user's profile, then a draw fills TT from HS by swapping rows among the
 * first 30. Loading has to come first, since the draw works on whatever HS holds. The draw is
 * tested with fixed picks through drawBracketWith(), with a seeded generator through
 * drawBracket(), and through the two world objects. expectSoundDraw() states what must hold after
 * a draw whatever the picks were, and the tests share it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "runtime/rng.h"
#include "shell/countries.h"
#include "shell/start_menu.h"
#include "support/harness.h"
#include "tournament/roster_kinds.h"
#include "tournament/roster_loading.h"
#include "tournament/rosters.h"

namespace state {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Roster_Entry. The label is quoted because its leading space, as in " 7. ", matters.
void PrintTo(const Roster_Entry& e, std::ostream* os) {
    *os << '{' << '"' << e.label << "\", " << e.flag << ", " << e.code << ", " << e.name << ", "
        << e.marker << ", " << e.level << ", " << e.outfit << '}';
}

}  // namespace state

namespace {

using state::Roster_Entry;
using testing_support::Harness;

// The flag is looked up from the code, so the two always agree in the profile that loadRoster()
// reads.
void setUser(state::GameValues& g, const std::string& name, const std::string& code, int outfit) {
    g.profile.Player_Name = name;
    g.profile.Pays_Abv = code;
    g.profile.Pays_Player = shell::flagOf(code);
    g.profile.JO_Color = outfit;
}

// Each call returns values of its own, so two calls with the same Open give equal but independent
// states. The Open is passed on unchecked, which the test of out-of-range choices relies on.
state::GameValues loaded(int open) {
    state::GameValues g;
    setUser(g, "ANA", "POR", 3);
    g.shell.CPU_ADV = open;
    tournament::loadRoster(g);
    return g;
}

// The label's row: " 7. " is row 6.
int rowOfLabel(const std::string& label) {
    // stoi skips the leading space and stops at the dot, so " 7. " gives 7 and row 6. A label
    // without a number throws, which fails the test.
    return std::stoi(label) - 1;
}

TEST(RosterLabels, CountFromOneRightAlignedInTwoCharacters) {
    struct Case {
        int row;
        const char* label;
    };
    // Rows 8 and 9 are where the padding changes: " 9. " still needs a space, "10. " does not.
    for (const Case& c :
         {Case{0, " 1. "}, Case{8, " 9. "}, Case{9, "10. "}, Case{15, "16. "}, Case{31, "32. "}}) {
        EXPECT_EQ(tournament::rosterLabel(c.row), c.label);
    }
}

TEST(RosterLoading, FillsEveryRowFromTheOpensRosterAndTheUsersValues) {
    for (int t = 0; t < state::kOpens; ++t) {
        SCOPED_TRACE("Open " + std::to_string(t));
        const state::GameValues g = loaded(t);
        for (int r = 0; r < state::kBracketEntries; ++r) {
            const Roster_Entry& e = g.tournament.HS[r];
            EXPECT_EQ(e.label, tournament::rosterLabel(r));
            // The user's row takes nothing from the roster table: name, code, flag and outfit come
            // from the profile, the level from kOpenUserLevel. Its marker is 6, where the other
            // entrants have 1.
            if (r == tournament::kUserRow) {
                EXPECT_EQ(e, (Roster_Entry{"16. ", shell::flagOf("POR"), "POR", "ANA", 6,
                                           tournament::kOpenUserLevel[t], 3}));
                continue;
            }
            const tournament::RosterRow& row = tournament::Open_Rosters[t][r];
            // The table holds only code, full name, level and outfit. The flag is looked up from
            // the code and the name is cut down to the surname.
            EXPECT_EQ(
                e, (Roster_Entry{
                       tournament::rosterLabel(r), shell::flagOf(row.code), std::string(row.code),
                       std::string(tournament::rosterSurname(row.name)), 1, row.level, row.outfit}))
                << "row " << r;
            // The comparison above uses flagOf() for its expected value, so it would also hold for
            // a code that only yields the default flag. This check catches that.
            EXPECT_NE(e.flag, shell::kDefaultFlag) << "row " << r;
        }
    }
}

// The quick-play selection hands over 0 or 1, whichever cards it shows; 1 is roster 1.
TEST(RosterLoading, QuickPlaysSecondOpenLoadsRosterOneWithUserLevelOne) {
    state::GameValues g;
    setUser(g, "ANA", "POR", 3);
    g.shell.DEMO = state::PlayMode::QuickPlay;
    g.shell.CPU_ADV = 1;
    tournament::loadRoster(g);
    // loaded(1) does not set DEMO, so equality also shows that the mode has no say in the roster.
    EXPECT_EQ(g.tournament.HS, loaded(1).tournament.HS);
    EXPECT_NE(g.tournament.HS, loaded(5).tournament.HS);
    EXPECT_EQ(g.tournament.HS[15].level, 1);
}

// Loading again keeps nothing of the last roster and takes the user as they are now.
TEST(RosterLoading, LoadingAgainRebuildsWithTheUsersValuesOfThatMoment) {
    state::GameValues g = loaded(9);
    setUser(g, "BO", "KOR", 5);
    g.shell.CPU_ADV = 3;
    tournament::loadRoster(g);

    // The same user and Open loaded into untouched values. Anything left over from Open 9 or from
    // ANA would make the two differ.
    state::GameValues fresh;
    setUser(fresh, "BO", "KOR", 5);
    fresh.shell.CPU_ADV = 3;
    tournament::loadRoster(fresh);
    EXPECT_EQ(g.tournament.HS, fresh.tournament.HS);
    // Both sides above come from loadRoster(), so the user's row is also compared with values
    // written out by hand.
    EXPECT_EQ(g.tournament.HS[15],
              (Roster_Entry{"16. ", shell::flagOf("KOR"), "KOR", "BO", 6, 1, 5}));
}

// A choice no screen makes still loads a whole roster.
TEST(RosterLoading, AChoiceOutsideTheOpensLoadsTheNearestRoster) {
    struct Case {
        int cpuAdv;
        int open;
    };
    // The index is clamped to 0 to 15: -1 loads roster 0, while 16 and 99 both load roster 15.
    for (const Case& c : {Case{-1, 0}, Case{16, 15}, Case{99, 15}}) {
        EXPECT_EQ(loaded(c.cpuAdv).tournament.HS, loaded(c.open).tournament.HS) << c.cpuAdv;
    }
}

// What every draw keeps: rows 30 and 31, each entry once with its label, the user among the
// first 30 rows.
void expectSoundDraw(const state::Tournament& t) {
    // Picks stay below 30, so the last pair is never swapped and must equal the roster's.
    EXPECT_EQ(t.TT[30], t.HS[30]);
    EXPECT_EQ(t.TT[31], t.HS[31]);
    std::set<int> rows;
    int users = 0;
    for (int r = 0; r < state::kBracketEntries; ++r) {
        const Roster_Entry& e = t.TT[r];
        // The label moves with its entry, so it tells which roster row the entry came from.
        const int from = rowOfLabel(e.label);
        // These must stop the helper, because from indexes HS just below.
        ASSERT_GE(from, 0);
        ASSERT_LT(from, state::kBracketEntries);
        EXPECT_EQ(e, t.HS[from]) << "row " << r << " left its label behind";
        rows.insert(from);
        if (e.marker == tournament::kUserMarker) {
            ++users;
            EXPECT_LT(r, 30);
        }
    }
    // Thirty-two rows with 32 different origins mean that no entry was lost or doubled.
    EXPECT_EQ(rows.size(), 32u);
    EXPECT_EQ(users, 1);
    // Ten passes of two picks each leave j at 10, and P and G still hold the last pass's rows.
    EXPECT_EQ(t.j, 10);
    EXPECT_GE(t.P, 0);
    EXPECT_LT(t.P, 30);
    EXPECT_GE(t.G, 0);
    EXPECT_LT(t.G, 30);
}

TEST(BracketDraw, KeepsTheLastPairAndEveryEntryOnceOverManySeeds) {
    std::set<int> userRows;
    int moved = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Taking the seed modulo the number of Opens spreads the 300 draws over all the rosters.
        state::GameValues g = loaded(static_cast<int>(seed % state::kOpens));
        runtime::Rng rng(seed);
        tournament::drawBracket(g.tournament, rng);
        expectSoundDraw(g.tournament);
        for (int r = 0; r < 30; ++r) {
            if (g.tournament.TT[r].marker == tournament::kUserMarker) userRows.insert(r);
            if (g.tournament.TT[r] != g.tournament.HS[r]) ++moved;
        }
    }
    // The user is really drawn: found in many rows, and rows do leave their places.
    EXPECT_GT(userRows.size(), 10u);
    // Without this, a draw that only copied the roster would satisfy expectSoundDraw() for every
    // seed.
    EXPECT_GT(moved, 0);
}

TEST(BracketDraw, TheSameSeedDrawsTheSameAndTheNextDrawDiffers) {
    state::GameValues a = loaded(7);
    state::GameValues b = loaded(7);
    // Two generators with one seed, not one shared: the first draw moves its generator on, and the
    // second would then start elsewhere.
    runtime::Rng ra(42);
    runtime::Rng rb(42);
    tournament::drawBracket(a.tournament, ra);
    tournament::drawBracket(b.tournament, rb);
    EXPECT_EQ(a.tournament.TT, b.tournament.TT);

    // A copy, because the next draw overwrites TT.
    const auto first = a.tournament.TT;
    tournament::drawBracket(a.tournament, ra);
    EXPECT_NE(a.tournament.TT, first);
    expectSoundDraw(a.tournament);
}

// The draw takes one number to reseed the generator, then its twenty picks from the reseeded
// generator, and leaves it there: a second generator that does just that draws the same
// bracket and goes on the same.
TEST(BracketDraw, ReseedsOnceThenPicksTwentyRowsFromTheNewSeed) {
    for (const std::uint64_t seed : {1u, 42u, 977u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        state::GameValues drawn = loaded(5);
        runtime::Rng rng(seed);
        tournament::drawBracket(drawn.tournament, rng);

        runtime::Rng model(seed);
        model.reseed();
        state::GameValues expected = loaded(5);
        // Picks run from 0 up to 30, and their whole part gives rows 0 to 29.
        tournament::drawBracketWith(expected.tournament, [&] { return model.real(0, 30); });
        EXPECT_EQ(drawn.tournament.TT, expected.tournament.TT);
        // Equal brackets do not show how many numbers were taken. Comparing the next number does,
        // since one extra or missing call would put the generators out of step.
        EXPECT_EQ(rng.next(), model.next());
    }
}

// Picks in order P, G for each of the ten passes; a pick counts by its whole part.
struct FixedDraw {
    const char* what;
    // Twenty values, two for each pass. Equal pairs such as 3, 3 swap a row with itself and only
    // fill up the remaining passes.
    std::vector<double> picks;
    std::vector<std::pair<int, int>> placed;  // TT row, HS row it holds; the rest stay
};

TEST(BracketDraw, SwapsTheRowsItPicks) {
    const std::vector<double> sameTwice(20, 7.5);
    // In the last case 15.2 and 4.9 swap rows 15 and 4, which puts the user in row 4. Then 4 and
    // 20 swap those rows, so the user ends in row 20, row 4 holds entry 20 and row 15 keeps entry
    // 4. In the second case 29.999 counts as row 29.
    const std::vector<FixedDraw> draws{
        {"each pass the same row twice", sameTwice, {}},
        {"the first and the last drawn rows",
         {0.0, 29.999, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         {{0, 29}, {29, 0}}},
        {"the user twice, back home",
         {15.2, 4.9, 4, 15, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {}},
        {"the user to row 4, then on to row 20",
         {15.2, 4.9, 4, 20, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {{4, 20}, {15, 4}, {20, 15}}},
    };
    for (const FixedDraw& d : draws) {
        SCOPED_TRACE(d.what);
        state::GameValues g = loaded(2);
        std::size_t next = 0;
        // at() throws on a twenty-first pick, and the count below catches a draw that takes fewer
        // than twenty.
        tournament::drawBracketWith(g.tournament, [&] { return d.picks.at(next++); });
        EXPECT_EQ(next, 20u);
        auto expected = g.tournament.HS;
        // Read from HS and not from expected, whose rows are already changing: with {4, 20}
        // applied, row 15 would otherwise receive entry 20 instead of entry 4.
        for (const auto& [row, from] : d.placed) expected[row] = g.tournament.HS[from];
        EXPECT_EQ(g.tournament.TT, expected);
        expectSoundDraw(g.tournament);
    }
}

TEST(BracketDraw, StartsFromACleanSwapBufferAndTheLatestRoster) {
    state::GameValues g = loaded(0);
    runtime::Rng rng(5);
    tournament::drawBracket(g.tournament, rng);
    g.shell.CPU_ADV = 12;
    tournament::loadRoster(g);
    // Every pick is row 3, so nothing moves and TT must equal the roster just loaded. Rows left
    // from the first draw, made from Open 0, would show here.
    tournament::drawBracketWith(g.tournament, [] { return 3.0; });
    EXPECT_EQ(g.tournament.TT, g.tournament.HS);
    for (int r = 0; r < state::kBracketEntries; ++r) {
        if (r == 3) continue;
        // Only row 3 passed through SH in this draw, so the other rows must be empty although the
        // first draw had used the buffer too.
        EXPECT_EQ(g.tournament.SH[r], Roster_Entry{}) << "row " << r;
    }
    EXPECT_EQ(g.tournament.SH[3], g.tournament.HS[3]);
}

// The two objects, created as the bracket start creates them, in a seeded world.
std::array<Roster_Entry, state::kBracketEntries> drawnInWorld(std::uint64_t seed, int open) {
    Harness h("en", shell::kStartScreen, seed);
    // The Open has to be set before the objects are created, since loading picks the roster by
    // CPU_ADV.
    h.values().shell.CPU_ADV = open;
    h.world().create<tournament::TDBRANK>(0, 0);
    h.world().create<tournament::TDBTOURNOI>(0, 0);
    expectSoundDraw(h.values().tournament);
    // Returned by value, as the harness and its values end with this function.
    return h.values().tournament.TT;
}

TEST(BracketDraw, ASeededRunRepeatsItsDrawAndAnotherSeedDrawsAnew) {
    // Each call builds a new harness, so the seed is all that the two runs share.
    EXPECT_EQ(drawnInWorld(3, 8), drawnInWorld(3, 8));
    EXPECT_NE(drawnInWorld(3, 8), drawnInWorld(4, 8));
}

TEST(BracketDraw, TwoTournamentsInOneRunDrawDifferently) {
    Harness h("en", shell::kStartScreen, 11);
    h.values().shell.CPU_ADV = 4;
    h.world().create<tournament::TDBRANK>(0, 0);
    h.world().create<tournament::TDBTOURNOI>(0, 0);
    const auto first = h.values().tournament.TT;
    // The same world draws again without a new seed from outside. Its generator has moved on since
    // the first draw, so the second bracket must differ while the roster stays that of Open 4.
    h.world().create<tournament::TDBRANK>(0, 0);
    h.world().create<tournament::TDBTOURNOI>(0, 0);
    EXPECT_NE(h.values().tournament.TT, first);
    expectSoundDraw(h.values().tournament);
}

}  // namespace
