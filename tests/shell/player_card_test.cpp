/*
 * Exercises the player card in two ways: by calling the shell's figure and drawing functions
 * directly, and by running the whole screen headless through Harness. Screen tests write into the
 * profile values, run a frame, then read back what the recording canvas holds, so a figure has to
 * travel from profile through the working card values to the drawn text or picture. Direct tests
 * cover boundaries and extreme integers that are easier to state as tables. The expectations after
 * several frames count one figure or one flag, so they depend on the canvas holding just the
 * latest frame. Exact strings, spaces included, and pixel positions are part of what is pinned
 * here.
 */
#include "shell/player_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/recording_canvas.h"
#include "shell/countries.h"
#include "shell/experience_level.h"
#include "shell/main_menu.h"
#include "shell/player_card_figures.h"
#include "shell/skill_bars.h"
#include "support/harness.h"
#include "support/param_names.h"

namespace {

using Call = runtime::RecordingCanvas::Call;
using testing_support::Harness;

// The recording canvas keeps only a rectangle's first corner; the bars need the second.
class BarCanvas : public runtime::RecordingCanvas {
  public:
    // Corners are kept in the order they were passed, so a bar drawn backwards shows up as x2 less
    // than x1.
    struct Bar {
        double x1, y1, x2, y2;
        runtime::Color color;
    };
    std::vector<Bar> bars;
    void roundRect(double x1, double y1, double x2, double y2, double radius, runtime::Color c,
                   bool outline) override {
        // Outlines are left out, so bars holds solid rectangles alone and the track and fill
        // counts are not inflated by borders.
        if (!outline) bars.push_back({x1, y1, x2, y2, c});
        // Forwarding keeps the rectangle in the base class's call list as well. The check that
        // fills come before marks searches that list, and would find no fill without this call.
        RecordingCanvas::roundRect(x1, y1, x2, y2, radius, c, outline);
    }
};

constexpr runtime::Color kGreen{0, 255, 0, 255};
constexpr runtime::Color kTrackGrey{64, 64, 64, 255};

// Texts come back in drawing order, duplicates included, which is what lets countText tell six
// equal percentages from one.
std::vector<std::string> textsOf(Harness& h) {
    std::vector<std::string> out;
    for (const Call& c : h.canvas().find("text")) out.push_back(c.name);
    return out;
}

// Matches the whole string, not a part of it: "0 %" does not count "WINS RATE  : 0%", and trailing
// spaces in a label matter.
int countText(Harness& h, const std::string& text) {
    const auto all = textsOf(h);
    return static_cast<int>(std::count(all.begin(), all.end(), text));
}

bool hasText(Harness& h, const std::string& text) {
    return countText(h, text) > 0;
}

// Collects by prefix, so an unexpected extra star lands in the list and breaks the comparison,
// where a search for one name would miss it.
std::vector<std::string> starsDrawn(Harness& h) {
    std::vector<std::string> out;
    for (const Call& c : h.canvas().find("picture")) {
        if (c.name.starts_with("Star_Move")) out.push_back(c.name);
    }
    return out;
}

// A card on a profile as New Game leaves it.
Harness freshCard(const char* screen = shell::kPlayerCardScreen) {
    // The harness is built directly in the caller's variable, so this works without Harness being
    // copyable or movable.
    return Harness("en", screen);
}

// Each boundary belongs to the lower level: 1000 is still ROOKIE and 1001 is ADVANCED. The integer
// limits show that the first and last levels are open-ended, and a ROOKIE has an empty star name.
TEST(ExperienceLevel, NamesAndStarsChangeJustPastEachBoundary) {
    struct Case {
        int xp;
        const char* name;
        const char* star;
    };
    for (const Case& c :
         {Case{std::numeric_limits<int>::min(), "ROOKIE", ""}, Case{0, "ROOKIE", ""},
          Case{1000, "ROOKIE", ""}, Case{1001, "ADVANCED", "Star_Move1"},
          Case{2000, "ADVANCED", "Star_Move1"}, Case{2001, "PRO", "Star_Move2"},
          Case{4000, "PRO", "Star_Move2"}, Case{4001, "MASTER", "Star_Move3"},
          Case{std::numeric_limits<int>::max(), "MASTER", "Star_Move3"}}) {
        const shell::ExperienceLevel level = shell::experienceLevel(c.xp);
        EXPECT_EQ(level.name, c.name) << c.xp;
        EXPECT_EQ(level.star, c.star) << c.xp;
    }
}

// One harness serves all the cases, so the level must be worked out again from the current total
// on each frame, not kept from the first.
TEST(ExperienceLevel, TheCardShowsTheLevelOfTheCurrentTotalWithItsStar) {
    Harness h = freshCard();
    struct Case {
        int xp;
        const char* name;
        std::vector<std::string> stars;
    };
    for (const Case& c :
         {Case{1000, "ROOKIE", {}}, Case{1001, "ADVANCED", {"Star_Move1"}},
          Case{2000, "ADVANCED", {"Star_Move1"}}, Case{2001, "PRO", {"Star_Move2"}},
          Case{4000, "PRO", {"Star_Move2"}}, Case{4001, "MASTER", {"Star_Move3"}}}) {
        h.values().profile.XP_General = c.xp;
        h.frames(1);
        EXPECT_TRUE(hasText(h, c.name)) << c.xp;
        EXPECT_TRUE(hasText(h, std::to_string(c.xp))) << "the total itself, " << c.xp;
        // Comparing the whole list also proves that the star of the previous case is gone, and
        // that a ROOKIE has none.
        EXPECT_EQ(starsDrawn(h), c.stars) << c.xp;
    }
}

TEST(ExperienceLevel, TheStarSitsRightOfTheNameAtATenthOfItsSize) {
    BarCanvas canvas;
    runtime::TextStyle style;
    style.font = "font3";
    // 4001 is the lowest total that gives MASTER. The style passed here is the one used for
    // measuring below, so both agree on the font.
    shell::Experience_Level(canvas, 500, 440, 4001, 3.6, style);
    const auto name = canvas.find("text", "MASTER");
    const auto star = canvas.find("picture", "Star_Move3");
    ASSERT_EQ(name.size(), 1u);
    ASSERT_EQ(star.size(), 1u);
    // The name starts at x 500, so its right edge is 500 plus its measured width. The star must
    // start within 60 pixels after that edge, whatever the font's width is.
    const double nameRight = 500 + canvas.measure("MASTER", style).x;
    EXPECT_GT(star[0].x, nameRight);
    EXPECT_LT(star[0].x, nameRight + 60);
    EXPECT_GT(star[0].y, 440);
    // The animation position goes through as a fraction; rounding it to a whole frame on the way
    // would fail here.
    EXPECT_DOUBLE_EQ(star[0].frame, 3.6);
    // The scale is checked on the shared constant, since the recorded picture is read only for its
    // place and frame here.
    EXPECT_DOUBLE_EQ(shell::kLevelStarScale, 0.1);
}

// The percentage is the value divided by three: 2 gives 0.67 and so 1, while 1 gives 0.33 and so
// 0. Thirds never land on a half, so no tie rule is needed. Values above 300 go past 100, and
// negatives round to nearest too, -2 becoming -1.
TEST(SkillBars, PercentagesRoundToTheNearestWholeNumber) {
    struct Case {
        int value;
        int percent;
    };
    // The largest int is here to catch overflow: multiplying by 100, or adding a rounding term in
    // int before dividing, would not give 715827882.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{150, 50},
                          Case{299, 100}, Case{300, 100}, Case{450, 150}, Case{-1, 0}, Case{-2, -1},
                          Case{std::numeric_limits<int>::max(), 715827882}}) {
        EXPECT_EQ(shell::skillPercent(c.value), c.percent) << c.value;
    }
}

