/*
 * Checks the tables of opponents and presets that the setup screens show. Expected rows are typed
 * out here rather than taken from the game's constants, so a slip in those constants is caught.
 * Career rows depend on general experience: below its threshold a row is masked, and from the
 * threshold on it carries the full opponent. Quick play then overwrites the first three rows of
 * the same table, so the order in which the two builders run matters. The rest covers the presets,
 * the names and the star for each label.
 */
#include "challenge/opponents.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

using challenge::kCareerOpponents;

// Sets nothing but the experience, so differences between two tables built here come from that
// number alone.
state::GameValues careerTableAt(int xp) {
    state::GameValues g;
    g.profile.XP_General = xp;
    challenge::buildCareerTable(g);
    return g;
}

// A row has no separate locked flag; the text of its first lock line tells, and an open row leaves
// that line empty.
bool locked(const state::CPU_Entry& e) {
    return e.lock1 == "NOT AVAILABLE";
}

// The career opponents as the game shows them, typed from the design's tables.
struct Shown {
    // Must rise from row to row, because the threshold test expects the rows before an opponent to
    // be open already.
    int needs;  // the experience that opens it
    int level;
    const char* name;
    const char* code;
    int flag;
    const char* label;
    const char* star;
    const char* preview;
    int outfit;
    // In the order Clear, Drop, Drive, Serve, Speed, Stamina.
    challenge::Skills skills;
    int townX;
    int townY;
};
// clang-format off
const Shown kShown[16] = {
    // needs lv name         code  flag label       star          preview        out  Clr  Drp  Drv  Srv  Spd  Sta   town
    { 240, 1, "BRACKWELL",  "CAN",  8, "ROOKIE",   "Star_Move0", "ADV3_Preview", 3, { 20,  20,  20,  20,  20,  50}, 680, 268},
    { 270, 1, "ROOPNAH",    "MRI", 35, "ROOKIE",   "Star_Move0", "ADV4_Preview", 4, { 40,  40,  40,  40,  40,  60}, 175, 445},
    { 305, 1, "HADLOWE",    "AUS",  3, "ROOKIE",   "Star_Move0", "ADV1_Preview", 1, { 60,  60,  60,  60,  60,  70}, 360, 460},
    { 345, 2, "FAWZANI",    "EGY", 13, "ROOKIE",   "Star_Move0", "ADV2_Preview", 2, { 70,  70,  70,  70,  70,  75}, 120, 330},
    { 570, 2, "OLIVARRO",   "ESP", 49, "ADVANCED", "Star_Move1", "ADV3_Preview", 3, { 85,  85,  85,  85,  85,  85},  50, 292},
    { 630, 2, "DUCHARMEL",  "FRA", 17, "ADVANCED", "Star_Move1", "ADV1_Preview", 1, {100, 100, 100, 100, 100, 100},  60, 272},
    {1000, 2, "PEMBERLY",   "ENG", 14, "ADVANCED", "Star_Move1", "ADV6_Preview", 6, {120, 120, 120, 120, 120, 120},  50, 260},
    {1080, 3, "CARVALHEDO", "BRA",  6, "ADVANCED", "Star_Move1", "ADV4_Preview", 4, {150, 150, 150, 150, 150, 150}, 770, 420},
    {1690, 3, "KLEINHOLZ",  "GER", 18, "PRO",      "Star_Move2", "ADV2_Preview", 2, {175, 175, 175, 175, 175, 175},  80, 268},
    {1810, 3, "RAZALIM",    "MLS", 32, "PRO",      "Star_Move2", "ADV2_Preview", 2, {190, 190, 190, 190, 190, 190}, 285, 385},
    {2450, 3, "VARMANATH",  "IND", 24, "PRO",      "Star_Move2", "ADV4_Preview", 4, {210, 210, 210, 210, 210, 210}, 220, 340},
    {2610, 3, "SRIWONGSA",  "THA", 56, "PRO",      "Star_Move2", "ADV6_Preview", 6, {225, 225, 225, 225, 225, 225}, 285, 350},
    {3290, 4, "SETIAWANTO", "INA", 25, "MASTER",   "Star_Move3", "ADV5_Preview", 5, {250, 250, 250, 250, 250, 250}, 300, 410},
    {3530, 4, "ZHAOLIN",    "CHN",  9, "MASTER",   "Star_Move3", "ADV3_Preview", 3, {275, 275, 275, 275, 275, 275}, 307, 330},
    {4510, 4, "KRAGHOLM",   "DEN", 12, "MASTER",   "Star_Move3", "ADV3_Preview", 3, {290, 290, 290, 290, 290, 290},  75, 245},
    {4830, 4, "TAKAMIZU",   "JPN", 31, "MASTER",   "Star_Move3", "ADV5_Preview", 5, {300, 300, 300, 300, 300, 300}, 355, 305},
};
// clang-format on

