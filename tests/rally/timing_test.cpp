/*
 * Checks how the moment of a release is turned into a word, a coloured disc and on-screen gauges,
 * from tables of plain function results up to a court running the real player and shuttles. Court
 * tests share one path: place an incoming shuttle, run a frame, release, let the player strike,
 * then read the shared timing values and the recorded drawing calls. A release within reach stores
 * its measure in i_Timing and raises fanion_Timing. The stroke spends that measure on a word and
 * lowers the flag, and losing the shuttle first lowers it without a word.
 */
#include "rally/feedback/timing.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "drills/drill_host.h"
#include "feedback_world.h"
#include "game/catalog.h"
#include "rally/feedback/depth_gauge.h"
#include "rally/feedback/timing_bar.h"
#include "rally/feedback/timing_markers.h"
#include "rally/feedback/timing_popup.h"
#include "rally/shuttle/landing_marker.h"
#include "runtime/input.h"
#include "support/param_names.h"
#include "support/rally_world.h"

namespace {

using feedback_testing::FeedbackWorld;
using rally::TimingWord;

constexpr runtime::Color kRed{255, 0, 0, 255};
constexpr runtime::Color kBlue{0, 0, 255, 255};
constexpr runtime::Color kGreen{0, 255, 0, 255};

// A case named by the flight and the measure, "NoFlight" where none is struck.
template <class Case>
std::string flightAndMeasure(const testing::TestParamInfo<Case>& p) {
    // GoogleTest refuses two cases of the same name in one suite, so a flight and measure pair may
    // appear only once in a table that uses this.
    const std::string flight = *p.param.profile ? p.param.profile : "NoFlight";
    return testing_support::testName(flight + " " + std::to_string(p.param.measure));
}

// --- the grader's windows ------------------------------------------------------------------

struct GradeCase {
    const char* profile;
    int measure;
    std::optional<TimingWord> word;
};

// How the list of tests and the failures show a case.
void PrintTo(const GradeCase& c, std::ostream* os) {
    *os << (*c.profile ? c.profile : "no flight") << " at " << c.measure;
}

// Rows sit on both sides of the window edges, so moving an edge by one percent fails a named case.
// For CLEAR, 90 is still Soon, 91 Good, 92 to 94 Perfect, 95 Good and 96 Late. The other flights
// shift those edges: 90 is Perfect for SMASH, and DROP_SERVE is still Soon at 94. DRIVE and
// P_SMASH are flights that get no word at all, which differs from a bad one.
const GradeCase kGrades[] = {
    {"CLEAR", 0, TimingWord::Soon},          {"CLEAR", 90, TimingWord::Soon},
    {"CLEAR", 91, TimingWord::Good},         {"CLEAR", 92, TimingWord::Perfect},
    {"CLEAR", 94, TimingWord::Perfect},      {"CLEAR", 95, TimingWord::Good},
    {"CLEAR", 96, TimingWord::Late},         {"CLEAR_SERVE", 93, TimingWord::Perfect},
    {"CLEAR_SERVE", 96, TimingWord::Late},   {"SMASH", 85, TimingWord::Soon},
    {"SMASH", 86, TimingWord::Soon},         {"SMASH", 87, TimingWord::Soon},
    {"SMASH", 88, TimingWord::Good},         {"SMASH", 89, TimingWord::Good},
    {"SMASH", 90, TimingWord::Perfect},      {"DRIVE2", 94, TimingWord::Perfect},
    {"DRIVE2", 95, TimingWord::Good},        {"DROP", 96, TimingWord::Late},
    {"DROP", 120, TimingWord::Late},         {"MID_SERVE", 90, TimingWord::Soon},
    {"MID_SERVE", 91, TimingWord::Good},     {"MID_SERVE", 93, TimingWord::Perfect},
    {"MID_SERVE", 97, TimingWord::Good},     {"MID_SERVE", 98, TimingWord::Late},
    {"DROP_SERVE", 94, TimingWord::Soon},    {"DROP_SERVE", 95, TimingWord::Good},
    {"DROP_SERVE", 97, TimingWord::Perfect}, {"DROP_SERVE", 98, TimingWord::Good},
    {"DROP_SERVE", 99, TimingWord::Late},    {"DRIVE", 93, std::nullopt},
    {"P_SMASH", 93, std::nullopt},           {"", 93, std::nullopt},
};

class GradeTable : public ::testing::TestWithParam<GradeCase> {};

TEST_P(GradeTable, WordsTheMeasureByTheStruckFlight) {
    const GradeCase& c = GetParam();
    EXPECT_EQ(rally::gradeTiming(c.profile, c.measure), c.word) << c.profile << " at " << c.measure;
}

// The same function names the cases here and in the two later suites; it only needs a case type
// with profile and measure members.
INSTANTIATE_TEST_SUITE_P(Windows, GradeTable, ::testing::ValuesIn(kGrades),
                         flightAndMeasure<GradeCase>);

// An empty colour means that no disc is drawn, as opposed to a disc of some neutral colour.
struct DiscCase {
    const char* profile;
    int measure;
    std::optional<runtime::Color> colour;
};

void PrintTo(const DiscCase& c, std::ostream* os) {
    *os << c.profile << " at " << c.measure;
}

// The disc has its own ranges, which don't line up with the word windows. CLEAR shows nothing at
// 86, red from 87, blue at 91, green at 96 and 97, and nothing again at 98. So the disc is green
// at 96, where the word for the same flight is already Late.
const DiscCase kDiscs[] = {
    {"CLEAR", 86, std::nullopt},  {"CLEAR", 87, kRed},
    {"CLEAR", 90, kRed},          {"CLEAR", 91, kBlue},
    {"CLEAR_SERVE", 95, kBlue},   {"CLEAR", 96, kGreen},
    {"CLEAR", 97, kGreen},        {"CLEAR", 98, std::nullopt},
    {"SMASH", 79, std::nullopt},  {"SMASH", 80, kBlue},
    {"SMASH", 92, kBlue},         {"SMASH", 93, kGreen},
    {"DRIVE2", 90, std::nullopt}, {"DROP", 91, kBlue},
    {"MID_SERVE", 96, kGreen},    {"DROP_SERVE", 95, std::nullopt},
    {"DROP_SERVE", 96, kGreen},   {"DROP_SERVE", 98, std::nullopt},
    {"DRIVE", 96, std::nullopt},
};

class DiscTable : public ::testing::TestWithParam<DiscCase> {};

TEST_P(DiscTable, ColoursTheDiscByFlightAndMeasure) {
    const DiscCase& c = GetParam();
    EXPECT_EQ(rally::discColour(c.profile, c.measure), c.colour)
        << c.profile << " at " << c.measure;
}

INSTANTIATE_TEST_SUITE_P(Ranges, DiscTable, ::testing::ValuesIn(kDiscs),
                         flightAndMeasure<DiscCase>);

TEST(TimingMeasure, RoundsToWholePercentsOfTheMarkersY) {
    EXPECT_EQ(rally::timingMeasure(930, 1000), 93);
    EXPECT_EQ(rally::timingMeasure(924.9, 1000), 92);
    EXPECT_EQ(rally::timingMeasure(925, 1000), 93);
    EXPECT_EQ(rally::timingMeasure(400, 800), 50);
    EXPECT_EQ(rally::timingMeasure(400, 0), std::nullopt);
    EXPECT_EQ(rally::timingMeasure(400, -20), std::nullopt);
}

// --- the grader on a court -----------------------------------------------------------------

class Grader : public ::testing::Test {
  protected:
    // Long enough for a word to have gone.
    static constexpr int kSettle = rally::kPopupFrames;

