/*
 * Drives the two match setup screens, career and quick play, by taps, and checks both the game
 * values and what was drawn. A test fills the profile first and then calls enter, which shows the
 * screen and runs one frame, so that the first drawing already uses those values. Taps then change
 * the shared values, and the following frames draw them. Panel heights are written as a base plus
 * the panel's offset. The stepping rule of the selectors is tested directly, and the last test
 * walks through both screens looking for pictures and fonts without an asset.
 */
#include "challenge/setup_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challenge/opponents.h"
#include "challenge/previews.h"
#include "challenge/selectors.h"
#include "shell/start_menu.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Enters a setup screen with the profile given, as the menus would.
void enter(Harness& h, const char* screen) {
    // Goes straight to the screen without passing through the menus; the one frame fills the
    // canvas for the checks.
    h.world().enter(screen);
    h.frames(1);
}

// Words and position must match exactly. The position matters because the same words can stand in
// the user's and the opponent's column.
bool drewText(Harness& h, const std::string& words, double x, double y) {
    for (const auto& t : h.canvas().find("text")) {
        if (t.name == words && t.x == x && t.y == y) return true;
    }
    return false;
}

// Back stops at 0 while Cycle wraps from the last choice to 0. A value out of range is brought
// back in: with 16 choices, Back takes 40 to 15, the last one, and -3 to 0, and Cycle takes both
// 99 and -1 to 0.
TEST(ChallengeSelectorSteps, BackRestsAtZeroAndCyclesWrap) {
    using challenge::Step;
    using challenge::stepped;
    struct Case {
        int value;
        int choices;
        Step step;
        int expected;
    };
    const Case cases[] = {
        {0, 16, Step::Back, 0},    {1, 16, Step::Back, 0},   {15, 16, Step::Back, 14},
        {40, 16, Step::Back, 15},  {-3, 16, Step::Back, 0},  {0, 16, Step::Cycle, 1},
        {14, 16, Step::Cycle, 15}, {15, 16, Step::Cycle, 0}, {99, 16, Step::Cycle, 0},
        {-1, 16, Step::Cycle, 0},  {0, 3, Step::Cycle, 1},   {1, 3, Step::Cycle, 2},
        {2, 3, Step::Cycle, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stepped(c.value, c.choices, c.step), c.expected)
            << c.value << " of " << c.choices;
    }
}

TEST(ChallengeCareerSetup, EntryResetsTheChoiceAndTheOpponentSetup) {
    Harness h("en", shell::kStartScreen);
    auto& g = h.values();
    // Every value starts away from what the entry should write, so a field that is skipped keeps
    // its old value and fails.
    g.shell.CPU_ADV = 7;
    g.profile.JO_Color = 1;
    g.opponentSetup.ADV_Color = 5;
    g.opponentSetup.niveau_ADV = 4;
    g.opponentSetup.Clear_ADV = g.opponentSetup.A_Drop = g.opponentSetup.A_Drive =
        g.opponentSetup.A_Stamina = g.opponentSetup.A_Serve = 300;
    g.opponentSetup.vitesse_ADV = 123;
    g.opponentSetup.Pays_ADV = "KEPT";
    enter(h, challenge::kMatchSetupScreen);
    EXPECT_EQ(g.challenge.i_D, 340);
    EXPECT_EQ(g.shell.CPU_ADV, 0);
    EXPECT_EQ(g.profile.JO_Color, 0);
    EXPECT_EQ(g.opponentSetup.ADV_Color, 0);
    EXPECT_EQ(g.opponentSetup.niveau_ADV, 0);
    // All five were 300, so even one field left alone would show in the sum.
    EXPECT_EQ(g.opponentSetup.Clear_ADV + g.opponentSetup.A_Drop + g.opponentSetup.A_Drive +
                  g.opponentSetup.A_Stamina + g.opponentSetup.A_Serve,
              0);
    // Left as the last hand-off wrote them.
    EXPECT_EQ(g.opponentSetup.vitesse_ADV, 123);
    EXPECT_EQ(g.opponentSetup.Pays_ADV, "KEPT");
}

