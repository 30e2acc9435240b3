/*
 * Draws the bracket screens into a recording canvas and compares the recorded texts, pictures and
 * rectangles with positions, sizes and colours written out here by hand. Each test builds a
 * BracketWorld, sets the game values first, creates a drawing object by its kind, runs one frame
 * and then reads the canvas. Small helpers search that record by words or picture and place. The
 * tree lines and the name places are instead collected whole and compared as lists, so an extra,
 * missing or doubled item fails as well as a misplaced one.
 */
#include "tournament/bracket_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/session.h"
#include "runtime/recording_canvas.h"
#include "support/param_names.h"
#include "tournament/bracket_drawing_world.h"

namespace {

using tournament_testing::BracketCanvas;
using tournament_testing::BracketWorld;

// The tree lines are told from the heading bar by this colour alone: one test keeps just the grey
// rectangles, another just those that are not grey.
constexpr runtime::Color kGrey{128, 128, 128, 255};
constexpr runtime::Color kWhite{255, 255, 255, 255};

// Gives the first text call with exactly these words, padding spaces included, or null when none
// was drawn. The pointer leads into the canvas's own record, so use it while that canvas lives and
// before drawing more.
const runtime::RecordingCanvas::Call* textAt(const BracketCanvas& c, std::string_view words) {
    for (const auto& call : c.calls()) {
        if (call.what == "text" && call.name == words) return &call;
    }
    return nullptr;
}

std::vector<runtime::RecordingCanvas::Call> texts(const BracketCanvas& c) {
    return c.find("text");
}

// Looks at every call with these words, so the same name written in several places still matches
// if one of them is right. The exact comparison of doubles works because the places passed in are
// whole numbers.
bool drewText(const BracketCanvas& c, std::string_view words, double x, double y) {
    for (const auto& call : c.find("text", words)) {
        if (call.x == x && call.y == y) return true;
    }
    return false;
}

// The first picture with this name at this place settles the answer: it must show frame 1 at scale
// 0.4. A flag of another size there gives false even if a correct one is drawn over it later.
bool drewFlag(const BracketCanvas& c, std::string_view picture, double x, double y) {
    for (const auto& p : c.pictures) {
        if (p.name == picture && p.at.x == x && p.at.y == y) {
            return p.frame == 1 && p.scale == 0.4;
        }
    }
    return false;
}

TEST(BracketFrame, EveryEntrantStandsAtItsSlotWithCodeNameAndSmallFlag) {
    BracketWorld b;
    tournament_testing::fillEntrants(b.values);
    b.create(tournament::AFFICH_TOURNOI_Init::kKind);
    b.frame();
    for (int t = 0; t < state::kBracketEntries; ++t) {
        const state::Roster_Entry& e = b.values.tournament.TT[static_cast<std::size_t>(t)];
        // Slots are 38 apart and the flag sits 12 below the top of its text: entrant 3 has its
        // code and name at y = 45 + 114 = 159 and its flag at 57 + 114 = 171.
        const double y = 45 + 38.0 * t;
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(drewText(b.canvas, e.code, 5, y));
        EXPECT_TRUE(drewText(b.canvas, e.name, 90, y));
        EXPECT_TRUE(drewFlag(b.canvas, "F_" + e.code, 66, 57 + 38.0 * t));
        ASSERT_NE(textAt(b.canvas, e.code), nullptr);
        EXPECT_EQ(textAt(b.canvas, e.code)->font, "Font16");
        EXPECT_EQ(textAt(b.canvas, e.name)->font, "font7");
    }
}

// The pixels of the slot lines and connectors, both ends included: slot k of a column lights
// row firstY + step * k from `left` to `right`, a connector lights column `right` from the
// upper slot's row to the lower's.
struct ExpectedColumn {
    int slots;
    int left;
    int right;
    int firstY;
    int step;
};

// Each column has half the slots of the one before, at twice the step, and starts half a step
// lower, so a slot lies midway between the two that feed it: 65 + 38 / 2 = 84, then 84 + 76 / 2 =
// 122. Each left edge is one past the previous right edge, so the columns meet without sharing a
// pixel. A change to one row must keep these relations with its neighbours.
constexpr ExpectedColumn kColumns[] = {
    {32, 0, 200, 65, 38},    {16, 201, 350, 84, 76},  {8, 351, 500, 122, 152},
    {4, 501, 650, 198, 304}, {2, 651, 800, 350, 608},
};

// A run of pixels along a row (horizontal) or a column.
struct PixelRun {
    bool horizontal;
    int at;  // the row or the column
    int from, to;
    // Compares the fields in declaration order, which puts columns before rows because false sorts
    // before true. The same line also supplies the equality that the vector comparison needs.
    friend auto operator<=>(const PixelRun&, const PixelRun&) = default;
};

// Lets a failed comparison print runs in words instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const PixelRun& r) {
    return os << (r.horizontal ? "row " : "column ") << r.at << " from " << r.from << " to "
              << r.to;
}