    // Starts with the player in reach, because a release out of reach takes no measure. Tests for
    // the other case set fanion_Hitbox_Circle back to 0 themselves.
    Grader() {
        w.enter();
        user = &w.player(400, 1000);
        w.values.rally.fanion_Hitbox_Circle = 1;
    }
    // A release within reach, then the user's stroke on that shuttle a few frames later.
    void releaseThenStrike(const std::string& incoming, int measure,
                           const std::string& back = "CLEAR") {
        // The shuttle needs a frame on the court before the release. The two frames after it leave
        // a gap in which the measure must wait unchanged for the stroke.
        w.incomingAt(incoming, measure);
        w.frame();
        w.release();
        w.frame(2);
        // This only arms the stroke. It happens in the next frame, which the caller runs, so a
        // test can still look at the state just before it.
        user->strikeWith = back;
    }

    // Declared before user, which points at a player standing in this world.
    FeedbackWorld w;
    feedback_testing::UserDouble* user = nullptr;
};

struct StrokeCase {
    const char* profile;
    int measure;
    const char* word;
};

void PrintTo(const StrokeCase& c, std::ostream* os) {
    *os << c.profile << " at " << c.measure;
}

class GraderWords : public Grader, public ::testing::WithParamInterface<StrokeCase> {};

// Looks at both sides of the stroke: before it the measure is stored and both flags are up, and
// one frame later the word stands and both flags are down.
TEST_P(GraderWords, TheWordComesInTheFrameOfTheStroke) {
    const StrokeCase& c = GetParam();
    releaseThenStrike(c.profile, c.measure);
    EXPECT_TRUE(w.words().empty()) << "no word before the stroke";
    EXPECT_EQ(w.values.timing.i_Timing, c.measure);
    EXPECT_EQ(w.values.timing.fanion_Timing, 1);
    EXPECT_EQ(w.values.timing.feu_vert, 1);
    w.frame();
    EXPECT_EQ(w.words(), std::vector<std::string>{c.word});
    EXPECT_EQ(w.values.timing.fanion_Timing, 0);
    EXPECT_EQ(w.values.timing.feu_vert, 0);
}

// The return is a CLEAR in each of these, so the cases for other flights prove that the incoming
// shuttle is graded and not the stroke sent back. DROP_SERVE at 97 is Perfect, though a clear is
// already Late at 96.
INSTANTIATE_TEST_SUITE_P(Strokes, GraderWords,
                         ::testing::Values(StrokeCase{"CLEAR", 93, "Timing_Perfect"},
                                           StrokeCase{"CLEAR", 90, "Timing_Soon"},
                                           StrokeCase{"CLEAR", 91, "Timing_Good"},
                                           StrokeCase{"CLEAR", 95, "Timing_Good"},
                                           StrokeCase{"CLEAR", 96, "Timing_Late"},
                                           StrokeCase{"DROP", 89, "Timing_Good"},
                                           StrokeCase{"SMASH", 86, "Timing_Soon"},
                                           StrokeCase{"MID_SERVE", 93, "Timing_Perfect"},
                                           StrokeCase{"DROP_SERVE", 97, "Timing_Perfect"}),
                         flightAndMeasure<StrokeCase>);

// With derniercoup at 0 there is no earlier stroke to go by, so the flight has to come from the
// shuttle being struck. The measure of 89 tells the two apart: Good for a drop, but below the 91
// at which a clear becomes Good.
TEST_F(Grader, TheFirstStrokeIsGradedAgainstItsOwnShuttleNotTheNextOne) {
    w.values.rally.derniercoup = 0;  // the player was just created
    releaseThenStrike("DROP", 89);
    w.frame();
    // Against the drop it struck: good. The opponent's clear that follows is no part of it.
    EXPECT_EQ(w.words(), std::vector<std::string>{"Timing_Good"});
    // The first word has to be gone before the second half, or the check for no words would find
    // it.
    w.frame(kSettle);
    // The result of find is dereferenced at once, so the stroke must have put a VOR on the court
    // by now.
    w.world->destroy(*w.world->find("VOR"));
    w.incomingAt("CLEAR", 60);
    w.frame(3);
    EXPECT_TRUE(w.words().empty());
}

TEST_F(Grader, AServeReturnLeavesNothingForTheNextShuttle) {
    releaseThenStrike("DROP_SERVE", 90);
    w.frame();
    EXPECT_EQ(w.words(), std::vector<std::string>{"Timing_Soon"});
    w.frame(kSettle);
    w.world->destroy(*w.world->find("VOR"));
    // 93 would be Perfect for a clear, so a measure or flag left over from the serve would show up
    // here as a word.
    w.incomingAt("CLEAR", 93);
    w.frame(3);
    EXPECT_TRUE(w.words().empty());
    EXPECT_EQ(w.values.timing.fanion_Timing, 0);
}

// Same starting point as the first stroke of a match, but with a serve flight: CLEAR_SERVE at 92
// must still find its window while derniercoup is 0.
TEST_F(Grader, ADrillReturnIsGradedThoughEachFeedClearsTheLastStroke) {
    w.values.rally.derniercoup = 0;  // a new target cleared it before this feed
    releaseThenStrike("CLEAR_SERVE", 92);
    w.frame();
    EXPECT_EQ(w.words(), std::vector<std::string>{"Timing_Perfect"});
}

TEST_F(Grader, AReleaseOutOfReachTakesNoMeasure) {
    w.incomingAt("CLEAR", 93);
    // Reach is taken away before the release, since that is the moment it counts. The shuttle is
    // at 93, so a measure taken by mistake would give a Perfect word below.
    w.values.rally.fanion_Hitbox_Circle = 0;
    w.frame();
    w.release();
    EXPECT_EQ(w.values.timing.fanion_Timing, 0);
    EXPECT_EQ(w.values.timing.i_Timing, 0);
    user->strikeWith = "CLEAR";
    w.frame(2);
    EXPECT_TRUE(w.words().empty());
}

TEST_F(Grader, AMeasureWhoseShuttleLandsIsDropped) {
    auto& missed = w.incomingAt("CLEAR", 93);
    w.frame();
    w.release();
    // After this the reference missed must not be used again. The grader notices the loss in the
    // following frame, which is why the flags are read only after it.
    w.world->destroy(missed);  // the landing takes it away: no stroke met it
    w.frame();
    EXPECT_EQ(w.values.timing.fanion_Timing, 0);
    EXPECT_EQ(w.values.timing.feu_vert, 0);
    // The user's serve after the point starts where the player stands, not where the shuttle was.
    w.shuttle("VOR", "CLEAR_SERVE", user->x, user->y);
    // Sets up a rally that goes on after the lost point: the user's own shuttle is out, then the
    // opponent's clear comes back at 93. No release is made for that clear, so a word at the end
    // could only come from the dropped measure.
    w.values.rally.derniercoup = 1;
    w.frame();
    w.world->destroy(*w.world->find("VOR"));
    w.incomingAt("CLEAR", 93);
    w.frame();
    user->strikeWith = "CLEAR";
    w.frame(2);
    EXPECT_TRUE(w.words().empty());
}

TEST_F(Grader, ALaterReleaseReplacesTheWaitingMeasure) {
    auto& incoming = w.incomingAt("CLEAR", 85);
    w.frame();
    w.release();
    ASSERT_EQ(w.values.timing.i_Timing, 85);
    // The landing marker is at y 1000, so 930 is a measure of 93. The shuttle is moved directly
    // between the two releases, and the second must read where it is now. Had the 85 been kept,
    // the word would be Soon.
    incoming.y = 930;
    w.release();
    EXPECT_EQ(w.values.timing.i_Timing, 93);
    user->strikeWith = "CLEAR";
    w.frame();
    EXPECT_EQ(w.words(), std::vector<std::string>{"Timing_Perfect"});
}

TEST_F(Grader, ValuesStartAtZeroWithTheScreen) {
    // Each value is first made non-zero, so the zeros below can only come from entering the screen
    // again.
    w.values.timing.i_Disc = 50;
    w.values.timing.i_Timing = 93;
    w.values.timing.fanion_Timing = 1;
    w.values.timing.feu_vert = 1;
    w.world->enter("MATCH_TEST");
    EXPECT_EQ(w.values.timing.i_Disc, 0);
    EXPECT_EQ(w.values.timing.i_Timing, 0);
    EXPECT_EQ(w.values.timing.fanion_Timing, 0);
    EXPECT_EQ(w.values.timing.feu_vert, 0);
}

TEST_F(Grader, TheDiscShowsUnderThePlayerOnlyWithinReach) {
    w.incomingAt("SMASH", 85);
    w.frame();
    auto discs = w.canvas.find("gradientCircle");
    ASSERT_EQ(discs.size(), 1u);
    // The disc is drawn at the player's own position, not at the shuttle's.
    EXPECT_EQ(discs[0].x, 400);
    EXPECT_EQ(discs[0].y, 1000);
    EXPECT_EQ(discs[0].color, kBlue);
    EXPECT_EQ(w.values.timing.i_Disc, 85);
    // Leaving reach hides the disc but doesn't reset i_Disc, which keeps the last measure of 85.
    w.values.rally.fanion_Hitbox_Circle = 0;
    w.frame();
    EXPECT_TRUE(w.canvas.find("gradientCircle").empty());
    EXPECT_EQ(w.values.timing.i_Disc, 85);
}

// The fixture has the player in reach, so the range alone keeps the disc away: DROP_SERVE has no
// colour at 95 and gets green only at 96.
TEST_F(Grader, NoDiscOutsideTheRanges) {
    w.incomingAt("DROP_SERVE", 93);
    w.frame();
    EXPECT_TRUE(w.canvas.find("gradientCircle").empty());
}

// --- the words ------------------------------------------------------------------------------

TEST_F(Grader, AWordStandsBesideThePlayerForThirtyFrames) {
    releaseThenStrike("CLEAR", 96);
    w.frame();
    ASSERT_EQ(w.count("Timing_Late"), 1);
    // The player moves after the word has appeared, and the plate must follow. From x 300 and y
    // 900 it runs from 85 to 225 to the right and from 10 above to 20 below, with the text at 152
    // to the right and 12 above.
    user->x = 300;
    user->y = 900;
    w.frame();
    const auto plates = w.canvas.of("roundRect");
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0].at.left, 385);
    EXPECT_EQ(plates[0].at.top, 890);
    EXPECT_EQ(plates[0].at.right, 525);
    EXPECT_EQ(plates[0].at.bottom, 920);
    EXPECT_EQ(plates[0].colour, (runtime::Color{64, 64, 64, 255}));
    const auto text = w.canvas.find("text", "TOO LATE");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].x, 452);
    EXPECT_EQ(text[0].y, 888);
    EXPECT_EQ(text[0].color, kRed);
    EXPECT_EQ(text[0].font, "font2");
    // One frame has passed since the stroke's frame, and these 28 make 29. The word must survive
    // this step and be gone after the next one, the thirtieth.
    w.frame(28);  // 29 frames after the stroke
    EXPECT_EQ(w.count("Timing_Late"), 1);
    w.frame();
    EXPECT_EQ(w.count("Timing_Late"), 0);
}