TEST(ChallengeCareerSetup, TheArrowsStepTheOpponentAndWrapForward) {
    Harness h("en", shell::kStartScreen);
    enter(h, challenge::kMatchSetupScreen);
    auto& g = h.values();
    // At opponent 0 the back arrow only sounds.
    h.tap(challenge::kArrowLeftAt.x, challenge::kArrowLeftAt.y);
    EXPECT_EQ(g.shell.CPU_ADV, 0);
    EXPECT_EQ(h.sounds("Snd_Menu_Select"), 1);
    // Fifteen taps reach the last opponent, 15; the sixteenth wraps to 0. Two more forward and one
    // back then end at 1.
    for (int c = 1; c <= 15; ++c) {
        h.tap(challenge::kArrowRightAt.x, challenge::kArrowRightAt.y);
        EXPECT_EQ(g.shell.CPU_ADV, c);
    }
    h.tap(challenge::kArrowRightAt.x, challenge::kArrowRightAt.y);
    EXPECT_EQ(g.shell.CPU_ADV, 0);
    h.tap(challenge::kArrowRightAt.x, challenge::kArrowRightAt.y);
    h.tap(challenge::kArrowRightAt.x, challenge::kArrowRightAt.y);
    h.tap(challenge::kArrowLeftAt.x, challenge::kArrowLeftAt.y);
    EXPECT_EQ(g.shell.CPU_ADV, 1);
    // Every tap sounds, even the first, which moved nothing: 1 + 15 + 1 + 2 + 1 = 20.
    EXPECT_EQ(h.sounds("Snd_Menu_Select"), 20);
    EXPECT_EQ(h.screen(), challenge::kMatchSetupScreen);
}

TEST(ChallengeCareerSetup, ALockedOpponentShowsItsLockLinesAndEmptyBars) {
    Harness h("en", shell::kStartScreen);
    // Opponent 0 needs 240, so no experience at all keeps even the first one locked.
    h.values().profile.XP_General = 0;
    enter(h, challenge::kMatchSetupScreen);
    const double d = challenge::kPanelOffset;
    EXPECT_TRUE(drewText(h, "NOT AVAILABLE", 527, 360 + d));
    EXPECT_TRUE(drewText(h, "NEEDS 240 EXP", 527, 392 + d));
    // Six opponent percentages of 0 in the opponent's column, from y 475 before the offset.
    int zeros = 0;
    for (const auto& t : h.canvas().find("text")) {
        // The user's skills are 0 as well and give the same words at x 320, so only the column
        // from 700 on is counted.
        if (t.name != "0 %" || t.x < 700) continue;
        // Checks order and spacing together: the first is at 475, the second at 530 and the sixth
        // at 750, each plus the offset.
        EXPECT_EQ(t.y, 475 + 55 * zeros + d);
        ++zeros;
    }
    EXPECT_EQ(zeros, 6);
    EXPECT_TRUE(h.canvas().drew("picture", "F_Locked"));
    EXPECT_TRUE(h.canvas().drew("picture", challenge::kLockedPreview));
    EXPECT_TRUE(h.canvas().drew("picture", "Star_Move0"));
    // The chosen opponent's town is marked, besides all sixteen.
    const auto chosen = h.canvas().find("picture", "Point_Town_Blind");
    // Must stop the test on failure, as the next lines index the first element.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].x, 680);
    EXPECT_EQ(chosen[0].y, 268);
    // The search takes whole names: the Point_Town_Blind mark above is not among these sixteen.
    EXPECT_EQ(h.canvas().find("picture", "Point_Town").size(), 16u);
}