// Builds 62 slot rows, 31 connectors and the champion's line, 94 runs in all, sorted so they can
// be compared whatever order the screen draws in.
std::vector<PixelRun> expectedTree() {
    std::vector<PixelRun> runs;
    for (const ExpectedColumn& c : kColumns) {
        for (int k = 0; k < c.slots; ++k)
            runs.push_back({true, c.firstY + c.step * k, c.left, c.right});
        // Slots are joined in pairs, hence the step of two. In the first column k = 0 gives a
        // connector at column 200 from row 65 to row 103, whose middle, 84, is the first row of
        // the next column.
        for (int k = 0; k < c.slots; k += 2) {
            runs.push_back({false, c.right, c.firstY + c.step * k, c.firstY + c.step * (k + 1)});
        }
    }
    // It lies midway between the last two slots, (350 + 958) / 2 = 654. It is added by hand
    // because a table row with a single slot would also get a connector, down to a slot that does
    // not exist.
    runs.push_back({true, 654, 651, 800});  // the champion's line
    std::sort(runs.begin(), runs.end());
    return runs;
}

// The pixels a tree line fills: a one-pixel rectangle, its right and bottom edges
// excluded.
PixelRun pixelsOf(const runtime::Rect& r) {
    const auto whole = [](double v) { return static_cast<int>(v); };
    // A height of one means a row. A rectangle from 0 to 201 across and 65 to 66 down becomes row
    // 65 from 0 to 200, the last lit pixel being one before the right edge.
    if (r.bottom - r.top == 1) return {true, whole(r.top), whole(r.left), whole(r.right) - 1};
    return {false, whole(r.left), whole(r.top), whole(r.bottom) - 1};
}

TEST(BracketFrame, TheTreeLinesLightThePixelsTheTableNames) {
    // Both screens must draw the same tree, so one expected list serves for the two kinds.
    for (const char* kind :
         {tournament::AFFICH_TOURNOI_Init::kKind, tournament::AFFICH_TOURNOI::kKind}) {
        SCOPED_TRACE(kind);
        BracketWorld b;
        tournament_testing::fillEntrants(b.values);
        b.create(kind);
        b.frame();
        std::vector<PixelRun> drawn;
        for (const auto& r : b.canvas.of("rect")) {
            if (r.colour != kGrey) continue;
            EXPECT_FALSE(r.outline);
            // Needed before the conversion, which takes whatever is not one pixel high for a
            // column and would hide a thick line's width.
            ASSERT_TRUE(r.at.right - r.at.left == 1 || r.at.bottom - r.at.top == 1)
                << "one pixel thick";
            drawn.push_back(pixelsOf(r.at));
        }
        // Sorting drops the drawing order but keeps duplicates, so a line drawn twice still makes
        // the lists differ.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, expectedTree());
    }
}

// Where the bracket writes names: every entrant's place, then every winner's.
using Place = std::pair<double, double>;

