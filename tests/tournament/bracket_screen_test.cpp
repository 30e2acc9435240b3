/*
 * These tests set the game values a bracket screen reads, create one drawing object in a
 * BracketWorld, run a single frame and compare what the canvas recorded with expected places,
 * fonts and colours. Values go in before the object is created and the frame is run, because the
 * recording shows only what that frame drew. Entrant rows are checked on the initial screen, the
 * title block on the later one, and the tree lines and headings on both. Helpers search the
 * recording by words or picture name, so drawing order does not matter to them.
 */
#include "tournament/bracket_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/session.h"
#include "runtime/recording_canvas.h"
#include "support/param_names.h"
#include "tournament/bracket_drawing_world.h"

namespace {

using tournament_testing::BracketCanvas;
using tournament_testing::BracketWorld;

// The tree lines must match this in all four channels, alpha included.
constexpr runtime::Color kGrey{128, 128, 128, 255};
constexpr runtime::Color kWhite{255, 255, 255, 255};

// Finds the first text whose words match exactly, padding spaces included, or null if there is
// none. The pointer leads into the canvas's list of calls, so use it before drawing again.
const runtime::RecordingCanvas::Call* textAt(const BracketCanvas& c, std::string_view words) {
    for (const auto& call : c.calls()) {
        if (call.what == "text" && call.name == words) return &call;
    }
    return nullptr;
}

std::vector<runtime::RecordingCanvas::Call> texts(const BracketCanvas& c) {
    return c.find("text");
}

// Passes if at least one drawing of the words starts at exactly this point, so a text drawn twice
// is still found. Exact comparison works because the expected coordinates are whole numbers.
bool drewText(const BracketCanvas& c, std::string_view words, double x, double y) {
    for (const auto& call : c.find("text", words)) {
        if (call.x == x && call.y == y) return true;
    }
    return false;
}

// The first picture with this name at this point settles the answer: it must be frame 1 at scale
// 0.4, and a later one at the same point is not looked at.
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
        // Rows are 38 apart: entrant 0 has its text at 45 and entrant 31 at 45 + 38 * 31 = 1223.
        // The flag is placed 12 lower, at 57 for entrant 0.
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

// The slot lines and connectors as the tree's table lays them out.
struct ExpectedColumn {
    int slots;
    double left;
    double right;
    // The slot line k of a column lies at firstY + step * k.
    double firstY;
    double step;
};

// From one column to the next the slots halve and the step doubles, and each first line lies
// midway between the first two lines of the column before: 65 and 103 give 84, then 84 and 160
// give 122. A change to one row must keep this relation with its neighbours.
constexpr ExpectedColumn kColumns[] = {
    {32, 0, 200, 65, 38},    {16, 201, 350, 84, 76},  {8, 351, 500, 122, 152},
    {4, 501, 650, 198, 304}, {2, 651, 800, 350, 608},
};

// A line with its ends in drawing order. Equality compares the ends as given, so the same line
// drawn the other way round counts as different.
struct Segment {
    double x1, y1, x2, y2;
    // Orders by all four coordinates, so sorting two lists with the same segments gives the same
    // sequence.
    friend bool operator<(const Segment& a, const Segment& b) {
        return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
    }
    friend bool operator==(const Segment&, const Segment&) = default;
};

// Builds 62 slot lines, 31 connectors and the champion's line, 94 segments in all, and sorts them
// for comparison with a sorted recording.
std::vector<Segment> expectedTree() {
    std::vector<Segment> s;
    for (const ExpectedColumn& c : kColumns) {
        for (int k = 0; k < c.slots; ++k) {
            const double y = c.firstY + c.step * k;
            s.push_back({c.left, y, c.right, y});
        }
        // One connector per pair, hence the step of two: in the first column k = 0 joins y 65 to y
        // 103 at x 200, the right end of both slot lines.
        for (int k = 0; k < c.slots; k += 2) {
            s.push_back({c.right, c.firstY + c.step * k, c.right, c.firstY + c.step * (k + 1)});
        }
    }
    // 654 is midway between the last column's lines at 350 and 958. The ends run from right to
    // left, unlike the slot lines, and must stay so for the comparison to hold.
    s.push_back({800, 654, 651, 654});  // the champion's line
    std::sort(s.begin(), s.end());
    return s;
}

TEST(BracketFrame, TheTreeLinesStandWhereTheTableLaysThemOut) {
    for (const char* kind :
         {tournament::AFFICH_TOURNOI_Init::kKind, tournament::AFFICH_TOURNOI::kKind}) {
        SCOPED_TRACE(kind);
        BracketWorld b;
        tournament_testing::fillEntrants(b.values);
        b.create(kind);
        b.frame();
        std::vector<Segment> drawn;
        for (const auto& l : b.canvas.lines) {
            EXPECT_EQ(l.colour, kGrey);
            drawn.push_back({l.a.x, l.a.y, l.b.x, l.b.y});
        }
        // Sorting removes the drawing order from the comparison, but a missing, extra or doubled
        // line still fails, since the vectors must also agree in length.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, expectedTree());
    }
}

struct HeadingCase {
    const char* kind;
    double round1x, round1y, round2x, round2y, quarterX, quarterY, semiX, semiY;
};

TEST(BracketFrame, TheHeadingsStandWhereEachScreenPutsThem) {
    // Only the headings that differ between the screens have columns here. FINALS, the bar, WINNER
    // and the trophy are checked below at the same places for both.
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
        const auto bars = b.canvas.of("rect");
        // Exactly one rectangle may be drawn, and the test must stop here otherwise, because the
        // next checks index the first one.
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].at.left, 0);
        EXPECT_EQ(bars[0].at.top, 10);
        EXPECT_EQ(bars[0].at.right, 1050);
        EXPECT_EQ(bars[0].at.bottom, 35);
        EXPECT_EQ(bars[0].colour, (runtime::Color{64, 64, 64, 255}));
        EXPECT_FALSE(bars[0].outline);
        EXPECT_TRUE(drewText(b.canvas, "WINNER", 550, 644));
        ASSERT_EQ(b.canvas.pictures.empty(), false);
        const auto trophy = std::find_if(b.canvas.pictures.begin(), b.canvas.pictures.end(),
                                         [](const auto& p) { return p.name == "Trophee"; });
        // The iterator is dereferenced next, so a frame without the trophy has to end the test.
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
    b.values.shell.DEMO = state::PlayMode::Career;
    // In career mode this index selects the Denmark Open, whose red block can be told apart from
    // the white text around it.
    b.values.shell.CPU_ADV = 12;  // red
    b.create(tournament::AFFICH_TOURNOI::kKind);
    b.frame();
    for (const auto& t : texts(b.canvas)) {
        // The padding spaces are part of the match: without them the title would be taken for
        // ordinary text and expected white.
        const bool title = t.name == "  DENMARK   Open" || t.name == "WORLD SERIES 500";
        EXPECT_EQ(t.color, title ? (runtime::Color{255, 0, 0, 255}) : kWhite) << t.name;
    }
}

