#include "challenge/opponents.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "challenge/previews.h"

namespace {

using challenge::kCareerOpponents;

state::GameValues careerTableAt(int xp) {
    state::GameValues g;
    g.profile.XP_General = xp;
    challenge::buildCareerTable(g);
    return g;
}

bool locked(const state::CPU_Entry& e) {
    return e.lock1 == "NOT AVAILABLE";
}

// Each gate opens at its threshold and not one point below, whatever the flags say.
TEST(ChallengeOpponentTable, EachOpponentOpensExactlyAtItsThreshold) {
    for (int c = 0; c < kCareerOpponents; ++c) {
        SCOPED_TRACE("opponent " + std::to_string(c));
        const int threshold = challenge::CPU_Unlock_XP[static_cast<std::size_t>(c)];
        const state::GameValues below = careerTableAt(threshold - 1);
        const state::GameValues at = careerTableAt(threshold);
        for (int other = 0; other < kCareerOpponents; ++other) {
            const std::size_t o = static_cast<std::size_t>(other);
            EXPECT_EQ(locked(below.challenge.TAB_CPU[o]), other >= c) << other;
            EXPECT_EQ(locked(at.challenge.TAB_CPU[o]), other > c) << other;
        }
    }
}

TEST(ChallengeOpponentTable, ThresholdsAreTheGameDesignsOwn) {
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
        EXPECT_EQ(e.lock2, "NEEDS " + std::to_string(challenge::CPU_Unlock_XP[c]) + " EXP");
        EXPECT_EQ(e.level, 1);
        EXPECT_EQ(e.name, "");
        EXPECT_EQ(e.code, "");
        EXPECT_EQ(e.label, "");
        EXPECT_EQ(e.flag, shell::kLockedFlag);
        EXPECT_EQ(e.star, challenge::kRookieStar);
        EXPECT_EQ(e.preview, challenge::kLockedPreview);
        EXPECT_EQ(e.outfit, 2);
        EXPECT_EQ(e.skills, (challenge::Skills{0, 0, 0, 0, 0, 0}));
        // The town stays marked.
        EXPECT_EQ(e.townX, challenge::kOpponents[c].townX);
        EXPECT_EQ(e.townY, challenge::kOpponents[c].townY);
    }
    EXPECT_EQ(g.challenge.TAB_CPU[0].lock2, "NEEDS 240 EXP");
}

TEST(ChallengeOpponentTable, OpenRowsCarryTheOpponentAndItsPictures) {
    const state::GameValues g = careerTableAt(1'000'000);
    for (std::size_t c = 0; c < g.challenge.TAB_CPU.size(); ++c) {
        const state::CPU_Entry& e = g.challenge.TAB_CPU[c];
        const challenge::Opponent& o = challenge::kOpponents[c];
        SCOPED_TRACE(c);
        EXPECT_EQ(e.lock1, "");
        EXPECT_EQ(e.lock2, "");
        EXPECT_EQ(e.level, o.level);
        EXPECT_EQ(e.name, o.name);
        EXPECT_EQ(e.code, o.code);
        EXPECT_EQ(e.flag, shell::flagOf(o.code));
        EXPECT_EQ(e.star, challenge::starOf(o.label));
        EXPECT_EQ(e.preview, challenge::opponentPreview(o.outfit));
        EXPECT_EQ(e.outfit, o.outfit);
        EXPECT_EQ(e.skills, o.skills);
        EXPECT_EQ(e.label, o.label);
    }
    // Where the label and the play level part ways.
    EXPECT_EQ(g.challenge.TAB_CPU[3].label, "ROOKIE");
    EXPECT_EQ(g.challenge.TAB_CPU[3].level, 2);
    EXPECT_EQ(g.challenge.TAB_CPU[7].label, "ADVANCED");
    EXPECT_EQ(g.challenge.TAB_CPU[7].level, 3);
}

TEST(ChallengeOpponentTable, TheFirstWinFlagsNeverLockOrOpen) {
    state::GameValues g;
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
        for (char ch : o.name) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(ch)));
        names.insert(o.name);
    }
    EXPECT_EQ(names.size(), 16u);
    std::set<std::string_view> presets;
    for (const challenge::Preset& p : challenge::kPresetRows) presets.insert(p.name);
    EXPECT_EQ(presets.size(), 3u);
}

TEST(ChallengeQuickPlayTables, OpponentsAreCareerCopiesWithTheirOwnLevelAndSpeed) {
    state::GameValues g;
    g.profile.XP_General = 0;
    challenge::buildCareerTable(g);
    const state::CPU_Entry untouched = g.challenge.TAB_CPU[3];
    challenge::loadQuickPlayOpponents(g);

    struct Case {
        std::size_t row;
        int career;
        int level;
        int speed;
    };
    for (const Case& c : {Case{0, 1, 2, 100}, Case{1, 6, 4, 160}, Case{2, 9, 3, 190}}) {
        SCOPED_TRACE(c.row);
        state::CPU_Entry expected = challenge::openRow(c.career);
        expected.level = c.level;
        expected.skills[4] = c.speed;
        EXPECT_EQ(g.challenge.TAB_CPU[c.row], expected);
    }
    // Open whatever the profile holds; the rows beyond keep the last career visit's.
    EXPECT_EQ(g.challenge.TAB_CPU[0].name, challenge::kOpponents[1].name);
    EXPECT_EQ(g.challenge.TAB_CPU[0].lock1, "");
    EXPECT_EQ(g.challenge.TAB_CPU[3], untouched);
}

TEST(ChallengeQuickPlayTables, PresetsAndGameLengths) {
    state::GameValues g;
    challenge::loadQuickPlayPresets(g);
    EXPECT_EQ(g.challenge.TAB_POINTS, (std::array<int, 3>{5, 11, 21}));
    struct Case {
        std::string_view code;
        std::string_view label;
        int outfit;
        challenge::Skills skills;
        int townOf;  // the career opponent whose town it shares
    };
    const Case cases[] = {
        {"EGY", "ROOKIE", 2, {40, 40, 40, 30, 100, 60}, 3},
        {"FRA", "ADVANCED", 1, {120, 110, 105, 105, 150, 120}, 5},
        {"KOR", "PRO", 2, {160, 190, 190, 210, 190, 150}, 15},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const state::CPU_Entry& e = g.challenge.TAB_PLAYER[i];
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.code, c.code);
        EXPECT_EQ(e.flag, shell::flagOf(c.code));
        EXPECT_EQ(e.label, c.label);
        EXPECT_EQ(e.star, challenge::starOf(c.label));
        EXPECT_EQ(e.outfit, c.outfit);
        EXPECT_EQ(e.preview, challenge::presetPreview(c.outfit));
        EXPECT_EQ(e.skills, c.skills);
        EXPECT_EQ(e.townX, challenge::kOpponents[static_cast<std::size_t>(c.townOf)].townX);
        EXPECT_EQ(e.townY, challenge::kOpponents[static_cast<std::size_t>(c.townOf)].townY);
    }
}

TEST(ChallengeOpponentTable, EveryLevelLabelHasItsStar) {
    EXPECT_EQ(challenge::starOf("ROOKIE"), "Star_Move0");
    EXPECT_EQ(challenge::starOf("ADVANCED"), "Star_Move1");
    EXPECT_EQ(challenge::starOf("PRO"), "Star_Move2");
    EXPECT_EQ(challenge::starOf("MASTER"), "Star_Move3");
}

}  // namespace