// The order matters: the caller compares this list unsorted with the names as they were written,
// entrants from top to bottom first, then each result group in turn.
std::vector<Place> namePlaces(tournament::BracketScreen screen) {
    std::vector<Place> places;
    for (int t = 0; t < state::kBracketEntries; ++t) places.push_back({90, 45 + 38.0 * t});
    for (const tournament::ResultGroup& g : tournament::resultPlaces(screen)) {
        for (int k = 0; k < g.rows; ++k) places.push_back({g.name.x, g.name.y + g.step * k});
    }
    return places;
}

// With the tests' fixed metrics: a name longer than the room before the screen's edge is
// drawn smaller at its own place, to end inside the screen; where it fits, and a short name
// anywhere, it keeps its size. Entrants and winners alike, on both screens.
TEST(BracketFrame, ANameTooLongForTheScreensEdgeIsDrawnSmallerInItsPlace) {
    using tournament::BracketScreen;
    struct Case {
        const char* name;
        BracketScreen screen;
        bool shrinks;  // in the last columns
    };
    const Case cases[] = {
        {"OKAFOR", BracketScreen::Later, false},
        {"ABCDEFGHIJKLMNOP", BracketScreen::Later, true},
        {"ABCDEFGHIJKLMNOP", BracketScreen::FirstRound, true},
    };
    for (const Case& c : cases) {
        const bool first = c.screen == BracketScreen::FirstRound;
        SCOPED_TRACE(std::string(c.name) + (first ? " on the first round's" : " on the later"));
        BracketWorld b;
        tournament_testing::fillEntrants(b.values);
        tournament_testing::decideUpTo(b.values, 30);
        // The names are replaced after the results are decided, so that winners carry the long
        // name as well as entrants.
        for (auto& e : b.values.tournament.TT) e.name = c.name;
        for (auto& r : b.values.tournament.TAB_RESULT) r.name = c.name;
        b.create(first ? tournament::AFFICH_TOURNOI_Init::kKind
                       : tournament::AFFICH_TOURNOI::kKind);
        b.create(first ? tournament::Moteur::kKind : tournament::Moteur2::kKind);
        b.frame();
        runtime::TextStyle plain;
        plain.font = "font7";
        // The width at the style's default scale, against which each place is judged: the name
        // fits there if its x plus this width does not pass the right edge.
        const double natural = b.canvas.measure(c.name, plain).x;
        std::vector<Place> places;
        int smaller = 0;
        for (const auto& w : b.canvas.written) {
            if (w.text != c.name) continue;
            places.push_back({w.at.x, w.at.y});
            // Measured with the style really used, so any shrinking is already counted in the end
            // position.
            const double end = w.at.x + b.canvas.measure(w.text, w.style).x;
            SCOPED_TRACE(w.at.x);
            EXPECT_LE(end, tournament::kNameRightEdge + 1e-9);
            if (w.at.x + natural <= tournament::kNameRightEdge) {
                EXPECT_EQ(w.style.scale, 1);
            } else {
                ++smaller;
                // A shrunken name must end on the edge itself, not merely before it; the tolerance
                // covers rounding in the scaled width.
                EXPECT_NEAR(end, tournament::kNameRightEdge, 1e-9) << "no smaller than it must";
            }
        }
        // Shrinking may neither move a name nor leave one out.
        EXPECT_EQ(places, namePlaces(c.screen));
        // Makes sure the long name really reached the shrinking branch and the short one never
        // did; the checks in the loop alone would pass either way.
        EXPECT_EQ(smaller > 0, c.shrinks);
    }
}

// Holds just the headings whose places differ between the two screens. FINALS, the bar, WINNER and
// the trophy are checked with fixed numbers because both screens share them.
struct HeadingCase {
    const char* kind;
    double round1x, round1y, round2x, round2y, quarterX, quarterY, semiX, semiY;
};

