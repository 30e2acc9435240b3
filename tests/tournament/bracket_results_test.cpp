/*
 * Checks where the results drawers put each decided match's winner, by name and flag, on a
 * recording canvas. Each test fills the entrants, decides some matches, creates a drawer and runs
 * a frame. Most then use winners() to pair the recorded texts with the recorded pictures, and
 * compare the pairs with fixed positions or with the result rows. That pairing goes by drawing
 * order, so it holds only while the results drawer is the one thing drawing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tournament/bracket_drawing_world.h"
#include "tournament/bracket_screen.h"

namespace {

using tournament_testing::BracketWorld;

struct Placed {
    std::string name;
    double nameX, nameY, flagX, flagY;
};

// The winners' names and flags the results drawer drew, in drawing order.
std::vector<Placed> winners(const tournament_testing::BracketCanvas& c) {
    // The nth text is paired with the nth picture. A name with no picture left keeps its flag at
    // 0, 0, which the position checks of the callers then compare.
    std::vector<Placed> out;
    const auto texts = c.find("text");
    std::size_t flag = 0;
    for (const auto& t : texts) {
        Placed p{t.name, t.x, t.y, 0, 0};
        if (flag < c.pictures.size()) {
            p.flagX = c.pictures[flag].at.x;
            p.flagY = c.pictures[flag].at.y;
            // Frame 1 is the sub-image with the light rim, and 0.4 the size of the bracket's small
            // flags.
            EXPECT_EQ(c.pictures[flag].frame, 1);
            EXPECT_EQ(c.pictures[flag].scale, 0.4);
            ++flag;
        }
        out.push_back(p);
    }
    // Fails when more pictures than names were drawn.
    EXPECT_EQ(flag, c.pictures.size());
    return out;
}

// Refers into the world's own values, so the entry must be read before the world goes or the row
// is overwritten.
const state::Result_Entry& row(const BracketWorld& b, int r) {
    return b.values.tournament.TAB_RESULT[static_cast<std::size_t>(r)];
}

TEST(BracketResults, NothingIsDrawnWhileNoMatchIsDecided) {
    for (const char* kind : {tournament::Moteur::kKind, tournament::Moteur2::kKind}) {
        BracketWorld b;
        // The entrants are filled although no result is, so a drawer that took its names from the
        // entrants would show here.
        tournament_testing::fillEntrants(b.values);
        b.create(kind);
        b.frame();
        EXPECT_TRUE(b.canvas.find("text").empty()) << kind;
        EXPECT_TRUE(b.canvas.pictures.empty()) << kind;
    }
}

// A whole bracket decided: every round's winners in their column, the champion beside
// "WINNER".
TEST(BracketResults, EveryRoundsWinnersStandInTheirColumn) {
    BracketWorld b;
    tournament_testing::fillEntrants(b.values);
    // Mixes upper and lower winners, so that a name taken from the wrong feeder shows. The
    // champion comes from entry 15, by way of rows 7, 19, 25, 28 and 30.
    tournament_testing::decideUpTo(b.values, 30, [](int r) { return r % 3 == 1; });
    b.create(tournament::Moteur2::kKind);
    b.frame();
    const std::vector<Placed> drawn = winners(b.canvas);
    // Stops the test here on a wrong count, since the loops below index up to row 30.
    ASSERT_EQ(drawn.size(), 31u);
    struct Column {
        int first, rows;
        double nameX, nameY, flagX, flagY, step;
    };
    // The step doubles with each round because a match there spans two of the round before. Row 18
    // is k = 2 of the second column, so its name stands at 93 + 2 * 150 = 393.
    const Column columns[] = {
        {0, 16, 275, 60, 250, 72, 75},    {16, 8, 425, 93, 400, 103, 150},
        {24, 4, 578, 168, 550, 178, 300}, {28, 2, 710, 318, 685, 328, 600},
        {30, 1, 695, 594, 670, 607, 0},
    };
    for (const Column& c : columns) {
        for (int k = 0; k < c.rows; ++k) {
            const Placed& p = drawn[static_cast<std::size_t>(c.first + k)];
            SCOPED_TRACE(c.first + k);
            EXPECT_EQ(p.name, row(b, c.first + k).name);
            EXPECT_EQ(p.nameX, c.nameX);
            EXPECT_EQ(p.nameY, c.nameY + c.step * k);
            EXPECT_EQ(p.flagX, c.flagX);
            EXPECT_EQ(p.flagY, c.flagY + c.step * k);
        }
    }
    // Row 30 is drawn last, so its flag is picture 30; the picture's name is built from the
    // country code.
    EXPECT_EQ(b.canvas.pictures[30].name, "F_" + row(b, 30).code);
}

// Undecided rows take no place: the decided rows of a group fill its places from the first,
// in row order.
TEST(BracketResults, TheKthDecidedRowOfAGroupTakesItsKthPlace) {
    struct Case {
        std::vector<int> decided;  // rows of TAB_RESULT holding a winner
        std::vector<double> nameY;
    };
    // Places are counted within each round. Of rows 1, 17 and 19, row 1 takes the first place of
    // round 1 at 60, while 17 and 19 take the first two of round 2, at 93 and 93 + 150 = 243. The
    // rows must be listed in ascending order to match the drawing order.
    const Case cases[] = {
        {{3}, {60}},
        {{0, 2, 5}, {60, 135, 210}},
        {{15}, {60}},
        {{1, 17, 19}, {60, 93, 243}},
        {{25, 27}, {168, 468}},
        {{29}, {318}},
        {{30}, {594}},
    };
    for (const Case& c : cases) {
        BracketWorld b;
        tournament_testing::fillEntrants(b.values);
        // Everything is decided first and the unwanted rows emptied afterwards, so that a later
        // row can hold a winner while its feeders are empty, as row 30 does in the last case.
        tournament_testing::decideUpTo(b.values, 30);
        std::vector<std::string> kept;
        for (int r = 0; r < state::kBracketResults; ++r) {
            const bool keep = std::find(c.decided.begin(), c.decided.end(), r) != c.decided.end();
            if (keep) {
                // Copied in row order, the order in which the names are expected on the canvas.
                kept.push_back(row(b, r).name);
            } else {
                b.values.tournament.TAB_RESULT[static_cast<std::size_t>(r)] = {};
            }
        }
        b.create(tournament::Moteur2::kKind);
        b.frame();
        const std::vector<Placed> drawn = winners(b.canvas);
        ASSERT_EQ(drawn.size(), c.nameY.size()) << c.decided.front();
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].name, kept[i]);
            EXPECT_EQ(drawn[i].nameY, c.nameY[i]) << c.decided[i];
        }
    }
}

// The first round's screen puts the round-1 names 5 px lower and nothing else.
TEST(BracketResults, TheFirstRoundsScreenDrawsTheRoundOneNamesFivePixelsLower) {
    // Each kind gets a world of its own; the returned list holds copies and outlives it.
    auto drawnBy = [](const char* kind) {
        BracketWorld b;
        tournament_testing::fillEntrants(b.values);
        tournament_testing::decideUpTo(b.values, 30);
        b.create(kind);
        b.frame();
        return winners(b.canvas);
    };
    const std::vector<Placed> first = drawnBy(tournament::Moteur::kKind);
    const std::vector<Placed> later = drawnBy(tournament::Moteur2::kKind);
    ASSERT_EQ(first.size(), 31u);
    ASSERT_EQ(later.size(), 31u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        const bool roundOne = i < 16;
        EXPECT_EQ(first[i].nameY, later[i].nameY + (roundOne ? 5 : 0)) << i;
        EXPECT_EQ(first[i].nameX, later[i].nameX) << i;
        EXPECT_EQ(first[i].flagX, later[i].flagX) << i;
        EXPECT_EQ(first[i].flagY, later[i].flagY) << i;
    }
    // Fixed positions as well, since the comparison above would still pass if both screens moved
    // together.
    EXPECT_EQ(first[0].nameY, 65);
    EXPECT_EQ(first[15].nameY, 65 + 75 * 15);
}

// The user's won final: the user's name and flag in the champion's place.
TEST(BracketResults, TheChampionStandsBesideWinner) {
    BracketWorld b;
    tournament_testing::fillEntrants(b.values);
    // Row 9 of TT wins every match on its way: the lower of pair 4, then rows 18, 25, 28 and 30.
    tournament_testing::decideUpTo(b.values, 30, [](int r) { return r == 4 || r == 28; });
    // Checks the setup before the drawing: row 4 takes entry 2 * 4 + 1 = 9, rows 18 and 25 pass it
    // on as the upper feeder, row 28 takes row 25 as the lower one, and row 30 takes row 28.
    ASSERT_EQ(row(b, 30).name, "ALEX");
    b.create(tournament::Moteur2::kKind);
    b.frame();
    const std::vector<Placed> drawn = winners(b.canvas);
    ASSERT_EQ(drawn.size(), 31u);
    EXPECT_EQ(drawn.back().name, "ALEX");
    EXPECT_EQ(drawn.back().nameX, 695);
    EXPECT_EQ(drawn.back().nameY, 594);
    EXPECT_EQ(drawn.back().flagX, 670);
    EXPECT_EQ(drawn.back().flagY, 607);
}

// Drawing, and making the drawers, leave every game-wide value as it was: the results stay
// until the bracket run clears them.
TEST(BracketResults, MakingAndDrawingTheBracketChangesNothing) {
    BracketWorld b;
    tournament_testing::fillEntrants(b.values);
    // Stops within round 2, so the drawers meet both decided and empty rows.
    tournament_testing::decideUpTo(b.values, 20);
    b.values.shell.CPU_ADV = 1;
    // Copied before the drawers are created, so that a change made on creation counts as well as
    // one made while drawing.
    const state::Tournament before = b.values.tournament;
    const state::ShellValues shellBefore = b.values.shell;
    for (const char* kind : {tournament::AFFICH_TOURNOI_Init::kKind, tournament::Moteur::kKind,
                             tournament::AFFICH_TOURNOI::kKind, tournament::Moteur2::kKind}) {
        b.create(kind);
    }
    // Several frames, so that a value changed only after the first drawing is caught too.
    for (int i = 0; i < 3; ++i) b.frame();
    EXPECT_TRUE(b.values.tournament.TT == before.TT);
    EXPECT_TRUE(b.values.tournament.TAB_RESULT == before.TAB_RESULT);
    EXPECT_EQ(b.values.tournament.j, before.j);
    EXPECT_EQ(b.values.tournament.k, before.k);
    EXPECT_EQ(b.values.tournament.m, before.m);
    EXPECT_EQ(b.values.tournament.n, before.n);
    EXPECT_EQ(b.values.shell.CPU_ADV, shellBefore.CPU_ADV);
}

}  // namespace
