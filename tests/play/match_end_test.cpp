/*
 * Checks how a match ends by writing scores and server straight into a running match, running a
 * frame and reading what the controller made of them: the victory code, the end flyer and the
 * result button. Victory code 2 means that the user won, 1 that the opponent won and 0 that play
 * goes on. Choices such as length, floor and play mode go in before start, scores after the
 * opening. Further tests cover match length, the result overlay and a restart, and one asks the
 * winner rule directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "match_world.h"
#include "play/match_rules.h"
#include "play/match_screens.h"
#include "rally/game_end.h"
#include "support/game_rules_tables.h"

using state::code;

namespace {

using play_testing::MatchWorld;

// Where each controller shows its result button, and when.
struct Screen {
    const char* name;
    const char* wonButton;
    const char* lostButton;
    double buttonX;
    double buttonY;
    // Frames from the one that ends the game to the one that shows the button; 0 means the same
    // frame.
    int delay;
};

constexpr Screen kScreens[] = {
    {play::kSingleMatchScreen, "MATCH_Return_MenuMatch_Vict", "MATCH_Return_MenuMatch_Lost", 497,
     272, 30},
    {play::kTournamentMatchScreen, "TOURNOI_Match_Victory", "TOURNOI_Match_Lost", 497, 712, 0},
};

struct Score {
    int pointsMax;
    int scorej;
    int scoreadv;
    int winner;  // victory after the frame: 0 the game goes on
};

// A win needs the chosen length and a lead of two, or 30 points. To 21, a score of 21-20 goes on
// and 22-20 ends; 29-29 goes on and 30-29 ends on a lead of one. The limit of 30 holds for a game
// to 5 as well.
constexpr Score kScores[] = {
    {21, 21, 19, 2}, {21, 19, 21, 1}, {21, 21, 20, 0}, {21, 20, 21, 0}, {21, 22, 20, 2},
    {21, 20, 22, 1}, {21, 29, 29, 0}, {21, 30, 29, 2}, {21, 29, 30, 1}, {21, 25, 24, 0},
    {21, 26, 24, 2}, {21, 21, 0, 2},  {21, 20, 18, 0}, {5, 5, 3, 2},    {5, 3, 5, 1},
    {5, 5, 4, 0},    {5, 4, 5, 0},    {5, 6, 4, 2},    {5, 4, 6, 1},    {11, 11, 9, 2},
    {11, 10, 11, 0}, {11, 13, 11, 2}, {5, 29, 29, 0},  {5, 30, 29, 2},
};

// Labels a failure with its table row, for example "to 21 at 22-20" after the screen's name, since
// the test crosses two tables.
std::string describe(const Screen& s, const Score& c) {
    return std::string(s.name) + " to " + std::to_string(c.pointsMax) + " at " +
           std::to_string(c.scorej) + "-" + std::to_string(c.scoreadv);
}

TEST(MatchEnd, TheScoreDecidesTheGameInBothControllers) {
    for (const Screen& screen : kScreens) {
        for (const Score& c : kScores) {
            SCOPED_TRACE(describe(screen, c));
            MatchWorld m;
            m.values.match.PointsMAX = c.pointsMax;
            m.start(screen.name);
            // The scores are written only after the opening, so the next frame judges them in a
            // game already under way.
            m.skipIntro();
            m.values.match.scorej = c.scorej;
            m.values.match.scoreadv = c.scoreadv;
            // Keeps the state as after a real point, with the winner to serve next. Scores that
            // decide nothing name the opponent as server.
            m.values.match.serviceover = state::ServiceOver{c.winner == 2 ? 2 : 1};
            m.frame();
            EXPECT_EQ(code(m.values.match.victory), c.winner);
            const int wins = m.count("Message_Victory0");
            const int losses = m.count("Message_Lose");
            if (c.winner == 0) {
                // An undecided game must leave the scores alone; the reset below belongs only to
                // the end.
                EXPECT_EQ(m.values.match.scorej, c.scorej);
                EXPECT_EQ(m.values.match.scoreadv, c.scoreadv);
                EXPECT_EQ(wins + losses, 0);
                continue;
            }
            // The ending frame also clears the scores and the server, so from here on the victory
            // code is what tells who won.
            EXPECT_EQ(m.values.match.scorej, 0);
            EXPECT_EQ(m.values.match.scoreadv, 0);
            EXPECT_EQ(code(m.values.match.serviceover), 0);
            EXPECT_EQ(wins, c.winner == 2 ? 1 : 0);
            EXPECT_EQ(losses, c.winner == 1 ? 1 : 0);
            const char* button = c.winner == 2 ? screen.wonButton : screen.lostButton;
            const char* other = c.winner == 2 ? screen.lostButton : screen.wonButton;
            // Nothing before its delay, then exactly one, and never the other.
            for (int f = 1; f < screen.delay; ++f) {
                m.frame();
                ASSERT_EQ(m.count(button), 0) << "frame " << f;
            }
            // With a delay of 30 the loop checked frames 1 to 29, and this runs the 30th. With a
            // delay of 0 the loop is skipped and no frame is added, so the button must have come
            // with the ending frame.
            m.frame(screen.delay == 0 ? 0 : 1);
            ASSERT_EQ(m.count(button), 1);
            EXPECT_EQ(m.find(button)->x, screen.buttonX);
            EXPECT_EQ(m.find(button)->y, screen.buttonY);
            // Long enough to show a repeated button, and to tell the end flyer from the call
            // flyers, which leave after their hold and shrink.
            m.frame(600);
            EXPECT_EQ(m.count(button), 1);
            EXPECT_EQ(m.count(other), 0);
            EXPECT_EQ(m.count("Message_Victory0") + m.count("Message_Lose"), 1)
                << "the end flyer stays, alone";
        }
    }
}

// Once over, a game stays over: a second end would bring a second result button, and with
// it a result counted twice.
TEST(MatchEnd, AGameEndsOnlyOnce) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        MatchWorld m;
        m.start(screen.name);
        m.skipIntro();
        m.values.match.scorej = 21;
        m.values.match.scoreadv = 10;
        m.frame();
        // Outlasts the longer button delay of 30, so the first result button is out before the
        // scores change.
        m.frame(40);
        // A winning score for the other side, 3-21, which would end a running game as a loss.
        m.values.match.scoreadv = 21;
        m.values.match.scorej = 3;
        m.frame(100);
        // Adds both kinds of button, so a second one of the same kind and one for the opposite
        // result fail alike.
        EXPECT_EQ(m.count(screen.wonButton) + m.count(screen.lostButton), 1);
        EXPECT_EQ(m.count("Message_Victory0") + m.count("Message_Lose"), 1);
    }
}

TEST(MatchEnd, TheEndFlyerTakesTheVenuesColour) {
    struct Case {
        int floor;
        const char* win;
        const char* lose;
    };
    // Floors 2, 3 and 5 are pink and the other four are normal, for a win and a loss alike.
    const Case cases[] = {
        {0, "Message_Victory0", "Message_Lose"},
        {1, "Message_Victory0", "Message_Lose"},
        {2, "Message_Victory0_Pink", "Message_Lose_Pink"},
        {3, "Message_Victory0_Pink", "Message_Lose_Pink"},
        {4, "Message_Victory0", "Message_Lose"},
        {5, "Message_Victory0_Pink", "Message_Lose_Pink"},
        {6, "Message_Victory0", "Message_Lose"},
    };
    for (const Case& c : cases) {
        for (const bool userWins : {true, false}) {
            SCOPED_TRACE(std::to_string(c.floor) + (userWins ? " win" : " loss"));
            MatchWorld m;
            m.values.match.Open_Floor = c.floor;
            m.start(play::kTournamentMatchScreen);
            m.skipIntro();
            (userWins ? m.values.match.scorej : m.values.match.scoreadv) = 21;
            m.frame();
            const char* flyer = userWins ? c.win : c.lose;
            // Has to stop the test on failure, because the lines below use the found object
            // without a check.
            ASSERT_EQ(m.count(flyer), 1);
            EXPECT_EQ(m.find(flyer)->x, 497);
            EXPECT_EQ(m.find(flyer)->y, 582);
            m.frame();
            // The picture's name comes from the flyer itself, so this shows that it is drawn once,
            // not which picture it is.
            EXPECT_EQ(m.canvas.pictures(m.find(flyer)->picture).size(), 1u);
        }
    }
}

// In the frame of the winning landing the controller ends the game before the winner's
// update, so an idle user celebrates instead of taking its serve stance.
TEST(MatchEnd, TheWinningPointBringsTheVictoryPoseNotAServe) {
    MatchWorld m;
    m.start(play::kSingleMatchScreen);
    m.frame(10);
    ASSERT_NE(m.jo(), nullptr);
    // The pose is only a fair test from idle, the state from which the user could go into its
    // serve.
    ASSERT_EQ(m.jo()->state, rally::JoState::Idle);
    // As the landing timer leaves it: the user's point, and the user to serve next.
    m.values.match.scorej = 21;
    m.values.match.scoreadv = 15;
    // Makes the serve due in the same frame as the winning score. If the user were updated before
    // the controller ended the game, it would take its stance and bring up its service marker.
    m.values.match.serviceover = state::ServiceOver::UserServes;
    m.frame();
    EXPECT_EQ(code(m.values.match.victory), 2);
    EXPECT_EQ(m.jo()->state, rally::JoState::Victory);
    EXPECT_EQ(m.count("Message_Service_Bas"), 0);
}

TEST(MatchEnd, CareerPlaysToTwentyOneAndQuickPlayKeepsItsLength) {
    struct Case {
        const char* screen;
        // With DEMO 0 the chosen length is replaced by 21, with 1 it is kept: 5 becomes 21 in the
        // first row and stays 5 in the second.
        int demo;
        int chosen;
        int played;
    };
    const Case cases[] = {
        {play::kSingleMatchScreen, 0, 5, 21},    {play::kSingleMatchScreen, 1, 5, 5},
        {play::kSingleMatchScreen, 1, 11, 11},   {play::kTournamentMatchScreen, 0, 11, 21},
        {play::kTournamentMatchScreen, 1, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " DEMO " + std::to_string(c.demo));
        MatchWorld m;
        m.values.shell.DEMO = state::PlayMode{c.demo};
        m.values.match.PointsMAX = c.chosen;
        m.start(c.screen);
        // Read without running a frame, so the length must be settled by the time the screen has
        // opened.
        EXPECT_EQ(m.values.match.PointsMAX, c.played);
    }
}

TEST(MatchEnd, OnlyTheSingleMatchHasAResultOverlay) {
    struct Case {
        const char* screen;
        int demo;
        // Null where neither overlay may appear.
        const char* overlay;
    };
    const Case cases[] = {
        {play::kSingleMatchScreen, 0, "GEST_BONUS_MATCH_CHALLENGE"},
        {play::kSingleMatchScreen, 1, "GEST_BONUS_MATCH_CHALLENGE_DEMO"},
        {play::kTournamentMatchScreen, 0, nullptr},
        {play::kTournamentMatchScreen, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " DEMO " + std::to_string(c.demo));
        MatchWorld m;
        m.values.shell.DEMO = state::PlayMode{c.demo};
        m.start(c.screen);
        // Counts both overlays together, so having the right one beside the wrong one fails too.
        const int overlays =
            m.count("GEST_BONUS_MATCH_CHALLENGE") + m.count("GEST_BONUS_MATCH_CHALLENGE_DEMO");
        EXPECT_EQ(overlays, c.overlay == nullptr ? 0 : 1);
        if (c.overlay != nullptr) {
            EXPECT_EQ(m.count(c.overlay), 1);
        }
    }
}

// A restart opens a new game: the scores, the flyers' hold flags and the result go back,
// while the hand-off's choices stay.
TEST(MatchEnd, ARestartOpensANewGame) {
    MatchWorld m;
    m.values.match.PointsMAX = 11;
    // One of the pink floors, which is why the flyers looked up at the end carry pink names.
    m.values.match.Open_Floor = 3;
    m.start(play::kSingleMatchScreen);
    m.skipIntro();
    m.frame(120);
    m.values.match.scorej = 11;
    m.values.match.scoreadv = 4;
    // Covers the ending frame and the 30-frame button delay, so the button and the end flyer have
    // had time to appear and their absence after the restart means something.
    m.frame(45);
    ASSERT_EQ(code(m.values.match.victory), 2);
    m.world->restart();
    m.frame();
    EXPECT_EQ(code(m.values.match.victory), 0);
    EXPECT_EQ(code(m.values.match.serviceover), 0);
    // The first love-all flyer raised this flag; left up, it would cut short the hold of the new
    // one.
    EXPECT_EQ(m.values.flyers.i_SO1, 0);
    EXPECT_EQ(m.values.match.Old_Cligno, 0);
    EXPECT_EQ(m.values.match.PointsMAX, 11);
    EXPECT_EQ(m.values.match.Open_Floor, 3);
    // The new game announces love all again, in the colour of the floor that was kept.
    EXPECT_EQ(m.count("Message_Gameone_Pink"), 1);
    EXPECT_EQ(m.count("MATCH_Return_MenuMatch_Vict"), 0);
    EXPECT_EQ(m.count("Message_Victory0_Pink"), 0);
}

TEST(MatchEnd, TheWinnerRuleAsksTheOpponentFirst) {
    for (const testing_support::GameEndCase& e : testing_support::kGameEnds) {
        // Needs no world: the winner follows from the user's score, the opponent's score and the
        // length alone, passed in that order.
        EXPECT_EQ(code(rally::gameWinner(e.scorej, e.scoreadv, e.pointsMax)), e.winner)
            << e.scorej << "-" << e.scoreadv << " to " << e.pointsMax;
    }
}

}  // namespace
