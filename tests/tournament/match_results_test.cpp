// The tournament match's results and the bracket's ways out: what career counts and saves,
// what quick play leaves alone, and presses that act once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bracket_world.h"
#include "play/match_screens.h"
#include "runtime/ini_store.h"
#include "shell/main_menu.h"
#include "shell/profile.h"
#include "shell/start_menu.h"
#include "support/harness.h"
#include "tournament/bracket_screens.h"
#include "tournament/selection.h"

namespace {

using testing_support::Harness;

// The three counters a result can change, compared as one value so that a press that raises the
// wrong counter fails as well. openWins belongs to the Open at kOpen only.
struct Saved {
    int wins, lost, openWins;
    bool operator==(const Saved&) const = default;
};

// GoogleTest finds this operator through the type's own namespace and prints the counters by name
// when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Saved& s) {
    return os << "wins " << s.wins << ", lost " << s.lost << ", open wins " << s.openWins;
}

// The same number goes into CPU_ADV through openBracket() and indexes Player_T_Wins below. If the
// two differed, a won Open would be counted where Saved does not look.
constexpr int kOpen = 6;

Saved inMemory(Harness& h) {
    const auto& p = h.values().profile;
    return {p.Player_Wins, p.Player_Lost, p.Player_T_Wins[kOpen]};
}

// Loads into fresh values, so the numbers come from the file and not from what the running harness
// still holds in memory.
Saved onDisk(Harness& h) {
    state::GameValues g;
    shell::loadProfile(g, runtime::IniStore(shell::saveFilePath(h.world())));
    return {g.profile.Player_Wins, g.profile.Player_Lost, g.profile.Player_T_Wins[kOpen]};
}

// Asked apart from the counters, since zeros in Saved can also come from a file that was written.
bool saveFileExists(Harness& h) {
    return std::filesystem::exists(shell::saveFilePath(h.world()));
}

// Presses with two fingers at once.
void doubleTap(Harness& h, const char* kind) {
    // The position is read through this pointer before any frame runs. The press may remove the
    // object or change the screen, so the pointer must not be used after the first frame.
    const runtime::Object* o = h.world().find(kind);
    ASSERT_NE(o, nullptr) << kind;
    h.session().input().touchDown(0, {o->x, o->y});
    h.session().input().touchDown(1, {o->x, o->y});
    // Both fingers are down before this single frame, so the two presses reach the button together
    // and not one after the other.
    h.frames(1);
    h.session().input().touchUp(0);
    h.session().input().touchUp(1);
    h.frames(1);
}

// Up to the user's first match, confirmed: on MATCH with the result button shown.
void toFirstResult(Harness& h, state::PlayMode mode, const char* result) {
    // Row 9 is the lower side of the pair 8 and 9, so the rival is "E8" and the winner goes to
    // TAB_RESULT row 9 / 2 = 4.
    bracket_test::openBracket(h, bracket_test::drawnBracket(9), mode, kOpen);
    ASSERT_TRUE(h.tapOn("ButtonTournoi_First_Start"));
    ASSERT_TRUE(bracket_test::stepToUsersMatch(h));
    doubleTap(h, "Confirm_Tournament");
    ASSERT_EQ(h.screen(), play::kTournamentMatchScreen);
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1) << "one confirm press";
    // The result button is created directly instead of playing the match out. The frame after it
    // lets the button take part in the world before it is touched.
    h.world().create(result, 497, 712);
    h.frames(1);
}