TEST(SkillBars, EachRowHasItsLabelTrackFillMarksAndPercentage) {
    BarCanvas canvas;
    // The values pick out one case each: a full bar, one past the end, the two smallest fills, a
    // half, and an empty skill. The empty one is last so that the five fills keep the same index
    // as their rows.
    const shell::SkillValues skills{300, 450, 1, 2, 150, 0};
    const auto percents = shell::Skill_Bars(canvas, 60, 455, skills);
    // The function returns the percentages it drew, in the same type as the skill values it took.
    EXPECT_EQ(percents, (shell::SkillValues{100, 150, 0, 1, 50, 0}));

    const char* labels[] = {"Titre_Clear", "Titre_Drop_Net", "Titre_Drive_Smash",
                            "Titre_Serve", "Titre_Speed",    "Titre_Stamina"};
    const auto pictures = canvas.find("picture");
    ASSERT_EQ(pictures.size(), 6u);
    // Labels sit at a fixed x of 100, and rows are 55 pixels apart starting at the y passed in.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pictures[i].name, labels[i]);
        EXPECT_EQ(pictures[i].x, 100);
        EXPECT_EQ(pictures[i].y, 455 + 55 * i);
    }

    // Tracks are 300 long; fills one pixel per point, none for an empty skill.
    std::vector<BarCanvas::Bar> tracks;
    std::vector<BarCanvas::Bar> fills;
    // Only the fill is green, so colour separates the two kinds of bar. Anything else solid is
    // counted as a track and would break the count of six.
    for (const auto& b : canvas.bars) (b.color == kGreen ? fills : tracks).push_back(b);
    ASSERT_EQ(tracks.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(tracks[i].x1, 60);
        EXPECT_EQ(tracks[i].x2, 360);
        EXPECT_EQ(tracks[i].y1, 455 + 55 * i + 15);
        EXPECT_EQ(tracks[i].y2, 455 + 55 * i + 25);
        EXPECT_EQ(tracks[i].color, kTrackGrey);
    }
    // Six skills but five fills, because the skill of 0 draws a track and no fill.
    ASSERT_EQ(fills.size(), 5u);
    // A fill ends at the bar's left edge plus the points: 60 + 300 = 360, which is also the
    // track's right end.
    EXPECT_EQ(fills[0].x2, 360) << "300 ends exactly at the last mark";
    EXPECT_EQ(fills[1].x2, 510) << "450 runs 150 past the track";
    EXPECT_EQ(fills[2].x2, 61);
    EXPECT_EQ(fills[3].x2, 62);
    EXPECT_EQ(fills[4].x2, 210);

    // Marks at 100, 200 and 300 points in every row, drawn over the fill.
    const auto lines = canvas.find("line");
    ASSERT_EQ(lines.size(), 18u);
    // The marks come row by row, three to a row, so i % 3 picks the mark and i / 3 the row. For i
    // = 7 that is the second mark of the third row, at x 260 and y 455 + 110 + 15 = 580.
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(lines[i].x, 60 + 100 * (i % 3 + 1));
        EXPECT_EQ(lines[i].y, 455 + 55 * (i / 3) + 15);
    }
    const auto& calls = canvas.calls();
    // The order is compared by position in the full call list. If no green bar was drawn, the
    // search returns the end and the comparison fails.
    const auto firstFill = std::find_if(calls.begin(), calls.end(), [](const Call& c) {
        return c.what == "roundRect" && c.color == kGreen;
    });
    const auto firstLine =
        std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.what == "line"; });
    EXPECT_LT(firstFill, firstLine);

    const auto texts = canvas.find("text");
    ASSERT_EQ(texts.size(), 6u);
    const char* shown[] = {"100 %", "150 %", "0 %", "1 %", "50 %", "0 %"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(texts[i].name, shown[i]);
        EXPECT_EQ(texts[i].x, 320);
        // The percentage is drawn 10 pixels above its row's y, hence 445 where the row starts at
        // 455.
        EXPECT_EQ(texts[i].y, 445 + 55 * i);
        EXPECT_EQ(texts[i].font, "font9");
        EXPECT_EQ(texts[i].color, kGreen);
    }
}