state::CPU_Entry openEntry(const Shown& o) {
    // Leaves lock1 and lock2 at their defaults, so comparing a whole row with this one also
    // requires it to be unlocked.
    state::CPU_Entry e;
    e.level = o.level;
    e.name = o.name;
    e.code = o.code;
    e.flag = o.flag;
    e.star = o.star;
    e.preview = o.preview;
    e.outfit = o.outfit;
    e.skills = o.skills;
    e.label = o.label;
    e.townX = o.townX;
    e.townY = o.townY;
    return e;
}

// Each gate opens at its threshold and not one point below, whatever the flags say.
TEST(ChallengeOpponentTable, EachOpponentOpensExactlyAtItsThreshold) {
    for (int c = 0; c < kCareerOpponents; ++c) {
        SCOPED_TRACE("opponent " + std::to_string(c));
        const int threshold = kShown[c].needs;
        const state::GameValues below = careerTableAt(threshold - 1);
        const state::GameValues at = careerTableAt(threshold);
        for (int other = 0; other < kCareerOpponents; ++other) {
            const std::size_t o = static_cast<std::size_t>(other);
            // One point of experience may change only row c. For opponent 1, 269 leaves rows 1 to
            // 15 locked and 270 leaves rows 2 to 15 locked.
            EXPECT_EQ(locked(below.challenge.TAB_CPU[o]), other >= c) << other;
            EXPECT_EQ(locked(at.challenge.TAB_CPU[o]), other > c) << other;
        }
    }
}

TEST(ChallengeOpponentTable, ThresholdsAreTheGameDesignsOwn) {
    // These figures also stand in the table above, which the other tests use, so a new threshold
    // has to be entered in both places.
    EXPECT_EQ(challenge::CPU_Unlock_XP,
              (std::array<int, 16>{240, 270, 305, 345, 570, 630, 1000, 1080, 1690, 1810, 2450, 2610,
                                   3290, 3530, 4510, 4830}));
}

TEST(ChallengeOpponentTable, ANewProfileSeesEveryOpponentLocked) {
    const state::GameValues g = careerTableAt(0);
    for (std::size_t c = 0; c < g.challenge.TAB_CPU.size(); ++c) {
        const state::CPU_Entry& e = g.challenge.TAB_CPU[c];
        SCOPED_TRACE(c);
        EXPECT_EQ(e.lock1, "NOT AVAILABLE");
        EXPECT_EQ(e.lock2, "NEEDS " + std::to_string(kShown[c].needs) + " EXP");
        EXPECT_EQ(e.level, 1);
        EXPECT_EQ(e.name, "");
        EXPECT_EQ(e.code, "");
        EXPECT_EQ(e.label, "");
        EXPECT_EQ(e.flag, 61);
        EXPECT_EQ(e.star, "Star_Move0");
        EXPECT_EQ(e.preview, "Preview_Locked");
        EXPECT_EQ(e.outfit, 2);
        EXPECT_EQ(e.skills, (challenge::Skills{0, 0, 0, 0, 0, 0}));
        // The town stays marked.
        EXPECT_EQ(e.townX, kShown[c].townX);
        EXPECT_EQ(e.townY, kShown[c].townY);
    }
    EXPECT_EQ(g.challenge.TAB_CPU[0].lock2, "NEEDS 240 EXP");
}

TEST(ChallengeOpponentTable, OpenRowsCarryTheOpponentAndItsPictures) {
    // Far above the last threshold, 4830, so all sixteen rows are open.
    const state::GameValues g = careerTableAt(1'000'000);
    for (std::size_t c = 0; c < g.challenge.TAB_CPU.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(g.challenge.TAB_CPU[c], openEntry(kShown[c]));
        EXPECT_EQ(g.challenge.TAB_CPU[c].lock1, "");
        EXPECT_EQ(g.challenge.TAB_CPU[c].lock2, "");
    }
    // Where the label and the play level part ways.
    EXPECT_EQ(g.challenge.TAB_CPU[3].label, "ROOKIE");
    EXPECT_EQ(g.challenge.TAB_CPU[3].level, 2);
    EXPECT_EQ(g.challenge.TAB_CPU[7].label, "ADVANCED");
    EXPECT_EQ(g.challenge.TAB_CPU[7].level, 3);
}

TEST(ChallengeOpponentTable, TheFirstWinFlagsNeverLockOrOpen) {
    state::GameValues g;
    // 600 lies between opponent 4's threshold of 570 and opponent 5's of 630. With every flag set
    // to 1, row 5 must stay locked, so the flags have no say in it.
    g.profile.XP_General = 600;
    for (auto& row : g.profile.TAB_LOCK) row.fill(1);
    challenge::buildCareerTable(g);
    EXPECT_FALSE(locked(g.challenge.TAB_CPU[4]));
    EXPECT_TRUE(locked(g.challenge.TAB_CPU[5]));
}