struct LookCase {
    const char* kind;
    const char* text;
    runtime::Color colour;
    double top;
};

// Creates the words directly on a screen without a stroke, which also shows that creating one
// lowers fanion_Timing by itself. With the player at y 1000, PERFECT and GOOD are drawn 8 above
// and the two misses 12 above.
TEST(TimingWords, EachWordHasItsColourAndLine) {
    const LookCase looks[] = {
        {"Timing_Perfect", "PERFECT", {0, 255, 255, 255}, 992},
        {"Timing_Good", "GOOD", kGreen, 992},
        {"Timing_Soon", "TOO SOON", {255, 255, 0, 255}, 988},
        {"Timing_Late", "TOO LATE", kRed, 988},
    };
    for (const LookCase& look : looks) {
        // A fresh world for each word keeps the earlier one off the canvas and out of the flag
        // check.
        FeedbackWorld w;
        w.enter("EMPTY");
        w.player(400, 1000);
        w.values.timing.fanion_Timing = 1;
        w.world->create(look.kind, 0, 0);
        EXPECT_EQ(w.values.timing.fanion_Timing, 0) << look.kind;
        w.frame();
        const auto text = w.canvas.find("text", look.text);
        ASSERT_EQ(text.size(), 1u) << look.kind;
        EXPECT_EQ(text[0].color, look.colour) << look.kind;
        EXPECT_EQ(text[0].y, look.top) << look.kind;
    }
}