TEST(SkillBars, AHugeSkillFromADamagedSaveStillDrawsASaneBar) {
    BarCanvas canvas;
    // One value would run the bar far off the screen and the other would run it to the left of its
    // start.
    shell::Skill_Bars(canvas, 60, 455, {std::numeric_limits<int>::max(), -50, 0, 0, 0, 0});
    for (const auto& b : canvas.bars) {
        // The limit applies to every solid bar, tracks included, and leaves room for ordinary
        // skills past 300 points.
        EXPECT_LE(b.x2, 60 + 2000);
        EXPECT_GE(b.x2, b.x1) << "a negative skill draws no fill backwards";
    }
}

// The screen must feed its six skills in the same order as the bars and store the rounded results
// in the card values, for example 75 points as 25.
TEST(PlayerCard, TheUsersPercentagesAreKeptAsTheyAreDrawn) {
    Harness h = freshCard();
    auto& g = h.values();
    g.profile.XP.Clear = 300;
    g.profile.XP.Drop = 2;
    g.profile.XP.Drive = 450;
    g.profile.XP.Serve = 1;
    g.profile.XP.Speed = 150;
    g.profile.XP.Stamina = 75;
    h.frames(1);
    // Six different results make a swapped pair of skills visible, and comparing them as one
    // vector prints all of them on a mismatch.
    EXPECT_EQ((std::vector<int>{g.card.P.Clear, g.card.P.Drop, g.card.P.Drive, g.card.P.Serve,
                                g.card.P.Speed, g.card.P.Stamina}),
              (std::vector<int>{100, 1, 150, 0, 50, 25}));
    EXPECT_TRUE(hasText(h, "150 %"));
}

