// The bracket run through the real screens: the step buttons' presses, cursors and turns,
// the user's pair wherever it is drawn, and the end of the run.
#include "tournament/bracket_run.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>

#include "bracket_world.h"
#include "shell/start_menu.h"
#include "support/harness.h"
#include "tournament/bracket_screens.h"

namespace {

using bracket_test::activeConfirm;
using bracket_test::activeStepper;
using bracket_test::Cursors;
using bracket_test::cursors;
using testing_support::Harness;

// The names the bracket must end with, worked out apart from the game: the stronger entrant
// advances, the upper one at equal levels, and the user wins every match.
std::array<std::string, 31> expectedWinners(const bracket_test::Bracket& tt) {
    struct E {
        std::string name;
        int level;
        bool user;
    };
    std::array<E, 31> rows{};
    const auto winner = [](const E& a, const E& b) {
        if (a.user) return a;
        if (b.user) return b;
        return a.level >= b.level ? a : b;
    };
    for (int p = 0; p < 16; ++p) {
        const auto& a = tt[static_cast<std::size_t>(2 * p)];
        const auto& b = tt[static_cast<std::size_t>(2 * p + 1)];
        rows[static_cast<std::size_t>(p)] =
            winner({a.name, a.level, a.marker > 2}, {b.name, b.level, b.marker > 2});
    }
    for (int m = 16; m < 31; ++m) {
        rows[static_cast<std::size_t>(m)] =
            winner(rows[static_cast<std::size_t>(2 * (m - 16))],
                   rows[static_cast<std::size_t>(2 * (m - 16) + 1)]);
    }
    std::array<std::string, 31> names;
    for (std::size_t i = 0; i < rows.size(); ++i) names[i] = rows[i].name;
    return names;
}

std::array<std::string, 31> decidedNames(Harness& h) {
    std::array<std::string, 31> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = h.values().tournament.TAB_RESULT[i].name;
    return names;
}

int decidedRows(Harness& h) {
    int n = 0;
    for (const auto& r : h.values().tournament.TAB_RESULT) n += r.decided() ? 1 : 0;
    return n;
}

enum class Act { Start, Press, Win };

struct Event {
    const char* what;
    Act act;
    int times;
    const char* stepper;  // the active step button after it; "" none
    Cursors after;
    const char* confirm;  // "" none
    int define;           // Player_define once a confirm shows
    int decided;          // rows of TAB_RESULT decided after it
};

// The user drawn into TT row 9, winning every match.
// clang-format off
constexpr Event kWorkedRun[] = {
    {"start press",  Act::Start, 1,  "ButtonTournoi_Init",    {0, 0, 0, 16},   "", 0, 1},
    {"presses 1-3",  Act::Press, 3,  "ButtonTournoi_Init",    {6, 3, 0, 16},   "", 0, 4},
    {"press 4",      Act::Press, 1,  "",                      {8, 4, 0, 16},   "Confirm_Tournament", 2, 4},
    {"round 1 won",  Act::Win,   1,  "ButtonTournoi2",        {8, 4, 0, 16},   "", 0, 5},
    {"presses 5-15", Act::Press, 11, "ButtonTournoi2",        {30, 15, 0, 16}, "", 0, 16},
    {"press 16",     Act::Press, 1,  "ButtonTournoiQuarter",  {32, 16, 0, 16}, "", 0, 17},
    {"press 17",     Act::Press, 1,  "ButtonTournoiQuarter",  {32, 17, 2, 17}, "", 0, 18},
    {"press 18",     Act::Press, 1,  "",                      {32, 18, 4, 18}, "Confirm_TournamentQuarter", 1, 18},
    {"round 2 won",  Act::Win,   1,  "ButtonTournoiQuarter2", {32, 18, 4, 18}, "", 0, 19},
    {"presses 19-22", Act::Press, 4, "ButtonTournoiQuarter2", {32, 22, 12, 22}, "", 0, 23},
    {"press 23",     Act::Press, 1,  "ButtonTournoiSemi",     {32, 23, 14, 23}, "", 0, 24},
    {"press 24",     Act::Press, 1,  "ButtonTournoiSemi",     {32, 24, 16, 24}, "", 0, 25},
    {"press 25",     Act::Press, 1,  "",                      {32, 25, 18, 25}, "Confirm_TournamentSemi", 1, 25},
    {"quarter won",  Act::Win,   1,  "ButtonTournoiSemi2",    {32, 25, 18, 25}, "", 0, 26},
    {"press 26",     Act::Press, 1,  "ButtonTournoiSemi2",    {32, 26, 20, 26}, "", 0, 27},
    {"press 27",     Act::Press, 1,  "ButtonTournoiFinal",    {32, 27, 22, 27}, "", 0, 28},
    {"press 28",     Act::Press, 1,  "",                      {32, 28, 24, 28}, "Confirm_TournamentFinal", 2, 28},
    {"semi won",     Act::Win,   1,  "ButtonTournoiFinal2",   {32, 28, 24, 28}, "", 0, 29},
    {"press 29",     Act::Press, 1,  "ButtonTournoiEnd",      {32, 29, 26, 29}, "", 0, 30},
    {"press 30",     Act::Press, 1,  "",                      {32, 30, 28, 30}, "Confirm_TournamentEnd", 1, 30},
    {"final won",    Act::Win,   1,  "",                      {32, 30, 28, 30}, "", 0, 31},
};
// clang-format on

void run(Harness& h, const Event& e) {
    for (int i = 0; i < e.times; ++i) {
        switch (e.act) {
            case Act::Start:
                ASSERT_TRUE(h.tapOn("ButtonTournoi_First_Start"));
                break;
            case Act::Press:
                ASSERT_TRUE(bracket_test::pressStepper(h)) << activeStepper(h);
                break;
            case Act::Win:
                ASSERT_TRUE(bracket_test::playMatch(h, true));
                ASSERT_EQ(h.screen(), tournament::kBracketScreen);
                break;
        }
    }
}

void followRun(Harness& h, std::span<const Event> events) {
    for (const Event& e : events) {
        SCOPED_TRACE(e.what);
        run(h, e);
        EXPECT_EQ(activeStepper(h), e.stepper);
        EXPECT_EQ(cursors(h), e.after);
        EXPECT_EQ(activeConfirm(h), e.confirm);
        if (*e.confirm != '\0') {
            EXPECT_EQ(h.values().tournament.Player_define, e.define);
        }
        EXPECT_EQ(decidedRows(h), e.decided);
    }
}

TEST(BracketRun, TheUserInRowNineWinsEveryMatch) {
    for (const state::PlayMode mode : {state::PlayMode::Career, state::PlayMode::QuickPlay}) {
        SCOPED_TRACE(mode == state::PlayMode::Career ? "career" : "quick play");
        Harness h;
        const auto tt = bracket_test::drawnBracket(9);
        bracket_test::openBracket(h, tt, mode, 3);
        followRun(h, kWorkedRun);
        EXPECT_EQ(decidedNames(h), expectedWinners(tt));
        const auto& t = h.values().tournament;
        EXPECT_EQ(t.i_Tour, 5);
        EXPECT_EQ(t.TAB_RESULT[30].name, bracket_test::kUserName);
        EXPECT_FALSE(h.world().exists("Return_Tournament")) << "hidden under the trophy";
        EXPECT_EQ(h.values().profile.Player_T_Wins[3], mode == state::PlayMode::Career ? 1 : 0);
        EXPECT_EQ(h.sounds("Snd_Menu_Select"), 1 + 30) << "the start and one per press";
    }
}

// A won match that ended its round resumes on the next round's first match, decided at once.
TEST(BracketRun, TheUserInTheLastPairsOfRoundsResumesOnTheNextRound) {
    // clang-format off
    const Event events[] = {
        {"start press",  Act::Start, 1,  "ButtonTournoi_Init",   {0, 0, 0, 16},   "", 0, 1},
        {"presses 1-15", Act::Press, 15, "",                     {30, 15, 0, 16}, "Confirm_Tournament", 2, 15},
        {"round 1 won",  Act::Win,   1,  "ButtonTournoiQuarter", {32, 16, 0, 16}, "", 0, 17},
        {"presses",      Act::Press, 7,  "",                     {32, 23, 14, 23}, "Confirm_TournamentQuarter", 2, 23},
        {"round 2 won",  Act::Win,   1,  "ButtonTournoiSemi",    {32, 24, 16, 24}, "", 0, 25},
        {"presses",      Act::Press, 3,  "",                     {32, 27, 22, 27}, "Confirm_TournamentSemi", 2, 27},
        {"quarter won",  Act::Win,   1,  "ButtonTournoiFinal",   {32, 28, 24, 28}, "", 0, 29},
        {"press",        Act::Press, 1,  "",                     {32, 29, 26, 29}, "Confirm_TournamentFinal", 2, 29},
        // The semi-final continuation turns on its first press, onto the user's final.
        {"semi won",     Act::Win,   1,  "ButtonTournoiFinal2",  {32, 29, 26, 29}, "", 0, 30},
        {"press",        Act::Press, 1,  "",                     {32, 30, 28, 30}, "Confirm_TournamentEnd", 2, 30},
        {"final won",    Act::Win,   1,  "",                     {32, 30, 28, 30}, "", 0, 31},
    };
    // clang-format on
    Harness h;
    const auto tt = bracket_test::drawnBracket(31);
    bracket_test::openBracket(h, tt, state::PlayMode::QuickPlay);
    followRun(h, events);
    EXPECT_EQ(decidedNames(h), expectedWinners(tt));
}

// The user in the last pair of every round: each won match but the semi-final resumes on the
// next round's first match, which the seeking stepper decides in the very frame that enters
// the bracket, before any frame of it has run.
TEST(BracketRun, ANewRoundsFirstMatchIsDecidedInTheEntryFrame) {
    struct Case {
        const char* stepper;
        int firstRow;  // TAB_RESULT row of the round's first match
    };
    const Case cases[] = {
        {"ButtonTournoiQuarter", 16},
        {"ButtonTournoiSemi", 24},
        {"ButtonTournoiFinal", 28},
    };
    Harness h;
    bracket_test::openBracket(h, bracket_test::drawnBracket(31), state::PlayMode::QuickPlay);
    ASSERT_TRUE(h.tapOn("ButtonTournoi_First_Start"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepper);
        ASSERT_TRUE(bracket_test::stepToUsersMatch(h));
        ASSERT_TRUE(h.tapOn(bracket_test::activeConfirm(h)));
        h.world().create("TOURNOI_Match_Victory", 497, 712);
        h.frames(1);
        const runtime::Object* win = h.world().find("TOURNOI_Match_Victory");
        ASSERT_NE(win, nullptr);
        h.session().input().touchDown(0, {win->x, win->y});
        h.frames(1);
        ASSERT_EQ(h.screen(), tournament::kBracketScreen);
        EXPECT_EQ(activeStepper(h), c.stepper);
        const auto& results = h.values().tournament.TAB_RESULT;
        EXPECT_TRUE(results[static_cast<std::size_t>(c.firstRow)].decided());
        EXPECT_FALSE(results[static_cast<std::size_t>(c.firstRow + 1)].decided());
        h.session().input().touchUp(0);
        h.frames(1);
        EXPECT_TRUE(results[static_cast<std::size_t>(c.firstRow)].decided());
    }
}

// The user in the second semi-final: the semi-final continuation's first press reaches the
// final, whose confirm shows at once.
TEST(BracketRun, TheSecondSemiFinalsWinnerMeetsTheFinalOnTheFirstPress) {
    Harness h;
    const auto tt = bracket_test::drawnBracket(20);
    bracket_test::openBracket(h, tt, state::PlayMode::QuickPlay);
    ASSERT_TRUE(h.tapOn("ButtonTournoi_First_Start"));
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(bracket_test::stepToUsersMatch(h));
        ASSERT_TRUE(bracket_test::playMatch(h, true));
    }
    EXPECT_EQ(activeStepper(h), "ButtonTournoiFinal2");
    EXPECT_EQ(cursors(h), (Cursors{32, 29, 26, 29}));
    EXPECT_TRUE(bracket_test::pressStepper(h));
    EXPECT_EQ(activeConfirm(h), "Confirm_TournamentEnd");
    EXPECT_EQ(cursors(h), (Cursors{32, 30, 28, 30}));
    EXPECT_EQ(h.values().tournament.Player_define, 2);
    ASSERT_TRUE(bracket_test::playMatch(h, true));
    EXPECT_EQ(decidedNames(h), expectedWinners(tt));
}