// --- the timing bar -------------------------------------------------------------------------

int litCells(const FeedbackWorld& w) {
    // Counts filled cells by the bar's left and right edges. Outlines have to be skipped, or a
    // dark cell's frame could count as lit.
    int lit = 0;
    for (const auto& s : w.canvas.of("rect")) {
        if (!s.outline && s.at.left == 730 && s.at.right == 780) ++lit;
    }
    return lit;
}

// A shuttle at 50 is below each cell's threshold, yet all 13 light, because no key has been held
// yet and nothing has been measured. The cells fill 670 to 800, which makes them 10 high.
TEST(TimingBar, FullyLitUntilTheFirstMeasure) {
    FeedbackWorld w;
    w.enter();
    w.incomingAt("CLEAR", 50);
    w.frame();
    EXPECT_EQ(litCells(w), 13);
    const auto cells = w.canvas.of("rect");
    EXPECT_EQ(cells.front().at.top, 670);
    EXPECT_EQ(cells.back().at.bottom, 800);
}

TEST(TimingBar, FollowsTheShuttleWhileAKeyIsHeldAndFreezesAtTheRelease) {
    FeedbackWorld w;
    w.enter();
    auto& incoming = w.incomingAt("CLEAR", 50);
    w.values.controls.input.W_Size = true;
    w.frame();
    EXPECT_EQ(litCells(w), 0);
    incoming.y = 855;
    w.frame();
    // Cell thresholds go up by 0.01 from 0.80, so six of them, 0.80 to 0.85, lie below 0.855.
    EXPECT_EQ(litCells(w), 6);  // 0.855 is past 0.80 to 0.85
    w.values.controls.input.W_Size = false;
    // At 0.990 the whole bar would be lit if it still followed the shuttle, so staying at six
    // proves the freeze.
    incoming.y = 990;
    w.frame();
    EXPECT_EQ(litCells(w), 6);
}