// The rate is wins over wins plus losses, with halves rounded up: 1 of 8 is 12.5 and gives 13, 1
// of 200 is 0.5 and gives 1. With no matches the result is 0, so there must be no division by
// zero.
TEST(WinRate, RoundsToTheNearestWholeAndIsZeroBeforeAnyMatch) {
    struct Case {
        int wins;
        int lost;
        int rate;
    };
    // A negative count behaves as zero here: -4 and 2 give 0, 3 and -1 give 100. In the last case
    // the sum of the two counts does not fit in an int, yet the rate must still be 50.
    for (const Case& c :
         {Case{0, 0, 0}, Case{3, 1, 75}, Case{1, 2, 33}, Case{2, 1, 67}, Case{0, 5, 0},
          Case{5, 0, 100}, Case{1, 7, 13}, Case{1, 199, 1}, Case{-4, 2, 0}, Case{3, -1, 100},
          Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 50}}) {
        EXPECT_EQ(shell::winRate(c.wins, c.lost), c.rate) << c.wins << " - " << c.lost;
    }
}

TEST(PlayerCard, TheMatchRecordShowsWinsLossesRateAndCount) {
    Harness h = freshCard();
    h.values().profile.Player_Wins = 3;
    h.values().profile.Player_Lost = 1;
    h.frames(1);
    // The rate has no space before its percent sign, unlike the skill rows. Other tests tell the
    // two apart by that space.
    for (const char* t :
         {"MATCHES : ", "Wins : 3", "Lost : 1", "WINS RATE  : 75%", "Nb Matches : 4"}) {
        EXPECT_TRUE(hasText(h, t)) << t;
    }
    // The same figures must also be left in the card values, not just drawn.
    EXPECT_EQ(h.values().card.NbMatchs, 4);
    EXPECT_EQ(h.values().card.Rate, 75);
}