// Drawn into the first pair, the user's confirm shows in the very frame of the start press
// and nothing is decided.
TEST(BracketRun, TheUserInTheFirstPairMeetsTheConfirmInTheStartPressFrame) {
    for (const int row : {0, 1}) {
        SCOPED_TRACE(row);
        Harness h;
        bracket_test::openBracket(h, bracket_test::drawnBracket(row), state::PlayMode::QuickPlay);
        const runtime::Object* start = h.world().find("ButtonTournoi_First_Start");
        ASSERT_NE(start, nullptr);
        h.session().input().touchDown(0, {start->x, start->y});
        h.frames(1);
        EXPECT_EQ(activeConfirm(h), "Confirm_Tournament");
        EXPECT_EQ(activeStepper(h), "");
        EXPECT_EQ(h.values().tournament.Player_define, row + 1);
        EXPECT_EQ(decidedRows(h), 0);
        h.session().input().touchUp(0);
        h.frames(1);
    }
}

// Equal levels everywhere: the upper entrant goes through in every round.
TEST(BracketRun, AtEqualLevelsTheUpperEntrantAdvances) {
    Harness h;
    const auto tt = bracket_test::drawnBracket(9, [](int) { return 2; });
    bracket_test::openBracket(h, tt, state::PlayMode::QuickPlay);
    ASSERT_TRUE(h.tapOn("ButtonTournoi_First_Start"));
    for (int round = 1; round <= 5; ++round) {
        ASSERT_TRUE(bracket_test::stepToUsersMatch(h));
        ASSERT_TRUE(bracket_test::playMatch(h, true));
    }
    const auto names = decidedNames(h);
    EXPECT_EQ(names[0], "E0");
    EXPECT_EQ(names[5], "E10");
    EXPECT_EQ(names[16], "E0");
    EXPECT_EQ(names[19], "E12");
    EXPECT_EQ(names[24], "E0");
    EXPECT_EQ(names[26], "E16");
    EXPECT_EQ(names[29], "E16");
    EXPECT_EQ(names, expectedWinners(tt));
}