// The comparison is strict: cell 2 stays dark at exactly 0.82 and lights at 0.821. The values are
// doubles, so a change in how a threshold is computed can tip these equal cases either way.
TEST(TimingBar, ACellLightsOnlyPastItsThreshold) {
    EXPECT_FALSE(rally::Timing_Bar::cellLit(2, 820.0 / 1000));
    EXPECT_TRUE(rally::Timing_Bar::cellLit(2, 821.0 / 1000));
    EXPECT_FALSE(rally::Timing_Bar::cellLit(0, 0.80));
    EXPECT_TRUE(rally::Timing_Bar::cellLit(12, 0.921));
    EXPECT_FALSE(rally::Timing_Bar::cellLit(12, 0.92));
}

// Relies on the bar being fully lit before the first measure, so each cell is drawn filled and its
// colour can be read. Cells are drawn in index order, which lets the index pick out the colour
// changes at 10 and 12.
TEST(TimingBar, RedThenYellowThenBlue) {
    FeedbackWorld w;
    w.enter();
    w.frame();
    std::vector<runtime::Color> fills;
    for (const auto& s : w.canvas.of("rect")) {
        if (!s.outline && s.at.left == 730) fills.push_back(s.colour);
    }
    ASSERT_EQ(fills.size(), 13u);
    EXPECT_EQ(fills[9], kRed);
    EXPECT_EQ(fills[10], (runtime::Color{255, 255, 0, 255}));
    EXPECT_EQ(fills[11], (runtime::Color{255, 255, 0, 255}));
    EXPECT_EQ(fills[12], kBlue);
    const auto legend = w.canvas.find("text", "CLEAR");
    ASSERT_EQ(legend.size(), 1u);
    EXPECT_EQ(legend[0].x, 710);
    EXPECT_EQ(legend[0].y, 620);
}