TEST(PlayerCard, AFreshProfileShowsAnEmptyCard) {
    Harness h = freshCard();
    h.frames(1);
    // One for each skill row. The win rate reads "0%" without the space, so it is not counted.
    EXPECT_EQ(countText(h, "0 %"), 6);
    for (const char* t : {"ROOKIE", "0 / 16 Exercices Won ", "0 / 16 Matchs Won ", "Wins : 0",
                          "Lost : 0", "WINS RATE  : 0%", "Nb Matches : 0", "PLAYER", "???"}) {
        EXPECT_TRUE(hasText(h, t)) << t;
    }
    // A dash stands in each of the 16 trophy places until that tournament has been won.
    EXPECT_EQ(countText(h, "-"), 16);
    EXPECT_TRUE(starsDrawn(h).empty());
    EXPECT_TRUE(h.canvas().drew("picture", "F_Default"));
    EXPECT_TRUE(h.canvas().drew("picture", "Titre_My_Player"));
    EXPECT_TRUE(h.canvas().drew("picture", "grillage"));
    EXPECT_FALSE(h.canvas().drew("picture", "T_Demo"));
}

TEST(PlayerCard, SectionLabelsAreGreenAndEverythingElseWhite) {
    Harness h = freshCard();
    h.frames(1);
    const std::vector<std::string> green{
        "SKILLS :", "LEVEL :", "TRAINING : ", "CHALLENGES : ", "MATCHES : ", "PALMARES :"};
    for (const Call& c : h.canvas().find("text")) {
        const bool section = std::find(green.begin(), green.end(), c.name) != green.end();
        // Matches the skill percentages but not the win rate, which ends in "%" with no space
        // before it and so has to be white.
        const bool percent = c.name.ends_with(" %");
        EXPECT_EQ(c.color, section || percent ? kGreen : runtime::kWhite) << c.name;
    }
    // Without this a section label that was never drawn, or was spelled differently, would pass
    // the loop above unnoticed.
    for (const std::string& s : green) EXPECT_TRUE(hasText(h, s)) << s;
}

TEST(PlayerCard, TheSameFigureStandsWhateverTheOutfit) {
    Harness h = freshCard();
    for (int outfit : {0, 1, 2}) {
        // The outfit number must not reach the choice of picture: the same figure is expected
        // three times, placed at the same point as its frame.
        h.values().profile.JO_Color = outfit;
        h.frames(1);
        const auto figure = h.canvas().find("picture", "JO_FWI_Bas_Noir");
        const auto frame = h.canvas().find("picture", "grillage");
        ASSERT_EQ(figure.size(), 1u);
        ASSERT_EQ(frame.size(), 1u);
        EXPECT_EQ(figure[0].x, frame[0].x);
        EXPECT_EQ(figure[0].y, frame[0].y);
    }
}

