// Tournaments through the real screens: the scripted user presses the bracket's buttons and
// plays the user's matches, from the start screen or from a saved career to the way out.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "challenge/setup_screens.h"
#include "game/autopilot_bracket.h"
#include "play/match_screens.h"
#include "rally/shuttle/shuttle.h"
#include "shell/career_home.h"
#include "shell/main_menu.h"
#include "shell/profile.h"
#include "shell/start_menu.h"
#include "support/harness.h"
#include "tournament/bracket_run.h"
#include "tournament/bracket_screens.h"
#include "tournament/bracket_world.h"
#include "tournament/selection.h"
#include "tournament/trophy_button.h"

namespace {

using testing_support::Harness;

// Five games to 5 and the bracket between them take far less than this.
constexpr int kTournamentFrames = 60 * 60 * 60;
constexpr int kOpen = 4;

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool decided(const state::Result_Entry& r) {
    return !r.name.empty();
}

// Where a decided row's winner must come from: a round-1 pair of TT, or the two rows of
// TAB_RESULT that fed it.
std::set<std::string> pairOf(const state::Tournament& t, int row) {
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    if (row < tournament::kFirstLaterRow)
        return {t.TT[at(2 * row)].name, t.TT[at(2 * row + 1)].name};
    const int k = 2 * (row - tournament::kFirstLaterRow);
    return {t.TAB_RESULT[at(k)].name, t.TAB_RESULT[at(k + 1)].name};
}

// What any run leaves, however it ended: cursors inside their tables, TAB_RESULT decided row
// after row from the top, each winner one of its pair. Returns the decided rows.
int checkBracket(const state::Tournament& t) {
    EXPECT_GE(t.n, 0);
    EXPECT_LE(t.n, state::kBracketEntries);
    EXPECT_EQ(t.n % 2, 0);
    EXPECT_GE(t.j, 0);
    EXPECT_LT(t.j, state::kBracketResults);
    EXPECT_GE(t.k, 0);
    EXPECT_GE(t.m, tournament::kFirstLaterRow);
    EXPECT_LE(t.m, tournament::kChampionRow);
    EXPECT_LT(t.k + 1, t.m);
    int rows = 0;
    while (rows < state::kBracketResults && decided(t.TAB_RESULT[static_cast<std::size_t>(rows)])) {
        ++rows;
    }
    for (int i = 0; i < state::kBracketResults; ++i) {
        const auto& r = t.TAB_RESULT[static_cast<std::size_t>(i)];
        if (i >= rows) {
            EXPECT_FALSE(decided(r)) << "row " << i << " decided after undecided row " << rows;
            continue;
        }
        EXPECT_TRUE(pairOf(t, i).contains(r.name)) << "row " << i << ": " << r.name;
    }
    return rows;
}

bool userIn(const state::Result_Entry& r) {
    return tournament::isUser(r.marker);
}

// The quick tournament from the start screen: the first Open, games to 5, the given preset
// player.
void enterQuickTournament(Harness& h, int preset = 0) {
    h.frames(1);
    h.tap(300, 700);  // "Tournament"
    ASSERT_EQ(h.screen(), tournament::kSelectionDemo2Screen);
    for (int i = 0; i < preset; ++i) ASSERT_TRUE(h.tapOn("MATCH_Select_Player"));
    ASSERT_TRUE(h.tapOn("PLAY_Tournoi_Demo"));
    ASSERT_EQ(h.screen(), tournament::kBracketStartScreen);
    EXPECT_EQ(h.values().match.PointsMAX, 5);
}

// Real games to 5 against the quick Opens' skill 75: the rookie soon goes out, the pro may
// go all the way. The seeds are picked so that each way out is taken.
TEST(TournamentFlow, TheScriptedUserPlaysAQuickTournamentUntilOutOrChampion) {
    struct Case {
        std::uint64_t seed;
        int preset;
        int matches;  // the user's matches played; 5 and all won: champion
        bool champion;
    };
    const Case cases[] = {
        {2, 0, 1, false},  // out in round 1
        {6, 2, 4, false},  // out in the semi-final
        {1, 2, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", preset " << c.preset);
        Harness h("en", shell::kStartScreen, c.seed, /*autopilot=*/true);
        h.skipDrawing();
        enterQuickTournament(h, c.preset);

        int matches = 0;
        bool onMatch = false;
        int trophyShown = -1;
        int left = -1;
        std::set<int> userShuttles;
        for (int f = 0; f < kTournamentFrames && left < 0; ++f) {
            h.frames(1);
            const std::string& screen = h.screen();
            if (screen != tournament::kBracketStartScreen && screen != tournament::kBracketScreen &&
                screen != play::kTournamentMatchScreen)
                left = f;
            if (screen == play::kTournamentMatchScreen && !onMatch) ++matches;
            onMatch = screen == play::kTournamentMatchScreen;
            if (trophyShown < 0 && h.world().exists("TOURNOI_Vict")) trophyShown = f;
            for (const runtime::Object* o : h.world().all(rally::VOR::kKind)) {
                userShuttles.insert(o->id());
            }
        }
        ASSERT_GE(left, 0) << "the tournament never ended";
        const auto& t = h.values().tournament;
        const int rows = checkBracket(t);
        EXPECT_EQ(matches, c.matches);
        EXPECT_GE(static_cast<int>(userShuttles.size()), 5 * matches)
            << "the scripted user hardly played";
        ASSERT_EQ(rows == state::kBracketResults, c.champion) << rows << " rows decided";
        if (c.champion) {
            EXPECT_TRUE(userIn(t.TAB_RESULT[tournament::kChampionRow]));
            EXPECT_EQ(h.screen(), challenge::kMatchSetupDemoScreen);
            // One press on the trophy: a second would have restarted its wait.
            ASSERT_GE(trophyShown, 0);
            EXPECT_LE(left - trophyShown, tournament::kTrophyWait + game::BracketPilot::kPause + 2);
        } else {
            // Out: the last decided row is the match the user lost, and no row after it.
            EXPECT_FALSE(userIn(t.TAB_RESULT[static_cast<std::size_t>(rows - 1)]));
            EXPECT_EQ(rows - 1, t.j);
            EXPECT_LT(trophyShown, 0);
            EXPECT_EQ(h.screen(), shell::kStartScreen);
        }
        EXPECT_FALSE(std::filesystem::exists(h.saveFolder() + "/savefile.ini"));
    }
}

// A saved career that has opened every Open.
void saveCareer(Harness& h) {
    state::GameValues saved;
    saved.profile.Player_Name = "ACE";
    saved.profile.Pays_Abv = "FRA";
    saved.profile.XP_General = 7400;
    saved.profile.XP.Clear = saved.profile.XP.Drop = saved.profile.XP.Drive =
        saved.profile.XP.Serve = saved.profile.XP.Speed = saved.profile.XP.Stamina = 100;
    saved.profile.Player_Wins = 3;
    saved.profile.Player_T_Wins[kOpen] = 0;
    ASSERT_TRUE(shell::saveProfile(saved, h.saveFolder() + "/savefile.ini"));
}

// Continue, the main menu's Tournament, Open kOpen and PLAY.
void enterCareerTournament(Harness& h) {
    saveCareer(h);
    h.frames(1);
    h.tap(175, 850);  // "Career"
    ASSERT_EQ(h.screen(), shell::kCareerHomeScreen);
    h.tap(175, 810);  // "Continue"
    ASSERT_EQ(h.screen(), shell::kMainMenuScreen);
    ASSERT_TRUE(h.tapOn("MENU_Princip_Tour"));
    ASSERT_EQ(h.screen(), tournament::kSelectionScreen);
    for (int i = 0; i < kOpen; ++i) ASSERT_TRUE(h.tapOn("TOURNOI_Select_Open"));
    ASSERT_TRUE(h.tapOn("PLAY_Tournoi"));
    ASSERT_EQ(h.screen(), tournament::kBracketStartScreen);
}

// Ends the user's game at once, won, as though the user had scored its last point.
void settleWon(Harness& h) {
    auto& match = h.values().match;
    if (h.screen() == play::kTournamentMatchScreen && match.victory == state::Victory::Running) {
        match.scorej = match.PointsMAX;
    }
}

TEST(TournamentFlow, ACareerOpenWonToTheTrophyIsInTheSaveFileOnTheMainMenu) {
    Harness h("en", shell::kStartScreen, 7, /*autopilot=*/true);
    h.skipDrawing();
    enterCareerTournament(h);

    int matches = 0;
    bool onMatch = false;
    bool trophy = false;
    for (int f = 0; f < kTournamentFrames && h.screen() != shell::kMainMenuScreen; ++f) {
        settleWon(h);
        h.frames(1);
        if (h.screen() == play::kTournamentMatchScreen && !onMatch) {
            ++matches;
            EXPECT_EQ(h.values().match.PointsMAX, 21);
        }
        onMatch = h.screen() == play::kTournamentMatchScreen;
        trophy = trophy || h.world().exists("TOURNOI_Vict");
    }
    ASSERT_EQ(h.screen(), shell::kMainMenuScreen);
    EXPECT_EQ(matches, 5);
    EXPECT_TRUE(trophy);
    EXPECT_EQ(checkBracket(h.values().tournament), state::kBracketResults);
    EXPECT_TRUE(userIn(h.values().tournament.TAB_RESULT[tournament::kChampionRow]));

    // Five matches and the won final's extra win; the Open's counter, flag and reward.
    const auto& p = h.values().profile;
    EXPECT_EQ(p.Player_Wins, 3 + 5 + 1);
    EXPECT_EQ(p.Player_T_Wins[kOpen], 1);
    EXPECT_EQ(p.TAB_LOCK[state::Lock_Row_Tournament][kOpen], 1);
    EXPECT_EQ(p.XP_General, 7400 + 250);
    EXPECT_EQ(p.XP.Clear, 108);
    EXPECT_EQ(p.XP.Stamina, 108);

    // Closing the game here loses nothing.
    state::GameValues reloaded;
    ASSERT_TRUE(shell::loadProfileText(reloaded, fileText(h.saveFolder() + "/savefile.ini")));
    EXPECT_EQ(shell::renderProfile(reloaded), shell::renderProfile(h.values()));
}

// Up to the bracket after the user's first match, won, pressed by hand.
void winFirstMatch(Harness& h) {
    ASSERT_TRUE(h.tapOn("ButtonTournoi_First_Start"));
    ASSERT_TRUE(bracket_test::stepToUsersMatch(h));
    ASSERT_TRUE(h.tapOn(bracket_test::activeConfirm(h)));
    ASSERT_EQ(h.screen(), play::kTournamentMatchScreen);
    for (int f = 0; f < 600 && !h.world().exists("TOURNOI_Match_Victory"); ++f) {
        settleWon(h);
        h.frames(1);
    }
    ASSERT_TRUE(h.tapOn("TOURNOI_Match_Victory"));
    ASSERT_EQ(h.screen(), tournament::kBracketScreen);
}

TEST(TournamentFlow, TheBackButtonsLeadOutOfTheBracketAndSaveOnlyInCareer) {
    struct Case {
        bool career;
        bool afterAMatch;
        const char* button;
        const char* screen;
        int savedWins;  // in the save file afterwards; -1 for no save file
    };
    const Case cases[] = {
        {false, false, "Return_Training_Demo", shell::kStartScreen, -1},
        {false, true, "Return_Tournament", tournament::kSelectionDemo2Screen, -1},
        {true, false, "Return", shell::kMainMenuScreen, 0},
        {true, true, "Return_Tournament", shell::kMainMenuScreen, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.afterAMatch ? " after a match" : " at the start"));
        Harness h;
        h.skipDrawing();
        if (c.career) {
            enterCareerTournament(h);
        } else {
            enterQuickTournament(h);
        }
        const std::string save = h.saveFolder() + "/savefile.ini";
        const std::string before = fileText(save);
        if (c.afterAMatch) winFirstMatch(h);
        ASSERT_TRUE(h.tapOn(c.button));
        EXPECT_EQ(h.screen(), c.screen);
        if (c.savedWins < 0) {
            EXPECT_FALSE(std::filesystem::exists(save));
            continue;
        }
        state::GameValues saved;
        ASSERT_TRUE(shell::loadProfileText(saved, fileText(save)));
        EXPECT_EQ(saved.profile.Player_Wins, 3 + c.savedWins);
        if (c.savedWins == 0) {
            EXPECT_EQ(fileText(save), before) << "leaving saved nothing";
        }
    }
}

}  // namespace