// --- the depth gauge ------------------------------------------------------------------------

TEST(DepthGauge, FillsFourPercentPerDepthUnitWithinItsBounds) {
    EXPECT_EQ(rally::Jauge_Affichage::fillPercent(-3.4), 0);
    EXPECT_EQ(rally::Jauge_Affichage::fillPercent(0), 0);
    EXPECT_DOUBLE_EQ(rally::Jauge_Affichage::fillPercent(19.9), 79.6);
    EXPECT_EQ(rally::Jauge_Affichage::fillPercent(25), 100);
    EXPECT_EQ(rally::Jauge_Affichage::fillPercent(40), 100);
}

// The gauge's shapes beside a player at x 400.
std::vector<feedback_testing::ShapeCanvas::Shape> gaugeRects(const FeedbackWorld& w) {
    std::vector<feedback_testing::ShapeCanvas::Shape> found;
    for (const auto& s : w.canvas.of("rect")) {
        // The gauge starts 50 to the right of the player, which also sets it apart from the timing
        // bar's cells at 730.
        if (s.at.left == 450) found.push_back(s);
    }
    return found;
}

TEST(DepthGauge, ShowsBesideThePlayerWhileAStrokeKeyIsHeld) {
    FeedbackWorld w;
    w.enter();
    w.player(400, 1000);
    // 12.5 times four is 50 percent. The gauge is 100 high and fills from its bottom at 1050, so
    // the fill must start at 1000.
    w.values.aim.profondeur = 12.5;  // half full
    w.frame();
    EXPECT_TRUE(gaugeRects(w).empty());
    w.input.keyDown(runtime::keys::X);
    w.frame();
    auto gauge = gaugeRects(w);
    ASSERT_EQ(gauge.size(), 3u);  // background, fill, border
    EXPECT_EQ(gauge[0].at.top, 950);
    EXPECT_EQ(gauge[0].at.bottom, 1050);
    EXPECT_EQ(gauge[0].at.right, 465);
    EXPECT_EQ(gauge[0].colour, (runtime::Color{0, 0, 0, 255}));
    EXPECT_EQ(gauge[1].at.top, 1000);
    EXPECT_EQ(gauge[1].at.bottom, 1050);
    EXPECT_TRUE(gauge[2].outline);
    w.values.aim.profondeur = -2;  // a drop aim
    w.frame();
    // Background and border are still drawn; the fill is left out entirely rather than drawn with
    // no height.
    EXPECT_EQ(gaugeRects(w).size(), 2u);  // empty: no fill
}