// Figure, star and flags share one animation position. A total of 5000 brings up the top star and
// one win in tournament 0 brings up F_NGR, so all three can be compared.
TEST(PlayerCard, TheFigureStarAndFlagsAnimateTogetherAtSixTenthsAFrame) {
    Harness h = freshCard();
    h.values().profile.XP_General = 5000;
    h.values().profile.Player_T_Wins[0] = 1;
    h.frames(10);
    const double figure = h.canvas().find("picture", "JO_FWI_Bas_Noir")[0].frame;
    h.frames(5);
    const double later = h.canvas().find("picture", "JO_FWI_Bas_Noir")[0].frame;
    // Five frames at 0.6 make 3.0. A tolerance is needed because 0.6 has no exact binary form and
    // the position is a sum of such steps.
    EXPECT_NEAR(later - figure, 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(h.canvas().find("picture", "Star_Move3")[0].frame, later);
    EXPECT_DOUBLE_EQ(h.canvas().find("picture", "F_NGR")[0].frame, later);
}

TEST(PlayerCard, TheIdentityLineShowsTheUsersFlagCodeAndName) {
    Harness h = freshCard();
    // The flag and the three-letter code are separate profile fields, so both are set here to
    // agree.
    h.values().profile.Pays_Player = shell::flagOf("JPN");
    h.values().profile.Pays_Abv = "JPN";
    h.values().profile.Player_Name = "HANAKO";
    h.frames(1);
    EXPECT_TRUE(h.canvas().drew("picture", "F_JPN"));
    const auto code = h.canvas().find("text", "JPN");
    const auto name = h.canvas().find("text", "HANAKO");
    ASSERT_EQ(code.size(), 1u);
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(code[0].font, "font0");
    EXPECT_EQ(name[0].font, "font3");
    // From left to right the line reads flag, code, name. Only the order is fixed, not the exact
    // positions.
    EXPECT_LT(h.canvas().find("picture", "F_JPN")[0].x, code[0].x);
    EXPECT_LT(code[0].x, name[0].x);

    h.values().profile.Pays_Player = 9999;  // names no flag
    h.frames(1);
    EXPECT_TRUE(h.canvas().drew("picture", "F_Default"));
}

TEST(CardFigures, DrillAndOpponentTalliesCountCellsThatHoldExactlyOne) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> ones;  // (row, column) set to 1
        std::vector<std::pair<int, int>> twos;  // set to 2: damaged, not a win
        int drills;
        int opponents;
    };
    // Rows 0 to 3 are the drills, with the level as the column, and row 4 is the opponents. Row 5
    // belongs to the tournaments and adds to neither tally.
    const std::vector<Case> cases{
        {"nothing won", {}, {}, 0, 0},
        {"level 3 alone", {{1, 3}}, {}, 1, 0},
        {"a whole drill", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {}, 4, 0},
        {"every drill level",
         {{0, 0},
          {0, 1},
          {0, 2},
          {0, 3},
          {1, 0},
          {1, 1},
          {1, 2},
          {1, 3},
          {2, 0},
          {2, 1},
          {2, 2},
          {2, 3},
          {3, 0},
          {3, 1},
          {3, 2},
          {3, 3}},
         {},
         16,
         0},
        {"opponents first and last", {{4, 0}, {4, 15}}, {}, 0, 2},
        {"tournaments are not shown", {{5, 0}, {5, 7}}, {}, 0, 0},
        {"a 2 is not a win", {{2, 2}}, {{3, 1}, {4, 4}}, 1, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from new values, so cells set by one case cannot leak into the next
        // tally.
        state::GameValues g;
        for (auto [r, col] : c.ones) g.profile.TAB_LOCK[r][col] = 1;
        for (auto [r, col] : c.twos) g.profile.TAB_LOCK[r][col] = 2;
        shell::computeCardFigures(g);
        EXPECT_EQ(g.card.Ttotal, c.drills) << c.what;
        EXPECT_EQ(g.card.TMtotal, c.opponents) << c.what;
    }
}