// With no user in the bracket (or after a give-up) a stepper decides every match and stops
// on the final: no cursor passes row 30, however often it is pressed.
TEST(BracketRun, AStepperPressedPastTheEndStaysInsideTheTables) {
    Harness h;
    const auto tt = bracket_test::drawnBracket(bracket_test::kNoUser);
    bracket_test::openBracket(h, tt, state::PlayMode::QuickPlay);
    ASSERT_TRUE(h.tapOn("ButtonTournoi_First_Start"));
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(bracket_test::pressStepper(h)) << i;
    EXPECT_EQ(cursors(h), (Cursors{32, 30, 28, 30}));
    EXPECT_EQ(decidedRows(h), 31);
    EXPECT_EQ(decidedNames(h), expectedWinners(tt));
    EXPECT_EQ(h.sounds("Snd_Menu_Select"), 1 + 30) << "a press that moves nothing is silent";

    // The continuation steppers too, resumed after a final the user did not win.
    for (const char* kind :
         {"ButtonTournoi2", "ButtonTournoiQuarter2", "ButtonTournoiSemi2", "ButtonTournoiFinal2"}) {
        SCOPED_TRACE(kind);
        h.world().create(kind, 420, 1378);
        h.frames(1);
        for (int i = 0; i < 20; ++i) bracket_test::pressStepper(h);
        EXPECT_LE(h.values().tournament.m, 30);
        EXPECT_LE(h.values().tournament.k, 28);
        EXPECT_LE(h.values().tournament.j, 30);
        for (runtime::Object* o : h.world().objects()) {
            for (const char* s : bracket_test::kSteppers) {
                if (o->is(s)) h.world().destroy(*o);
            }
        }
        h.frames(1);
    }
}

