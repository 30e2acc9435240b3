/*
 * Drives a career challenge match by taps, from the start screen through the career home and main
 * menu to the setup screen, the match and back, then compares the profile in memory and in the
 * save file. Both tests write a save file first, because the career they play comes from it. One
 * test sets the score by hand to end the game quickly; the other lets the scripted user win real
 * rallies. A first win must pay experience and set the opponent's flag, and a later win must add
 * only to the win count.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "challenge/career_fixture.h"
#include "challenge/setup_screens.h"
#include "play/match_screens.h"
#include "runtime/ini_store.h"
#include "shell/career_home.h"
#include "shell/main_menu.h"
#include "shell/profile.h"
#include "shell/start_menu.h"
#include "support/harness.h"

using state::code;

namespace {

using testing_support::Harness;

using challenge_testing::kCareerOnStart;
using challenge_testing::kContinue;
using challenge_testing::kMatchOnMenu;
using challenge_testing::kResultButton;

// None of opponent 0's flags set; opponent 9 won before.
const std::string kFixture = challenge_testing::careerFixture(0, "TAB_LOCK[4, 9] = 1\n");

void tap(Harness& h, runtime::Vec2 at) {
    h.tap(at.x, at.y);
}

TEST(ChallengeCareerFlow, WinAgainstTheFirstOpponentPaysOnceAndBackSaves) {
    Harness h("en", shell::kStartScreen);
    // The temporary stream closes at the end of this statement, so the whole save is on disk
    // before the first frame runs.
    std::ofstream(shell::saveFilePath(h.world()), std::ios::binary) << kFixture;
    h.frames(1);
    tap(h, kCareerOnStart);
    ASSERT_EQ(h.screen(), shell::kCareerHomeScreen);
    tap(h, kContinue);
    ASSERT_EQ(h.screen(), shell::kMainMenuScreen);
    tap(h, kMatchOnMenu);
    ASSERT_EQ(h.screen(), challenge::kMatchSetupScreen);

    auto& g = h.values();
    EXPECT_EQ(code(g.shell.DEMO), 0);
    // An empty lock1 means the row is open. With 240 experience the next opponent is still 30
    // short of its 270, exactly what the first win pays.
    EXPECT_EQ(g.challenge.TAB_CPU[0].lock1, "");
    EXPECT_EQ(g.challenge.TAB_CPU[1].lock2, "NEEDS 270 EXP");

    tap(h, challenge::kPlayAt);
    ASSERT_EQ(h.screen(), play::kSingleMatchScreen);
    EXPECT_EQ(g.shell.username, "NOVA");
    EXPECT_EQ(g.match.PointsMAX, 21);
    EXPECT_EQ(g.opponentSetup.Pays_ADV, g.challenge.TAB_CPU[0].name);

    // Play to the end by the score: the game ends on the next frame.
    h.frames(300);
    // 21 is the PointsMAX checked above, and 19 leaves the two-point lead a game needs.
    g.match.scorej = 21;
    g.match.scoreadv = 19;
    // The limit of 100 frames keeps the test from hanging when no button comes; the assertion
    // after the loop tells the two endings apart.
    for (int i = 0; i < 100 && !h.world().exists("MATCH_Return_MenuMatch_Vict"); ++i) {
        h.frames(1);
    }
    ASSERT_TRUE(h.world().exists("MATCH_Return_MenuMatch_Vict"));
    EXPECT_EQ(code(g.match.victory), 2);
    // Two taps before the frames that lead back to setup must still count one win: 2 becomes 3,
    // not 4.
    tap(h, kResultButton);
    tap(h, kResultButton);
    h.frames(45);
    ASSERT_EQ(h.screen(), challenge::kMatchSetupScreen);

    EXPECT_EQ(g.profile.Player_Wins, 3);
    EXPECT_EQ(g.profile.Player_Lost, 5);
    // The first win adds 8 to a skill and 30 to the general total: Clear 298 + 8 = 306, Drop 10 +
    // 8 = 18, Stamina 50 + 8 = 58, general 240 + 30 = 270.
    EXPECT_EQ(g.profile.XP.Clear, 306);
    EXPECT_EQ(g.profile.XP.Drop, 18);
    EXPECT_EQ(g.profile.XP.Stamina, 58);
    EXPECT_EQ(g.profile.XP_General, 270);
    EXPECT_EQ(g.profile.TAB_LOCK[state::Lock_Row_Challenge][0], 1);
    // This flag came from the save file and must survive the setting of flag 0 in the same row.
    EXPECT_EQ(g.profile.TAB_LOCK[state::Lock_Row_Challenge][9], 1);
    // The reward's experience opens the next opponent at once.
    EXPECT_EQ(g.challenge.TAB_CPU[1].lock1, "");

    tap(h, challenge::kBackAt);
    ASSERT_EQ(h.screen(), shell::kMainMenuScreen);
    // Loading into fresh values shows what the file holds, apart from what the running game still
    // has in memory.
    state::GameValues saved;
    shell::loadProfile(saved, runtime::IniStore(shell::saveFilePath(h.world())));
    EXPECT_EQ(saved.profile.Player_Name, "NOVA");
    EXPECT_EQ(saved.profile.Player_Wins, 3);
    EXPECT_EQ(saved.profile.Player_Lost, 5);
    EXPECT_EQ(saved.profile.XP.Clear, 306);
    EXPECT_EQ(saved.profile.XP_General, 270);
    EXPECT_EQ(saved.profile.TAB_LOCK[state::Lock_Row_Challenge][0], 1);
    // The outfit the setup screen cleared on entry.
    EXPECT_EQ(saved.profile.JO_Color, 0);

    // A second win against the same opponent pays nothing more.
    tap(h, kMatchOnMenu);
    tap(h, challenge::kPlayAt);
    ASSERT_EQ(h.screen(), play::kSingleMatchScreen);
    // The flag of opponent 0 is now 1, so this win raises Wins from 3 to 4 while both experience
    // values stay as they were.
    g.match.scorej = 21;
    for (int i = 0; i < 100 && !h.world().exists("MATCH_Return_MenuMatch_Vict"); ++i) {
        h.frames(1);
    }
    tap(h, kResultButton);
    h.frames(45);
    EXPECT_EQ(h.screen(), challenge::kMatchSetupScreen);
    EXPECT_EQ(g.profile.Player_Wins, 4);
    EXPECT_EQ(g.profile.XP_General, 270);
    EXPECT_EQ(g.profile.XP.Clear, 306);
}

// A fixed seed, since the test needs the scripted user to win this particular game.
constexpr std::uint64_t kSeed = 3;

// A well-trained career player, so the scripted user's honest play wins.
constexpr const char* kStrongFixture = R"([player]
Name = "NOVA"
Drapeau = 17
Abv = "FRA"
XP_Clear = 300
XP_Drop = 300
XP_Drive = 300
XP_Serve = 300
XP_Speed = 300
XP_Stamina = 300
XP_General = 240
Couleur = 1
Wins = 2
Lost = 5
)";

// The same road with real rallies: the scripted user plays the whole game at the keys.
TEST(ChallengeCareerFlow, ARealGameWonAgainstTheFirstOpponentCountsAndPaysOnce) {
    // The last argument turns the scripted user on. The save has no [locked] section, so the
    // first-win reward is still due.
    Harness h("en", shell::kStartScreen, kSeed, true);
    std::ofstream(shell::saveFilePath(h.world()), std::ios::binary) << kStrongFixture;
    h.frames(1);
    tap(h, kCareerOnStart);
    tap(h, kContinue);
    tap(h, kMatchOnMenu);
    ASSERT_EQ(h.screen(), challenge::kMatchSetupScreen);
    tap(h, challenge::kPlayAt);
    ASSERT_EQ(h.screen(), play::kSingleMatchScreen);

    auto& g = h.values();
    int rallies = 0;
    int lastTotal = 0;
    // Twenty minutes at 60 frames a second: 72,000 frames.
    constexpr int kTwentyMinutes = 20 * 60 * 60;
    // Either result button ends the loop, so a lost game fails at once with its rally count
    // instead of running out the time.
    for (int i = 0; i < kTwentyMinutes && !h.world().exists("MATCH_Return_MenuMatch_Vict") &&
                    !h.world().exists("MATCH_Return_MenuMatch_Lost");
         ++i) {
        h.frames(1);
        const int total = g.match.scorej + g.match.scoreadv;
        // A point changes the sum of the two scores, whoever wins it, so a change from one frame
        // to the next marks one finished rally.
        if (total != lastTotal) ++rallies;
        lastTotal = total;
    }
    ASSERT_TRUE(h.world().exists("MATCH_Return_MenuMatch_Vict"))
        << "lost after " << rallies << " rallies, victory " << g.match.victory;
    // The winner needs 21 points at one point a rally, so even 21-0 takes 21 rallies.
    EXPECT_GE(rallies, 21);
    tap(h, kResultButton);
    h.frames(45);
    ASSERT_EQ(h.screen(), challenge::kMatchSetupScreen);
    EXPECT_EQ(g.profile.Player_Wins, 3);
    EXPECT_EQ(g.profile.XP_General, 270);
    EXPECT_EQ(g.profile.TAB_LOCK[state::Lock_Row_Challenge][0], 1);

    tap(h, challenge::kBackAt);
    state::GameValues saved;
    shell::loadProfile(saved, runtime::IniStore(shell::saveFilePath(h.world())));
    EXPECT_EQ(saved.profile.Player_Wins, 3);
    EXPECT_EQ(saved.profile.TAB_LOCK[state::Lock_Row_Challenge][0], 1);
}

}  // namespace