// --- the meeting markers --------------------------------------------------------------------

TEST(MeetingMarkers, LieOnTheLineFromTheStrikerToTheLandingMarker) {
    FeedbackWorld w;
    w.enter();
    w.world->create("ADV", 400, 300);
    w.incomingAt("CLEAR", 40);
    // Moves the landing marker off the striker's x, so the line is slanted and both coordinates
    // are tested. From 400,300 to 500,1300 the picture lies at 93 percent, 493,1230, and the ring
    // at 87 percent, 487,1170.
    w.marker(500, 1300);
    w.frame();
    const auto targets = w.canvas.find("picture", "Cible2");
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_DOUBLE_EQ(targets[0].x, 400 + 0.93 * 100);
    EXPECT_DOUBLE_EQ(targets[0].y, 300 + 0.93 * 1000);
    const auto rings = w.canvas.of("circle");
    ASSERT_EQ(rings.size(), 1u);
    // The recorded shape holds the ring's box, so its radius of 10 is added to get back to the
    // centre.
    EXPECT_DOUBLE_EQ(rings[0].at.left + 10, 400 + 0.87 * 100);
    EXPECT_DOUBLE_EQ(rings[0].at.top + 10, 300 + 0.87 * 1000);
    EXPECT_TRUE(rings[0].outline);
}

TEST(MeetingMarkers, FollowTheStrikerAndNeedAShuttle) {
    FeedbackWorld w;
    w.enter();
    auto& adv = w.world->create("ADV", 400, 300);
    w.frame();
    EXPECT_TRUE(w.canvas.find("picture", "Cible2").empty());
    w.incomingAt("DROP", 40);
    // The striker moves after the shuttle is out, and the marker must use the new place: 600 minus
    // 93 percent of 200 is 414. The landing marker is at x 400 here.
    adv.x = 600;
    w.frame();
    const auto targets = w.canvas.find("picture", "Cible2");
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_DOUBLE_EQ(targets[0].x, 600 + 0.93 * (400 - 600));
}

