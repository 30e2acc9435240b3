/*
 * Checks what a tap on PLAY hands from the two setup screens to the match: the opponent, the
 * player's identity and outfit, and the game's length. The tests skip the menus: they put values
 * into the game state, enter a setup screen, tap its selectors and PLAY, then read the state back.
 * Career play is decided by the experience total against the opponent's threshold, quick play by
 * whether the choice is one of the presets. Starting values are often chosen to differ from the
 * expected ones, so that an unchanged field shows.
 */
#include "challenge/handoff.h"

#include <gtest/gtest.h>

#include "challenge/opponents.h"
#include "challenge/setup_screens.h"
#include "play/match_screens.h"
#include "shell/start_menu.h"
#include "support/harness.h"

using state::code;

namespace {

using testing_support::Harness;

// Runs one frame after the change of screen, before a test taps or reads anything.
void enter(Harness& h, const char* screen) {
    h.world().enter(screen);
    h.frames(1);
}

// Expects the selection to start at 0, since c taps reach opponent c only from there. A failed
// ASSERT leaves this helper alone; the calling test goes on.
void stepOpponentTo(Harness& h, int c) {
    for (int i = 0; i < c; ++i) h.tap(challenge::kArrowRightAt.x, challenge::kArrowRightAt.y);
    ASSERT_EQ(h.values().shell.CPU_ADV, c);
}

// The same spot serves the career screen and the quick-play screen.
void play(Harness& h) {
    h.tap(challenge::kPlayAt.x, challenge::kPlayAt.y);
}

// The opponent's row reaches the match; its Serve skill never does.
void expectOpponent(const state::GameValues& g, const state::CPU_Entry& row) {
    EXPECT_EQ(g.opponentSetup.Pays_ADV, row.name);
    EXPECT_EQ(g.opponentSetup.Pays_ADV_Abv, row.code);
    EXPECT_EQ(g.opponentSetup.Pays_ADV_Flag, row.flag);
    EXPECT_EQ(g.opponentSetup.ADV_Color, row.outfit);
    EXPECT_EQ(g.opponentSetup.niveau_ADV, row.level);
    // The skills run Clear, Drop, Drive, Serve, Speed, Stamina, so the indices below jump from 2
    // to 4 past Serve.
    EXPECT_EQ(g.opponentSetup.Clear_ADV, row.skills[0]);
    EXPECT_EQ(g.opponentSetup.A_Drop, row.skills[1]);
    EXPECT_EQ(g.opponentSetup.A_Drive, row.skills[2]);
    EXPECT_EQ(g.opponentSetup.vitesse_ADV, row.skills[4]);
    EXPECT_EQ(g.opponentSetup.A_Stamina, row.skills[5]);
    EXPECT_EQ(g.opponentSetup.A_Serve, 0);
}

// At the threshold the match opens; one point below the press only sounds.
TEST(ChallengeCareerPlay, OpensTheMatchExactlyAtTheOpponentsThreshold) {
    for (int c : {0, 7, 15}) {
        const int threshold = challenge::CPU_Unlock_XP[static_cast<std::size_t>(c)];
        // One total on each side of the limit: the threshold itself must pass, which tells "at
        // least" from "more than".
        for (int xp : {threshold - 1, threshold}) {
            SCOPED_TRACE("opponent " + std::to_string(c) + ", XP " + std::to_string(xp));
            // A new harness for each total, so the selection and the sound count start afresh.
            Harness h("en", shell::kStartScreen);
            auto& g = h.values();
            g.shell.DEMO = state::PlayMode::Career;
            g.profile.XP_General = xp;
            g.profile.Player_Name = "ANA";
            g.shell.username = "";
            // Any value but 0 would do: it makes the reset checked below visible, which is
            // expected whether or not the match opens.
            g.match.Open_Floor = 5;
            enter(h, challenge::kMatchSetupScreen);
            stepOpponentTo(h, c);
            // A copy taken after entry and before the press, so the match is compared with the row
            // as the setup screen had it.
            const state::CPU_Entry row = g.challenge.TAB_CPU[static_cast<std::size_t>(c)];
            play(h);
            EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1);
            EXPECT_EQ(g.match.Open_Floor, 0);
            if (xp < threshold) {
                EXPECT_EQ(h.screen(), challenge::kMatchSetupScreen);
                EXPECT_EQ(g.shell.username, "");
                EXPECT_EQ(g.profile.JO_Color, 0);
                EXPECT_EQ(g.opponentSetup.ADV_Color, 0);
            } else {
                EXPECT_EQ(h.screen(), play::kSingleMatchScreen);
                expectOpponent(g, row);
                EXPECT_EQ(g.shell.username, "ANA");
                // The career player's outfit becomes 2 only when the match opens; after a refused
                // press it is still 0.
                EXPECT_EQ(g.profile.JO_Color, 2);
                EXPECT_EQ(code(g.shell.DEMO), 0);
                EXPECT_EQ(g.match.PointsMAX, 21);
            }
        }
    }
}