// Two fingers on a step button in one frame move the cursor once: they never step over the
// user's pair.
TEST(BracketRun, TwoTouchesInOneFrameMoveTheCursorOnce) {
    Harness h;
    bracket_test::openBracket(h, bracket_test::drawnBracket(9), state::PlayMode::QuickPlay);
    ASSERT_TRUE(h.tapOn("ButtonTournoi_First_Start"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(bracket_test::pressStepper(h));
    const runtime::Object* stepper = h.world().find("ButtonTournoi_Init");
    ASSERT_NE(stepper, nullptr);
    h.session().input().touchDown(0, {stepper->x, stepper->y});
    h.session().input().touchDown(1, {stepper->x, stepper->y});
    h.frames(1);
    h.session().input().touchUp(0);
    h.session().input().touchUp(1);
    h.frames(1);
    EXPECT_EQ(cursors(h), (Cursors{8, 4, 0, 16}));
    EXPECT_EQ(activeConfirm(h), "Confirm_Tournament");
}

// A new tournament starts from nothing: the resets of the bracket's entry and start press.
TEST(BracketRun, ANewTournamentStartsAfresh) {
    Harness h;
    bracket_test::openBracket(h, bracket_test::drawnBracket(9), state::PlayMode::QuickPlay);
    ASSERT_TRUE(h.tapOn("ButtonTournoi_First_Start"));
    ASSERT_TRUE(bracket_test::stepToUsersMatch(h));
    ASSERT_TRUE(bracket_test::playMatch(h, true));
    ASSERT_TRUE(bracket_test::stepToUsersMatch(h));
    ASSERT_TRUE(bracket_test::playMatch(h, false));
    EXPECT_EQ(h.screen(), shell::kStartScreen);

    bracket_test::openBracket(h, bracket_test::drawnBracket(20), state::PlayMode::QuickPlay);
    const auto& t = h.values().tournament;
    EXPECT_EQ(t.i_Tour, 0);
    EXPECT_EQ(t.n_Init, 0);
    EXPECT_EQ(t.j_Init, 0);
    EXPECT_EQ(t.Player_IA, 0);
    EXPECT_EQ(t.Player_Level, 0);
    EXPECT_EQ(h.values().opponentSetup.ADV_IA, 0);
    ASSERT_TRUE(h.tapOn("ButtonTournoi_First_Start"));
    EXPECT_EQ(decidedRows(h), 1);
    EXPECT_EQ(cursors(h), (Cursors{0, 0, 0, 16}));
}

}  // namespace