TEST(ChallengeOpponentTable, NamesAreSixteenDistinctUpperCaseSurnames) {
    std::set<std::string_view> names;
    for (const challenge::Opponent& o : challenge::kOpponents) {
        SCOPED_TRACE(std::string(o.name));
        EXPECT_GE(o.name.size(), 3u);
        EXPECT_LE(o.name.size(), 11u);
        // Rejects spaces, digits and hyphens as well as small letters. The cast is needed because
        // std::isupper is undefined for negative values, which a plain char can hold.
        for (char ch : o.name) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(ch)));
        names.insert(o.name);
    }
    // The set drops duplicates, so a repeated name would leave fewer than sixteen.
    EXPECT_EQ(names.size(), 16u);
    std::set<std::string_view> presets;
    for (const challenge::Preset& p : challenge::kPresetRows) presets.insert(p.name);
    EXPECT_EQ(presets.size(), 3u);
}

TEST(ChallengeQuickPlayTables, OpponentsAreCareerCopiesWithTheirOwnLevelAndSpeed) {
    state::GameValues g;
    // No experience locks every career row first, so open rows after the quick play load prove
    // that it ignores the profile.
    g.profile.XP_General = 0;
    challenge::buildCareerTable(g);
    // A copy, taken before the load; row 3 is the first one quick play should leave alone.
    const state::CPU_Entry untouched = g.challenge.TAB_CPU[3];
    challenge::loadQuickPlayOpponents(g);

    struct Case {
        std::size_t row;
        int career;
        int level;
        int speed;
    };
    // Row 0 takes career opponent 1 from level 1 to 2 and Speed 40 to 100, and row 1 takes
    // opponent 6 from level 2 to 4 and Speed 120 to 160. Row 2 sets opponent 9 to the level 3 and
    // Speed 190 it already has.
    for (const Case& c : {Case{0, 1, 2, 100}, Case{1, 6, 4, 160}, Case{2, 9, 3, 190}}) {
        SCOPED_TRACE(c.row);
        state::CPU_Entry expected = openEntry(kShown[c.career]);
        expected.level = c.level;
        // Index 4 is Speed; the other five skills must match the career row.
        expected.skills[4] = c.speed;
        EXPECT_EQ(g.challenge.TAB_CPU[c.row], expected);
    }
    // Open whatever the profile holds; the rows beyond keep the last career visit's.
    EXPECT_EQ(g.challenge.TAB_CPU[0].name, "ROOPNAH");
    EXPECT_EQ(g.challenge.TAB_CPU[0].lock1, "");
    EXPECT_EQ(g.challenge.TAB_CPU[3], untouched);
}

TEST(ChallengeQuickPlayTables, PresetsAndGameLengths) {
    state::GameValues g;
    challenge::loadQuickPlayPresets(g);
    // The order matters, because the length selector steps through these by index, from 5 points
    // at the start to 21 after two presses.
    EXPECT_EQ(g.challenge.TAB_POINTS, (std::array<int, 3>{5, 11, 21}));
    struct Case {
        std::string_view code;
        std::string_view label;
        int outfit;
        challenge::Skills skills;
        int flag;
        std::string_view star;
        std::string_view preview;
        int townX;  // the town of career opponent 3, 5 and 15
        int townY;
    };
    // clang-format off
    const Case cases[] = {
        {"EGY", "ROOKIE",   2, { 40,  40,  40,  30, 100,  60}, 13, "Star_Move0", "JO2_Preview", 120, 330},
        {"FRA", "ADVANCED", 1, {120, 110, 105, 105, 150, 120}, 17, "Star_Move1", "JO1_Preview",  60, 272},
        {"KOR", "PRO",      2, {160, 190, 190, 210, 190, 150}, 43, "Star_Move2", "JO2_Preview", 355, 305},
    };
    // clang-format on
    for (std::size_t i = 0; i < 3; ++i) {
        const state::CPU_Entry& e = g.challenge.TAB_PLAYER[i];
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.code, c.code);
        EXPECT_EQ(e.flag, c.flag);
        EXPECT_EQ(e.label, c.label);
        EXPECT_EQ(e.star, c.star);
        EXPECT_EQ(e.outfit, c.outfit);
        // Presets use the JO pictures rather than the ADV ones of the opponents, and the number
        // follows the outfit: outfit 2 goes with JO2_Preview.
        EXPECT_EQ(e.preview, c.preview);
        EXPECT_EQ(e.skills, c.skills);
        EXPECT_EQ(e.townX, c.townX);
        EXPECT_EQ(e.townY, c.townY);
    }
}

TEST(ChallengeOpponentTable, EveryLevelLabelHasItsStar) {
    // The star follows the label and not the play level: career opponent 3 plays at level 2 but is
    // a ROOKIE, so it keeps Star_Move0.
    EXPECT_EQ(challenge::starOf("ROOKIE"), "Star_Move0");
    EXPECT_EQ(challenge::starOf("ADVANCED"), "Star_Move1");
    EXPECT_EQ(challenge::starOf("PRO"), "Star_Move2");
    EXPECT_EQ(challenge::starOf("MASTER"), "Star_Move3");
}

}  // namespace