// A drill's marker starts at the feeder its host names, whichever other striker stands.
TEST(MeetingMarkers, DrillMarkersStartAtTheFeederTheirHostNames) {
    for (const char* kind :
         {rally::Viseur_Central_T_Drive::kKind, rally::Viseur_Central_T_Drop::kKind,
          rally::Viseur_Central_T_Clear::kKind}) {
        // Crosses each marker kind with each feeder, so a kind tied to its own feeder instead of
        // the host's choice would fail.
        for (const char* feeder : {"LANCEUR_DRIVE", "LANCEUR_DROP", "LANCEUR_CLEAR"}) {
            FeedbackWorld w;
            w.enter("EMPTY");
            auto& marker = static_cast<rally::MeetingMarker&>(w.world->create(kind, 0, 0));
            EXPECT_EQ(marker.depth, 5000) << kind;
            w.incomingAt("CLEAR_SERVE", 40);
            w.world->create("ADV", 600, 100);
            for (const char* stand : {"LANCEUR_DRIVE", "LANCEUR_DROP", "LANCEUR_CLEAR"}) {
                // Only the named feeder stands at x 200. Going 96 percent of the way to the
                // landing marker at 400 gives 392 from there, but 404 from another feeder and 408
                // from ADV, so a wrong choice can't pass.
                w.world->create(stand, std::string_view(stand) == feeder ? 200 : 500, 300);
            }
            EXPECT_FALSE(marker.point()) << kind << " without a host";
            // A host alone isn't enough: without a feeder named there is no start for the line,
            // and point() must give nothing rather than fall back on ADV.
            const drills::DrillHost serveDrill{state::kAllStrokes, state::ServeCourt::AsSet};
            w.host(serveDrill);
            EXPECT_FALSE(marker.point()) << kind << " with a host that feeds nothing";
            const drills::DrillHost fed{state::kStrokeClear, state::ServeCourt::AsSet, feeder};
            w.host(fed);
            const auto at = marker.point();
            ASSERT_TRUE(at) << kind << " at " << feeder;
            EXPECT_DOUBLE_EQ(at->x, 200 + 0.96 * 200) << kind << " at " << feeder;
            EXPECT_DOUBLE_EQ(at->y, 300 + 0.96 * 700) << kind << " at " << feeder;
        }
    }
}

// --- with the real player and shuttles ------------------------------------------------------

namespace real_court {

// The game's own kinds and pictures on a court of the reach test, the grader and the
// player, fed one clear.
class RealCourt : public ::testing::Test, public testing_support::RallyWorld {
  protected:
    RealCourt() : RallyWorld("FEEDBACK_COURT") {
        // The kinds must be registered and the screen added before enter() opens that screen by
        // name.
        game::registerEverything(catalog, ownPictures);
        catalog.addScreen({"FEEDBACK_COURT",
                           {{"Hitbox_Circle", 0, 0}, {"CoordinationJOVO", 0, 0}, {"Ombre", 0, 0}},
                           nullptr});
        enter();
    }
    void frame() {
        // Hides the base version to look for a word after each frame. Words vanish again after a
        // while, so the first one is kept for the check at the end of the test.
        RallyWorld::frame();
        for (const char* kind : {"Timing_Perfect", "Timing_Good", "Timing_Soon", "Timing_Late"}) {
            if (world->exists(kind) && word.empty()) word = kind;
        }
    }

    std::string word;  // the first word shown
};

TEST_F(RealCourt, AClearReleasedAtItsBestMomentIsPerfect) {
    world->create("JO", 400, 960);
    rally::moveLandingMarker(*world, 400, 960);
    static_cast<rally::Shuttle&>(world->create("VO", 400, 300)).state = "CLEAR";
    // Found afresh every frame: a struck or landed shuttle is freed at the end of its frame.
    auto incoming = [&] { return world->find("VO"); };
    values.controls.input.W_Size = true;
    // Stops at the first frame where the shuttle reaches 0.925 of 960, which is y 888 and a
    // measure of 93. Perfect covers 92 to 94, roughly y 879 to 907, which leaves room for the
    // distance flown in a frame. The limit of 400 and the null check end the loop if the clear is
    // never met.
    for (int i = 0; i < 400 && incoming() != nullptr && incoming()->y < 0.925 * 960; ++i) {
        frame();
    }
    ASSERT_NE(incoming(), nullptr) << "the clear came down unmet";
    values.controls.input.W_Size = false;
    // The release signal is raised for one frame only, together with letting go of the key.
    values.controls.input.W_Size_R = true;
    frame();
    values.controls.input.W_Size_R = false;
    // Read before the player strikes, as the stroke lowers the flag again.
    EXPECT_EQ(values.timing.fanion_Timing, 1) << "the release was out of reach";
    for (int i = 0; i < 60 && !world->exists("VOR"); ++i) frame();
    ASSERT_TRUE(world->exists("VOR")) << "the clear was never struck";
    EXPECT_EQ(word, "Timing_Perfect");
}

}  // namespace real_court

}  // namespace