TEST(BracketFrame, TheHeadingsStandWhereEachScreenPutsThem) {
    const HeadingCase cases[] = {
        {tournament::AFFICH_TOURNOI_Init::kKind, 90, 12, 230, 12, 350, 12, 530, 12},
        {tournament::AFFICH_TOURNOI::kKind, 110, 15, 240, 15, 360, 15, 530, 15},
    };
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(c.kind);
        BracketWorld b;
        b.create(c.kind);
        b.frame();
        EXPECT_TRUE(drewText(b.canvas, "ROUND 1", c.round1x, c.round1y));
        EXPECT_TRUE(drewText(b.canvas, "ROUND 2", c.round2x, c.round2y));
        EXPECT_TRUE(drewText(b.canvas, " QUARTER ", c.quarterX, c.quarterY));
        EXPECT_TRUE(drewText(b.canvas, " SEMI ", c.semiX, c.semiY));
        EXPECT_TRUE(drewText(b.canvas, "FINALS", 700, 15));
        std::vector<testing_support::ShapeCanvas::Shape> bars;
        for (const auto& r : b.canvas.of("rect")) {
            // With the grey tree lines left out, the heading bar must be the one rectangle that
            // remains.
            if (r.colour != kGrey) bars.push_back(r);
        }
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].at.left, 0);
        EXPECT_EQ(bars[0].at.top, 10);
        EXPECT_EQ(bars[0].at.right, 1050);
        EXPECT_EQ(bars[0].at.bottom, 35);
        EXPECT_EQ(bars[0].colour, (runtime::Color{64, 64, 64, 255}));
        EXPECT_FALSE(bars[0].outline);
        EXPECT_TRUE(drewText(b.canvas, "WINNER", 550, 644));
        ASSERT_EQ(b.canvas.pictures.empty(), false);
        // Found by name, so the test does not depend on the order of the pictures or on which
        // others are drawn.
        const auto trophy = std::find_if(b.canvas.pictures.begin(), b.canvas.pictures.end(),
                                         [](const auto& p) { return p.name == "Trophee"; });
        ASSERT_NE(trophy, b.canvas.pictures.end());
        EXPECT_EQ(trophy->at.x, 465);
        EXPECT_EQ(trophy->at.y, 600);
        EXPECT_EQ(trophy->frame, 0);
        EXPECT_EQ(trophy->scale, 0.5);
    }
}

TEST(BracketFrame, EveryTextIsWhiteButTheTitleBlock) {
    BracketWorld b;
    tournament_testing::fillEntrants(b.values);
    // Career index 12 picks the Denmark Open, whose tier and title are red, so the two exceptions
    // below cannot be mistaken for white text. The match is on the exact padded strings.
    b.values.shell.DEMO = state::PlayMode::Career;
    b.values.shell.CPU_ADV = 12;  // red
    b.create(tournament::AFFICH_TOURNOI::kKind);
    b.frame();
    for (const auto& t : texts(b.canvas)) {
        const bool title = t.name == "  DENMARK   Open" || t.name == "WORLD SERIES 500";
        EXPECT_EQ(t.color, title ? (runtime::Color{255, 0, 0, 255}) : kWhite) << t.name;
    }
}

// One Open as the screen should show it. The tier's place and the flag's are the same for every
// case, but the title's x varies from Open to Open and so is part of the case.
struct TitleCase {
    const char* name;
    state::PlayMode mode;
    int cpuAdv;
    const char* tier;
    const char* title;
    double titleX;
    runtime::Color colour;
    const char* flag;
};

class BracketTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(BracketTitle, ShowsTheBlockOfTheOpenTheModeChose) {
    const TitleCase& c = GetParam();
    BracketWorld b;
    b.values.shell.DEMO = c.mode;
    b.values.shell.CPU_ADV = c.cpuAdv;
    b.create(tournament::AFFICH_TOURNOI::kKind);
    b.frame();
    // Tier and title are looked up by their exact words, so a wrong Open shows as a null pointer
    // and ends the test before the pointer is read.
    const auto* tier = textAt(b.canvas, c.tier);
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->x, 610);
    EXPECT_EQ(tier->y, 55);
    EXPECT_EQ(tier->color, c.colour);
    const auto* title = textAt(b.canvas, c.title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, c.titleX);
    EXPECT_EQ(title->y, 80);
    EXPECT_EQ(title->color, c.colour);
    EXPECT_EQ(title->font, "font7");
    EXPECT_TRUE(drewFlag(b.canvas, c.flag, 700, 120));
}