// The totals alone would not notice two rows being swapped. One win in a different column of each
// row shows that rows 0 to 3 go to TC, TD, TH and TS in that order, and row 4 to TM.
TEST(CardFigures, EachCountedCellHasItsOwnFlag) {
    state::GameValues g;
    g.profile.TAB_LOCK[0][2] = 1;  // clear, level 2
    g.profile.TAB_LOCK[1][0] = 1;  // drop, level 0
    g.profile.TAB_LOCK[2][3] = 1;  // drive, level 3
    g.profile.TAB_LOCK[3][1] = 1;  // serve, level 1
    g.profile.TAB_LOCK[4][9] = 1;
    shell::computeCardFigures(g);
    EXPECT_EQ(g.card.TC, (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_EQ(g.card.TD, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(g.card.TH, (std::array<int, 4>{0, 0, 0, 1}));
    EXPECT_EQ(g.card.TS, (std::array<int, 4>{0, 1, 0, 0}));
    std::array<int, 16> tm{};
    tm[9] = 1;
    EXPECT_EQ(g.card.TM, tm);

    shell::clearCardFigures(g);
    // The cells won above made Ttotal 4 and TMtotal 1, so a zero sum means that clearing removed
    // them.
    EXPECT_EQ(g.card.Ttotal + g.card.TMtotal + g.card.NbMatchs + g.card.Rate, 0);
    EXPECT_EQ(g.card.TH, (std::array<int, 4>{}));
}

TEST(PlayerCard, TalliesAppearAsCountsOutOfSixteen) {
    Harness h = freshCard();
    // Two drill cells and one opponent cell give different tallies, so the two lines cannot be
    // mistaken for each other.
    h.values().profile.TAB_LOCK[3][3] = 1;
    h.values().profile.TAB_LOCK[0][0] = 1;
    h.values().profile.TAB_LOCK[4][2] = 1;
    h.frames(1);
    EXPECT_TRUE(hasText(h, "2 / 16 Exercices Won "));
    EXPECT_TRUE(hasText(h, "1 / 16 Matchs Won "));
}

TEST(TrophySlots, EachTournamentLightsItsOwnHostFlagInItsTierAndPlace) {
    // The order is the contract: the entry at index k is the flag for win counter k.
    const char* hosts[] = {"F_NGR", "F_GUA", "F_NZL", "F_BRA", "F_ALG", "F_USA", "F_AUS", "F_THA",
                           "F_IND", "F_FRA", "F_MLS", "F_JPN", "F_DEN", "F_INA", "F_ENG", "F_CHN"};
    Harness h = freshCard();
    std::vector<double> tierY;
    std::vector<double> slotX;
    for (int k = 0; k < 16; ++k) {
        // Clearing the counters first leaves exactly one tournament won, so 15 dashes must remain
        // and one flag takes the place of the missing dash.
        h.values().profile.Player_T_Wins.fill(0);
        h.values().profile.Player_T_Wins[k] = 1;
        h.frames(1);
        EXPECT_EQ(countText(h, "-"), 15) << k;
        const auto flag = h.canvas().find("picture", hosts[k]);
        ASSERT_EQ(flag.size(), 1u) << k;
        // The first tournament of each tier sets the height for its tier, and the first tier sets
        // the four horizontal places. Tournament 6, for instance, must then match tier 1 and place
        // 2.
        if (k % 4 == 0) tierY.push_back(flag[0].y);
        if (k < 4) slotX.push_back(flag[0].x);
        EXPECT_EQ(flag[0].y, tierY[k / 4]) << k;
        EXPECT_EQ(flag[0].x, slotX[k % 4]) << k;
        const auto label = h.canvas().find("text", std::string(shell::kTrophyTiers[k / 4].label));
        ASSERT_EQ(label.size(), 1u);
        EXPECT_GT(flag[0].y, label[0].y) << "the flag is on its tier's line";
        EXPECT_LT(flag[0].y, label[0].y + 40);
    }
    EXPECT_TRUE(std::is_sorted(tierY.begin(), tierY.end()));
    EXPECT_TRUE(std::is_sorted(slotX.begin(), slotX.end()));
}

// The win counter decides, not the lock cell: counter 5 at 2 shows its flag, while tournament 7
// has its lock cell set but a count of 0 and shows none. Numbers just outside 0 to 15 give an
// empty name instead of reading past the array.
TEST(TrophySlots, AnyCountShowsTheFlagAndTheFirstWinFlagAloneDoesNot) {
    state::GameValues g;
    g.profile.Player_T_Wins[5] = 2;
    g.profile.Player_T_Wins[6] = 1;
    g.profile.TAB_LOCK[state::Lock_Row_Tournament][7] = 1;  // won once by the flags, but counted 0
    EXPECT_EQ(shell::trophyFlag(g, 5), "F_USA");
    EXPECT_EQ(shell::trophyFlag(g, 6), "F_AUS");
    EXPECT_EQ(shell::trophyFlag(g, 7), "");
    EXPECT_EQ(shell::trophyFlag(g, -1), "");
    EXPECT_EQ(shell::trophyFlag(g, 16), "");
}

TEST(PlayerCard, TheCardFollowsTheProfileFrameByFrame) {
    Harness h = freshCard();
    h.frames(1);
    EXPECT_TRUE(hasText(h, "Wins : 0"));
    h.values().profile.Player_Wins = 7;
    h.frames(1);
    EXPECT_TRUE(hasText(h, "Wins : 7"));
    // Seven wins and no losses make 100, so the rate follows the changed profile along with the
    // text.
    EXPECT_EQ(h.values().card.Rate, 100);
}

TEST(PlayerCard, EnteringClearsTheWorkingFigures) {
    Harness h = freshCard();
    // Stale values are planted on the open screen, so that zeros afterwards can come only from
    // entering it again. Running a frame before the checks would recompute the figures and hide a
    // missing reset.
    h.values().card.Ttotal = 9;
    h.values().card.TM[3] = 1;
    h.values().card.P.Speed = 40;
    // Entering creates the controller; nothing has drawn yet.
    h.world().enter(shell::kPlayerCardScreen);
    EXPECT_EQ(h.values().card.Ttotal, 0);
    EXPECT_EQ(h.values().card.TM[3], 0);
    EXPECT_EQ(h.values().card.P.Speed, 0);
}

TEST(PlayerCard, TheQuickPlayCardDrawsTheTagFirstAndTheSameCard) {
    Harness h = freshCard(shell::kPlayerCardDemoScreen);
    h.values().profile.Player_Wins = 1;
    h.values().profile.Player_Lost = 2;
    h.frames(1);
    const auto tag = h.canvas().find("picture", "T_Demo");
    ASSERT_EQ(tag.size(), 1u);
    EXPECT_EQ(tag[0].x, 150);
    EXPECT_EQ(tag[0].y, 50);
    // The list keeps drawing order, so an earlier position means the tag was drawn before the
    // title.
    const auto pictures = h.canvas().find("picture");
    const auto title = std::find_if(pictures.begin(), pictures.end(),
                                    [](const Call& c) { return c.name == "Titre_My_Player"; });
    const auto tagAt = std::find_if(pictures.begin(), pictures.end(),
                                    [](const Call& c) { return c.name == "T_Demo"; });
    EXPECT_LT(tagAt, title);
    // One win out of three matches is 33.3, shown as 33, just as the career card would show it.
    EXPECT_TRUE(hasText(h, "WINS RATE  : 33%"));
}

struct BackCase {
    const char* card;
    const char* back;
    const char* opens;
};

// How the list of tests and the failures show a case.
void PrintTo(const BackCase& c, std::ostream* os) {
    *os << c.back;
}

// Runs the same test for both cards, since each has its own back button and its own menu to return
// to.
class CardBack : public ::testing::TestWithParam<BackCase> {};

TEST_P(CardBack, ReturnsToItsMainMenuWithTheMenuSoundAndSavesNothing) {
    const BackCase c = GetParam();
    Harness h("en", c.card);
    h.frames(1);
    const runtime::Object* back = h.world().find(c.back);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->picture, "Court_Back");
    // The tap goes to wherever the button really stands, so moving the button does not break this
    // test.
    h.tap(back->x, back->y);
    EXPECT_EQ(h.screen(), c.opens);
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1);
    EXPECT_FALSE(std::filesystem::exists(h.saveFolder() + "/savefile.ini"));
}

INSTANTIATE_TEST_SUITE_P(Both, CardBack,
                         ::testing::Values(BackCase{shell::kPlayerCardScreen, "Return_My_Player",
                                                    shell::kMainMenuScreen},
                                           BackCase{shell::kPlayerCardDemoScreen,
                                                    "Return_My_Player_Demo",
                                                    shell::kMainMenuDemoScreen}),
                         [](const testing::TestParamInfo<BackCase>& p) {
                             // Named after the card's screen, which differs between the two cases;
                             // gtest needs distinct names within a suite.
                             return testing_support::testName(p.param.card);
                         });

TEST(PlayerCard, OnlyTheBackButtonTakesATouch) {
    Harness h = freshCard();
    h.frames(1);
    // Taps 15 rows of 7 points, down to y 1320 and across to x 750. The grid has to miss the back
    // button, so moving that button up into it would fail this test.
    for (double y = 60; y < 1360; y += 90) {
        for (double x = 30; x < 840; x += 120) h.tap(x, y);
    }
    EXPECT_EQ(h.screen(), shell::kPlayerCardScreen);
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 0);
}

}  // namespace