// The thresholds decide, not the row: a row opened by an earlier, larger total still
// stays shut when the total has since fallen.
TEST(ChallengeCareerPlay, TheThresholdNotTheRowDecides) {
    Harness h("en", shell::kStartScreen);
    auto& g = h.values();
    g.profile.XP_General = 5000;
    enter(h, challenge::kMatchSetupScreen);
    // Lowered only after entry. Set earlier, it would shut the row as well, and the test could not
    // tell which of the two stopped the match.
    g.profile.XP_General = 100;
    play(h);
    EXPECT_EQ(h.screen(), challenge::kMatchSetupScreen);
}

TEST(ChallengeQuickPlay, HandsOverThePresetTheOpponentAndTheLength) {
    struct Case {
        int points;  // selector presses
        int preset;
        int opponent;
        int expectedPoints;
    };
    // No, one and two presses on the points selector give 5, 11 and 21. The last two cases pair
    // different preset and opponent numbers, so mixing up the two selectors would show.
    for (const Case& c : {Case{0, 0, 0, 5}, Case{1, 1, 2, 11}, Case{2, 2, 1, 21}}) {
        SCOPED_TRACE(c.expectedPoints);
        Harness h("en", shell::kStartScreen);
        auto& g = h.values();
        // Career values go in first, to see which ones quick play replaces: the mode must change,
        // while the name, the general experience and the flag must stay.
        g.shell.DEMO = state::PlayMode::Career;
        g.profile.XP_General = 777;
        g.profile.Player_Name = "CAREER";
        g.profile.TAB_LOCK[4][0] = 1;
        enter(h, challenge::kMatchSetupDemoScreen);
        for (int i = 0; i < c.points; ++i)
            h.tap(challenge::kPointsChangeAt.x, challenge::kPointsChangeAt.y);
        for (int i = 0; i < c.preset; ++i)
            h.tap(challenge::kPlayerChangeAt.x, challenge::kPlayerChangeAt.y);
        for (int i = 0; i < c.opponent; ++i) {
            h.tap(challenge::kOpponentChangeAt.x, challenge::kOpponentChangeAt.y);
        }
        // Both rows are copied before the press. The selectors start at 0, so the number of taps
        // is also the index into each table.
        const state::CPU_Entry opponent = g.challenge.TAB_CPU[static_cast<std::size_t>(c.opponent)];
        const state::CPU_Entry preset = g.challenge.TAB_PLAYER[static_cast<std::size_t>(c.preset)];
        play(h);
        EXPECT_EQ(h.screen(), play::kSingleMatchScreen);
        EXPECT_EQ(g.match.PointsMAX, c.expectedPoints);
        EXPECT_EQ(code(g.shell.DEMO), 1);
        EXPECT_EQ(g.match.Open_Floor, 0);
        expectOpponent(g, opponent);
        // The match shows the preset's name, not the career's Player_Name.
        EXPECT_EQ(g.shell.username, preset.name);
        EXPECT_EQ(g.profile.Pays_Abv, preset.code);
        EXPECT_EQ(g.profile.Pays_Player, preset.flag);
        EXPECT_EQ(g.profile.JO_Color, preset.outfit);
        // The six skills in the profile take the preset's values in the row's order. Serve is
        // included here, unlike on the opponent's side.
        EXPECT_EQ(challenge::Skills({g.profile.XP.Clear, g.profile.XP.Drop, g.profile.XP.Drive,
                                     g.profile.XP.Serve, g.profile.XP.Speed, g.profile.XP.Stamina}),
                  preset.skills);
        // Quick play leaves the career's own values alone.
        EXPECT_EQ(g.profile.XP_General, 777);
        EXPECT_EQ(g.profile.Player_Name, "CAREER");
        EXPECT_EQ(g.profile.TAB_LOCK[4][0], 1);
    }
}

TEST(ChallengeQuickPlay, RowZeroPlaysAtLevelTwoWithSpeedOneHundred) {
    Harness h("en", shell::kStartScreen);
    enter(h, challenge::kMatchSetupDemoScreen);
    play(h);
    const auto& g = h.values();
    // Row 0 of the quick-play table carries the name of kOpponents[1], so a quick-play row number
    // is not an index into kOpponents.
    EXPECT_EQ(g.opponentSetup.Pays_ADV, challenge::kOpponents[1].name);
    EXPECT_EQ(g.opponentSetup.niveau_ADV, 2);
    EXPECT_EQ(g.opponentSetup.vitesse_ADV, 100);
    EXPECT_EQ(g.opponentSetup.Clear_ADV, 40);
    EXPECT_EQ(g.opponentSetup.A_Stamina, 60);
}

TEST(ChallengeQuickPlay, AChoiceOutsideThePresetsOnlySetsTheLength) {
    Harness h("en", shell::kStartScreen);
    enter(h, challenge::kMatchSetupDemoScreen);
    auto& g = h.values();
    // Written directly, one past the highest choice the other quick-play test taps to.
    g.shell.CPU_ADV = 3;
    // A marker: if it survives the press, no opponent was handed over.
    g.opponentSetup.Pays_ADV = "BEFORE";
    play(h);
    EXPECT_EQ(h.screen(), challenge::kMatchSetupDemoScreen);
    // The length is set even though the match does not open: 5, as the points selector was not
    // touched.
    EXPECT_EQ(g.match.PointsMAX, 5);
    EXPECT_EQ(g.opponentSetup.Pays_ADV, "BEFORE");
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1);
}

}  // namespace