constexpr runtime::Color kBlue{0, 0, 255, 255};

// The career cases take two or three indexes from each of the four tiers. Quick play reads the
// same index differently: index 1 is Guatemala in a career but the USA in quick play, which a
// career reaches at index 5.
INSTANTIATE_TEST_SUITE_P(
    ByOpen, BracketTitle,
    testing::Values(TitleCase{"career 0",
                              state::PlayMode::Career,
                              0,
                              "WORLD SERIES 150",
                              "  NIGERIA   Open",
                              630,
                              {0, 255, 0, 255},
                              "F_NGR"},
                    TitleCase{"career 1 is Guatemala",
                              state::PlayMode::Career,
                              1,
                              "WORLD SERIES 150",
                              " GUATEMALA  Open",
                              610,
                              {0, 255, 255, 255},
                              "F_GUA"},
                    TitleCase{"career 2", state::PlayMode::Career, 2, "WORLD SERIES 150",
                              "NEW ZEALAND Open", 610, kBlue, "F_NZL"},
                    TitleCase{"career 4",
                              state::PlayMode::Career,
                              4,
                              "WORLD SERIES 250",
                              " ALGERIA    Open",
                              615,
                              {0, 128, 0, 255},
                              "F_ALG"},
                    TitleCase{"career 5", state::PlayMode::Career, 5, "WORLD SERIES 250",
                              "    USA     Open", 630, kBlue, "F_USA"},
                    TitleCase{"career 8",
                              state::PlayMode::Career,
                              8,
                              "WORLD SERIES 350",
                              "   INDIA    Open",
                              630,
                              {255, 160, 64, 255},
                              "F_IND"},
                    TitleCase{"career 10", state::PlayMode::Career, 10, "WORLD SERIES 350",
                              " MALAYSIA   Open", 610, kBlue, "F_MLS"},
                    TitleCase{"career 13", state::PlayMode::Career, 13, "WORLD SERIES 500",
                              " INDONESIA  Open", 610, kWhite, "F_INA"},
                    TitleCase{"career 15",
                              state::PlayMode::Career,
                              15,
                              "WORLD SERIES 500",
                              "   CHINA    Open",
                              630,
                              {255, 0, 0, 255},
                              "F_CHN"},
                    TitleCase{"quick 0",
                              state::PlayMode::QuickPlay,
                              0,
                              "WORLD SERIES 150",
                              "  NIGERIA   Open",
                              630,
                              {0, 255, 0, 255},
                              "F_NGR"},
                    TitleCase{"quick 1 shows the USA", state::PlayMode::QuickPlay, 1,
                              "WORLD SERIES 250", "    USA     Open", 630, kBlue, "F_USA"}),
    testing_support::ByName{});

// An index that names no Open of the mode shows no title block rather than reading past the
// table.
TEST(BracketTitle, AnIndexBeyondTheModesOpensShowsNoBlock) {
    struct Case {
        state::PlayMode mode;
        int cpuAdv;
    };
    // The values just outside each range: 16 follows the last career index, 15, and 2 follows
    // quick play's last, 1; -1 covers the lower end.
    for (const Case c : {Case{state::PlayMode::Career, 16}, Case{state::PlayMode::Career, -1},
                         Case{state::PlayMode::QuickPlay, 2}}) {
        BracketWorld b;
        b.values.shell.DEMO = c.mode;
        b.values.shell.CPU_ADV = c.cpuAdv;
        b.create(tournament::AFFICH_TOURNOI::kKind);
        b.frame();
        for (const auto& t : texts(b.canvas)) {
            // Searching for a part of the words catches the title or tier of whichever Open might
            // be drawn, without listing them.
            EXPECT_EQ(t.name.find("Open"), std::string::npos) << c.cpuAdv;
            EXPECT_EQ(t.name.find("SERIES"), std::string::npos) << c.cpuAdv;
        }
        // Nigeria is index 0 in both modes, so its flag would give away a fallback to the first
        // Open.
        EXPECT_FALSE(drewFlag(b.canvas, "F_NGR", 700, 120));
    }
}

}  // namespace