TEST(ChallengeCareerSetup, TheUserSideComesFromTheProfile) {
    Harness h("en", shell::kStartScreen);
    auto& g = h.values();
    g.profile.Player_Name = "ANA";
    g.profile.Pays_Abv = "FRA";
    // Just past 2000, which ranks the user as PRO and goes with the star picture Star_Move2.
    g.profile.XP_General = 2001;
    g.profile.XP.Clear = 330;  // past the full scale: a longer bar and a percentage above 100
    g.profile.XP.Drop = 150;
    // With 300 as the full scale, percentages round to the nearest whole: 1 gives 0.33 and shows
    // 0, 2 gives 0.67 and shows 1, and 299 gives 99.67 and shows 100. Together with 330, which
    // gives 110, these values tell rounding from cutting off and show that nothing is clamped at
    // 100.
    g.profile.XP.Drive = 1;
    g.profile.XP.Serve = 2;
    g.profile.XP.Speed = 0;
    g.profile.XP.Stamina = 299;
    enter(h, challenge::kMatchSetupScreen);
    const double d = challenge::kPanelOffset;
    EXPECT_TRUE(drewText(h, "ANA", 60, 410 + d));
    EXPECT_TRUE(drewText(h, "PRO", 250, 330 + d));
    EXPECT_TRUE(drewText(h, "FRA", 260, 370 + d));
    EXPECT_TRUE(drewText(h, "110 %", 320, 475 + d));
    EXPECT_EQ(g.card.P.Clear, 110);
    EXPECT_EQ(g.card.P.Drop, 50);
    EXPECT_EQ(g.card.P.Drive, 0);
    EXPECT_EQ(g.card.P.Serve, 1);
    EXPECT_EQ(g.card.P.Speed, 0);
    EXPECT_EQ(g.card.P.Stamina, 100);
    const auto star = h.canvas().find("picture", "Star_Move2");
    ASSERT_EQ(star.size(), 1u);
    // The user's star stands at x 300 and the opponent's at 705, which tells the two apart.
    EXPECT_EQ(star[0].x, 300);
    EXPECT_EQ(star[0].y, 310 + d);
    EXPECT_TRUE(h.canvas().drew("picture", "JO_FWI_Bas_Noir"));
}

TEST(ChallengeCareerSetup, ARookieUserHasNoStar) {
    Harness h("en", shell::kStartScreen);
    // Enough to open opponent 0, which needs 240, while the user still ranks as ROOKIE.
    h.values().profile.XP_General = 1000;
    enter(h, challenge::kMatchSetupScreen);
    EXPECT_TRUE(drewText(h, "ROOKIE", 250, 330 + challenge::kPanelOffset));
    // Only the opponent's star: opponent 0 is open and a ROOKIE.
    const auto stars = h.canvas().find("picture", "Star_Move0");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0].x, 705);
}

TEST(ChallengeQuickSetup, EntryResetsEveryChoice) {
    Harness h("en", shell::kStartScreen);
    auto& g = h.values();
    // 2 is the last choice of each of the three selectors, so a reset to 0 cannot be mistaken for
    // a value left alone.
    g.shell.CPU_ADV = 2;
    g.challenge.PLAYER_FLAG = 2;
    g.challenge.POINTS_FLAG = 2;
    g.profile.JO_Color = 1;
    enter(h, challenge::kMatchSetupDemoScreen);
    EXPECT_EQ(g.shell.CPU_ADV, 0);
    EXPECT_EQ(g.challenge.PLAYER_FLAG, 0);
    EXPECT_EQ(g.challenge.POINTS_FLAG, 0);
    EXPECT_EQ(g.profile.JO_Color, 0);
    EXPECT_EQ(g.challenge.i_D, 340);
    // The first points choice is a game to 5.
    EXPECT_TRUE(drewText(h, "5", 411, 1231));
}