TEST(TournamentResults, CareerCountsAndSavesEachResultOnce) {
    struct Case {
        const char* result;
        const char* screen;
        Saved saved;
        const char* row4;  // who enters TAB_RESULT row 4
    };
    // A round 1 win leaves the Open's own counter at 0. After a loss career returns to the main
    // menu, yet the rival still advances into row 4.
    const Case cases[] = {
        {"TOURNOI_Match_Victory", tournament::kBracketScreen, {1, 0, 0}, bracket_test::kUserName},
        {"TOURNOI_Match_Lost", shell::kMainMenuScreen, {0, 1, 0}, "E8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Harness h;
        toFirstResult(h, state::PlayMode::Career, c.result);
        // If the second finger counted too, wins or lost would read 2 here, in memory or in the
        // file.
        doubleTap(h, c.result);
        EXPECT_EQ(h.screen(), c.screen);
        EXPECT_EQ(inMemory(h), c.saved);
        EXPECT_EQ(onDisk(h), c.saved);
        const auto& row = h.values().tournament.TAB_RESULT[4];
        EXPECT_EQ(row.name, c.row4);
        // Row 9 has outfit 1 + 9 % 6 = 4 and row 8 has 1 + 8 % 6 = 3, so a 0 cannot have been
        // copied from either entrant.
        EXPECT_EQ(row.outfit, 0) << "the result buttons leave the colour alone";
        EXPECT_EQ(row.marker, std::string(c.row4) == bracket_test::kUserName ? 6 : 1);
    }
}

TEST(TournamentResults, QuickPlayNeitherCountsNorSaves) {
    struct Case {
        const char* result;
        const char* screen;
    };
    for (const Case& c : {Case{"TOURNOI_Match_Victory", tournament::kBracketScreen},
                          Case{"TOURNOI_Match_Lost", shell::kStartScreen}}) {
        SCOPED_TRACE(c.result);
        Harness h;
        toFirstResult(h, state::PlayMode::QuickPlay, c.result);
        // Checked before the press as well, so that a file found afterwards can only come from the
        // result button.
        ASSERT_FALSE(saveFileExists(h));
        h.tapOn(c.result);
        EXPECT_EQ(h.screen(), c.screen);
        EXPECT_EQ(inMemory(h), (Saved{0, 0, 0}));
        EXPECT_FALSE(saveFileExists(h));
    }
}

// Every round won: the final's win counts once more on the Open's counter, saved at once;
// the back button hides under the trophy.
TEST(TournamentResults, AWonCareerFinalReachesTheSaveFile) {
    for (const state::PlayMode mode : {state::PlayMode::Career, state::PlayMode::QuickPlay}) {
        const bool career = mode == state::PlayMode::Career;
        SCOPED_TRACE(career ? "career" : "quick play");
        Harness h;
        bracket_test::openBracket(h, bracket_test::drawnBracket(9), mode, kOpen);
        ASSERT_TRUE(h.tapOn("ButtonTournoi_First_Start"));
        // Thirty-two entrants need five rounds: 32, 16, 8, 4, 2, then the winner. Each round has
        // its own confirm button, and stepToUsersMatch() first steps through the matches shown
        // before the user's.
        for (int round = 1; round <= 5; ++round) {
            ASSERT_TRUE(bracket_test::stepToUsersMatch(h));
            ASSERT_TRUE(bracket_test::playMatch(h, true));
        }
        EXPECT_EQ(h.screen(), tournament::kBracketScreen);
        EXPECT_FALSE(h.world().exists("Return_Tournament"));
        // activeStepper() answers "several" when more than one button exists, so "" means that
        // none is left.
        EXPECT_EQ(bracket_test::activeStepper(h), "");
        // The final counts twice in career, as the fifth match win and as one win of the Open.
        const Saved expected = career ? Saved{5, 0, 1} : Saved{0, 0, 0};
        EXPECT_EQ(inMemory(h), expected);
        if (career) {
            EXPECT_EQ(onDisk(h), expected);
        } else {
            EXPECT_FALSE(saveFileExists(h));
        }
    }
}

// The ways out count nothing: TOURNOI_Init's back button fits the mode, and the bracket's
// saves in career only.
TEST(TournamentResults, TheBackButtonsFitTheMode) {
    struct Case {
        state::PlayMode mode;
        bool onBracket;  // TOURNOI after a won match, else TOURNOI_Init
        const char* button;
        const char* screen;
        bool saves;
    };
    const Case cases[] = {
        {state::PlayMode::Career, false, "Return", shell::kMainMenuScreen, false},
        {state::PlayMode::QuickPlay, false, "Return_Training_Demo", shell::kStartScreen, false},
        {state::PlayMode::Career, true, "Return_Tournament", shell::kMainMenuScreen, true},
        {state::PlayMode::QuickPlay, true, "Return_Tournament", tournament::kSelectionDemo2Screen,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.onBracket ? " on TOURNOI" : " on TOURNOI_Init"));
        Harness h;
        bracket_test::openBracket(h, bracket_test::drawnBracket(9), c.mode, kOpen);
        if (c.onBracket) {
            ASSERT_TRUE(h.tapOn("ButtonTournoi_First_Start"));
            ASSERT_TRUE(bracket_test::stepToUsersMatch(h));
            ASSERT_TRUE(bracket_test::playMatch(h, true));
            // In career the won match has already saved. Without removing that file, the last
            // check would pass even if the back button saved nothing. In quick play there is no
            // file, and remove() then just returns false.
            std::filesystem::remove(shell::saveFilePath(h.world()));
        }
        // Taken after the won match, so career on the bracket compares against one win and not
        // against zeros.
        const Saved before = inMemory(h);
        // The existence check is what ties the button to the mode: TOURNOI_Init must offer the one
        // named for this case.
        ASSERT_TRUE(h.world().exists(c.button));
        h.tapOn(c.button);
        EXPECT_EQ(h.screen(), c.screen);
        EXPECT_EQ(inMemory(h), before);
        EXPECT_EQ(saveFileExists(h), c.saves);
    }
}

}  // namespace