struct TitleCase {
    const char* name;
    state::PlayMode mode;
    int cpuAdv;
    const char* tier;
    const char* title;
    // The title's x varies between Opens, from 610 to 630 in these cases, while the tier line
    // above it is expected at 610 throughout.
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
    // Looking up the tier by its words checks the tier chosen for the index as well as its place
    // and colour.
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

// The same index can mean different Opens by mode: index 1 is Guatemala at the 150 tier in a
// career but the USA at the 250 tier in quick play, the block a career shows at index 5.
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
    // Career indices are tried just past 15 and just below 0, and quick play just past its second
    // Open, index 1.
    for (const Case c : {Case{state::PlayMode::Career, 16}, Case{state::PlayMode::Career, -1},
                         Case{state::PlayMode::QuickPlay, 2}}) {
        BracketWorld b;
        b.values.shell.DEMO = c.mode;
        b.values.shell.CPU_ADV = c.cpuAdv;
        b.create(tournament::AFFICH_TOURNOI::kKind);
        b.frame();
        for (const auto& t : texts(b.canvas)) {
            // Searching for a part of the words catches the title of whichever Open might be
            // drawn, not just one expected string.
            EXPECT_EQ(t.name.find("Open"), std::string::npos) << c.cpuAdv;
            EXPECT_EQ(t.name.find("SERIES"), std::string::npos) << c.cpuAdv;
        }
        // Nigeria is the Open at index 0 in both modes, so this also catches a fallback to the
        // first entry.
        EXPECT_FALSE(drewFlag(b.canvas, "F_NGR", 700, 120));
    }
}

}  // namespace
