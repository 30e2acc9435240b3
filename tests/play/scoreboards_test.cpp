/*
 * Runs frames of a test world and checks the match and practice scoreboards through the draw calls
 * the canvas recorded. A test writes scores and Cligno into the shared values, runs a frame so
 * that the board draws from them, then cuts the recorded list at the board's frame box and looks
 * up texts and boxes by exact position. Scores meant to be drawn are written after the board
 * exists, because its creation zeroes them. Cligno picks the highlighted number: 0 shows no
 * numbers, 1 boxes the opponent's or LOST number, 2 the user's or WON number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match_world.h"
#include "play/match_screens.h"
#include "shell/countries.h"

using state::code;

namespace {

using play_testing::FullCanvas;
using play_testing::MatchWorld;
using Shape = FullCanvas::Shape;

// Red belongs to the opponent or LOST, green to the user or WON. A highlighted number turns black
// and its box takes the side's colour.
constexpr runtime::Color kRed{255, 0, 0, 255};
constexpr runtime::Color kGreen{0, 255, 0, 255};
constexpr runtime::Color kBlack{0, 0, 0, 255};
constexpr runtime::Color kWhite{255, 255, 255, 255};
constexpr runtime::Color kGrey64{64, 64, 64, 255};
constexpr runtime::Color kGrey128{128, 128, 128, 255};

// The scoreboard's own calls in the last frame: the first frame box is where they start.
std::vector<Shape> boardCalls(const FullCanvas& canvas, double left, double top) {
    std::vector<Shape> calls;
    bool on = false;
    for (const Shape& s : canvas.shapes) {
        // Only a filled box at exactly this corner switches collecting on, and nothing switches it
        // off, so the list also holds whatever the frame draws after the board. Without a match
        // the list is empty.
        if (!on && (s.what == "roundRect" || s.what == "rect") && s.x1 == left && s.y1 == top &&
            !s.outline) {
            on = true;
        }
        if (on) calls.push_back(s);
    }
    return calls;
}

// The result points into calls, so that list must outlive it. Text and position must match
// exactly, the first match wins, and null means the text was not drawn there.
const Shape* findText(const std::vector<Shape>& calls, const std::string& text, double x,
                      double y) {
    for (const Shape& s : calls) {
        if (s.what == "text" && s.name == text && s.x1 == x && s.y1 == y) return &s;
    }
    return nullptr;
}

// Its place is (115, 597).
TEST(Scoreboard_M, DrawsBothSidesAndTheServersScoreBoxed) {
    struct Case {
        int cligno;
        bool scores;
        runtime::Color opponentScore;
        runtime::Color userScore;
        double boxTop;  // the filled box behind the server's score; 0 for none
        runtime::Color box;
    };
    // The second row reads: opponent serving, its score black on a red box from y 505, the user's
    // score plain green. The third mirrors it with a green box from y 601.
    const Case cases[] = {
        {0, false, {}, {}, 0, {}},
        {1, true, kBlack, kGreen, 505, kRed},
        {2, true, kRed, kBlack, 601, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cligno);
        MatchWorld m;
        m.start(play::kSingleMatchScreen);
        // Three frames stay inside the intro, where no serve is drawn that could move the
        // highlight, so the Cligno set below lasts until the board draws.
        m.frame(3);
        m.values.match.scoreadv = 7;
        m.values.match.scorej = 12;
        m.values.match.Cligno = c.cligno;
        m.frame();
        // The frame's corner is the board's place less 105 and 130: 115 - 105 = 10 and 597 - 130 =
        // 467.
        const std::vector<Shape> calls = boardCalls(m.canvas, 10, 467);
        // Five calls are checked by index and four labels by their text, which makes nine even
        // when no score is shown.
        ASSERT_GE(calls.size(), 9u);
        EXPECT_EQ(calls[0].what, "roundRect");
        EXPECT_EQ(calls[0].x2, 185);
        EXPECT_EQ(calls[0].y2, 727);
        EXPECT_EQ(calls[0].color, kBlack);
        EXPECT_TRUE(calls[1].outline);
        EXPECT_EQ(calls[1].color, kGrey64);
        EXPECT_EQ(calls[2].what, "line");
        // The divider lies on the board's own y, halfway between 467 and 727, and runs to 240, 55
        // beyond the frame's right edge at 185.
        EXPECT_EQ(calls[2].x1, 10);
        EXPECT_EQ(calls[2].y1, 597);
        EXPECT_EQ(calls[2].x2, 240);
        EXPECT_EQ(calls[2].y2, 597);
        EXPECT_EQ(calls[2].color, kGrey128);
        // The opponent has the upper half: flag 4, XYZ and RIVAL are its settings in MatchWorld.
        // Flag 3, ABC and ALEX are the user's, below the divider.
        EXPECT_EQ(calls[3].name, shell::flagPicture(4));
        EXPECT_EQ(calls[3].x1, 50);
        EXPECT_EQ(calls[3].y1, 522);
        EXPECT_DOUBLE_EQ(calls[3].scale, 0.6);
        EXPECT_EQ(calls[4].name, shell::flagPicture(3));
        EXPECT_EQ(calls[4].y1, 671);

        const Shape* code = findText(calls, "XYZ", 25, 542);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->color, kWhite);
        EXPECT_DOUBLE_EQ(code->scale, 1.3);
        ASSERT_NE(findText(calls, "ABC", 25, 627), nullptr);
        const Shape* rival = findText(calls, "RIVAL", 16, 473);
        ASSERT_NE(rival, nullptr);
        EXPECT_EQ(rival->color, kRed);
        const Shape* user = findText(calls, "ALEX", 16, 692);
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->color, kGreen);

        const Shape* opponentScore = findText(calls, "7", 135, 509);
        const Shape* userScore = findText(calls, "12", 135, 610);
        if (!c.scores) {
            EXPECT_EQ(opponentScore, nullptr);
            EXPECT_EQ(userScore, nullptr);
            continue;
        }
        ASSERT_NE(opponentScore, nullptr);
        ASSERT_NE(userScore, nullptr);
        EXPECT_EQ(opponentScore->color, c.opponentScore);
        EXPECT_EQ(userScore->color, c.userScore);
        int boxes = 0;
        // Starting at 9 passes over the fixed calls, leaving the score boxes and numbers.
        for (std::size_t i = 9; i < calls.size(); ++i) {
            const Shape& s = calls[i];
            if (s.what != "roundRect" || s.y1 != c.boxTop) continue;
            ++boxes;
            EXPECT_EQ(s.x1, 90);
            EXPECT_EQ(s.x2, 178);
            EXPECT_EQ(s.color, c.box);
            // Under the score it boxes.
            const Shape& next = calls[i + 1];
            EXPECT_EQ(next.what, "text");
            EXPECT_EQ(next.color, kBlack);
        }
        // The colour checks sit inside the loop, so without this count they would pass unrun if no
        // box were drawn.
        EXPECT_EQ(boxes, 1);
    }
}

TEST(Scoreboard_M, ItsCreationStartsTheGameAtLoveAll) {
    MatchWorld m;
    // Set before start, and to values other than zero, so that the zeros below can only come from
    // entering the screen; no frame is run.
    m.values.match.scorej = 9;
    m.values.match.scoreadv = 4;
    m.values.match.serviceover = state::ServiceOver::UserServes;
    m.values.match.Cligno = 1;
    m.start(play::kSingleMatchScreen);
    EXPECT_EQ(m.values.match.scorej, 0);
    EXPECT_EQ(m.values.match.scoreadv, 0);
    EXPECT_EQ(code(m.values.match.serviceover), 0);
    EXPECT_EQ(m.values.match.Cligno, 0);
}

// The highlight follows whoever takes the serve stance, and stays between serves.
TEST(Scoreboard_M, TheHighlightMovesToTheServerAtItsStance) {
    MatchWorld m;
    m.start(play::kSingleMatchScreen);
    // The test runs 30 frames in all, well within the four-second intro, so the only serves are
    // those it sets itself.
    m.frame(5);
    m.frame();
    EXPECT_EQ(m.values.match.Cligno, 0) << "no score shown in the intro";
    m.values.match.serviceover = state::ServiceOver::UserServes;
    m.frame(2);
    EXPECT_EQ(m.values.match.Cligno, 2);
    // Taking the user out of its stance shows that the highlight is kept and does not depend on
    // the stance lasting.
    m.jo()->state = rally::JoState::Idle;
    m.frame(20);
    EXPECT_EQ(m.values.match.Cligno, 2) << "it stays on the last server";
    m.values.match.serviceover = state::ServiceOver::OpponentServes;
    m.frame(2);
    EXPECT_EQ(m.values.match.Cligno, 1);
}

TEST(Scoreboard_M, AfterTheGameBothScoresReadNought) {
    MatchWorld m;
    m.start(play::kSingleMatchScreen);
    m.skipIntro();
    // Numbers are drawn only while a side is highlighted, so the zeros could not be looked up with
    // Cligno at 0.
    m.values.match.Cligno = 2;
    // 21 reaches the PointsMAX set by MatchWorld with a lead of four, which ends the game.
    m.values.match.scorej = 21;
    m.values.match.scoreadv = 17;
    m.frame(2);
    const std::vector<Shape> calls = boardCalls(m.canvas, 10, 467);
    EXPECT_NE(findText(calls, "0", 135, 509), nullptr);
    EXPECT_NE(findText(calls, "0", 135, 610), nullptr);
}

// Its place is (105, 597).
TEST(Scoreboard_Practice, CountsOffAndOnTargetWithTheLastBoxed) {
    struct Case {
        int cligno;
        double boxTop;
        runtime::Color box;
        runtime::Color out;
        runtime::Color in;
    };
    const Case cases[] = {
        {0, 0, {}, {}, {}},
        {1, 548, kRed, kBlack, kGreen},
        {2, 599, kGreen, kRed, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cligno);
        MatchWorld m;
        m.start("EMPTY");
        // A leftover count that creation has to clear; the counts to be drawn are therefore set
        // after create.
        m.values.practice.scoreIN = 6;
        m.world->create("Scoreboard_Practice", 105, 597);
        EXPECT_EQ(m.values.practice.scoreIN, 0) << "its creation clears the counts";
        m.values.practice.scoreOUT = 3;
        m.values.practice.scoreIN = 8;
        m.values.match.Cligno = c.cligno;
        m.frame();
        // Here the corner is the place less 100 and 50: 105 - 100 = 5 and 597 - 50 = 547.
        const std::vector<Shape> calls = boardCalls(m.canvas, 5, 547);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0].x2, 185);
        EXPECT_EQ(calls[0].y2, 647);
        const Shape* lost = findText(calls, "LOST", 65, 547);
        const Shape* won = findText(calls, "WON", 65, 599);
        ASSERT_NE(lost, nullptr);
        ASSERT_NE(won, nullptr);
        EXPECT_EQ(lost->color, kRed);
        EXPECT_EQ(won->color, kGreen);
        const Shape* out = findText(calls, "3", 155, 544);
        const Shape* in = findText(calls, "8", 155, 594);
        if (c.cligno == 0) {
            EXPECT_EQ(out, nullptr);
            EXPECT_EQ(in, nullptr);
            continue;
        }
        ASSERT_NE(out, nullptr);
        ASSERT_NE(in, nullptr);
        EXPECT_EQ(out->color, c.out);
        EXPECT_EQ(in->color, c.in);
        int boxes = 0;
        for (const Shape& s : calls) {
            // The left edge at 125 tells a number's box from the frame, which starts at 5.
            if (s.what == "rect" && !s.outline && s.x1 == 125 && s.y1 == c.boxTop) {
                ++boxes;
                EXPECT_EQ(s.x2, 185);
                EXPECT_EQ(s.color, c.box);
            }
        }
        EXPECT_EQ(boxes, 1);
    }
}

}  // namespace