TEST(ChallengeQuickSetup, TheThreeSelectorsCycleBackToTheFirstChoice) {
    Harness h("en", shell::kStartScreen);
    enter(h, challenge::kMatchSetupDemoScreen);
    auto& g = h.values();
    struct Case {
        runtime::Vec2 at;
        // A reference into the live game values, so each check reads what the tap has just
        // changed.
        int& value;
    };
    const Case cases[] = {
        {challenge::kOpponentChangeAt, g.shell.CPU_ADV},
        {challenge::kPlayerChangeAt, g.challenge.PLAYER_FLAG},
        {challenge::kPointsChangeAt, g.challenge.POINTS_FLAG},
    };
    int taps = 0;
    for (const Case& c : cases) {
        // The third tap wraps back to 0, which shows that there are three choices; the fourth
        // leaves each selector at 1 for the drawing checks below.
        for (int expected : {1, 2, 0, 1}) {
            h.tap(c.at.x, c.at.y);
            ++taps;
            EXPECT_EQ(c.value, expected);
        }
    }
    EXPECT_EQ(h.sounds("Snd_Menu_Select"), taps);
    // What the selectors left shows: opponent 1, preset 1 and 11 points.
    h.frames(1);
    EXPECT_TRUE(drewText(h, "11", 411, 1231));
    // Quick play has its own short list of opponents: its choice 1 is entry 6 of the career's
    // table.
    EXPECT_TRUE(drewText(h, std::string(challenge::kOpponents[6].name), 477, 410 + 340.0));
    EXPECT_TRUE(drewText(h, std::string(challenge::kPresetRows[1].name), 60, 410 + 340.0));
    const auto lime = h.canvas().find("picture", "Point_Town_Blind_Lime");
    ASSERT_EQ(lime.size(), 1u);
    EXPECT_EQ(lime[0].x, 60);
    EXPECT_EQ(lime[0].y, 272);
}

TEST(ChallengeQuickSetup, ThePresetsSkillsAreTheUsersPercentages) {
    Harness h("en", shell::kStartScreen);
    enter(h, challenge::kMatchSetupDemoScreen);
    // Two taps go from preset 0 to preset 2.
    h.tap(challenge::kPlayerChangeAt.x, challenge::kPlayerChangeAt.y);
    h.tap(challenge::kPlayerChangeAt.x, challenge::kPlayerChangeAt.y);
    h.frames(1);
    const auto& g = h.values();
    // Preset 2: 160, 190, 190, 210, 190, 150.
    EXPECT_EQ(g.card.P.Clear, 53);
    // Each skill is taken against 300 and rounded: 160 gives 53, 190 gives 63, 210 gives 70 and
    // 150 gives 50.
    EXPECT_EQ(g.card.P.Drop, 63);
    EXPECT_EQ(g.card.P.Serve, 70);
    EXPECT_EQ(g.card.P.Stamina, 50);
    // The profile's own skills are untouched until PLAY.
    EXPECT_EQ(g.profile.XP.Clear, 0);
}

TEST(ChallengeQuickSetup, BackGoesToTheStartScreen) {
    Harness h("en", shell::kStartScreen);
    enter(h, challenge::kMatchSetupDemoScreen);
    h.tap(challenge::kBackAt.x, challenge::kBackAt.y);
    EXPECT_EQ(h.screen(), shell::kStartScreen);
    // Leaving the screen plays the confirming sound, not the Snd_Menu_Select of the arrows and
    // selectors.
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1);
}

TEST(ChallengeSetup, EveryPictureTheScreensDrawExists) {
    for (const char* screen : {challenge::kMatchSetupScreen, challenge::kMatchSetupDemoScreen}) {
        // No experience brings up the locked pictures; the large value brings up those of an open
        // opponent and a high rank.
        for (int xp : {0, 100000}) {
            Harness h("en", shell::kStartScreen);
            h.values().profile.XP_General = xp;
            enter(h, screen);
            // Sixteen steps take the career screen through every opponent. The pictures are
            // checked before the taps, so the first step covers the state on entry.
            for (int step = 0; step < 16; ++step) {
                for (const auto& p : h.canvas().find("picture")) {
                    EXPECT_NE(h.session().assets().picture(p.name), nullptr)
                        << screen << ": " << p.name;
                }
                // The same three taps serve both screens, so the loop need not know which of them
                // it is on.
                h.tap(challenge::kArrowRightAt.x, challenge::kArrowRightAt.y);
                h.tap(challenge::kOpponentChangeAt.x, challenge::kOpponentChangeAt.y);
                h.tap(challenge::kPlayerChangeAt.x, challenge::kPlayerChangeAt.y);
            }
            // Fonts are looked up once for each run, on the last frame drawn.
            for (const auto& t : h.canvas().find("text")) {
                EXPECT_NE(h.session().assets().font(t.font), nullptr) << t.font;
            }
        }
    }
}

}  // namespace
