// What the single match's results leave in the save file: a career result is on disk as soon
// as its screen changes; quick play never touches the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "challenge/career_fixture.h"
#include "challenge/setup_screens.h"
#include "play/match_screens.h"
#include "runtime/file_text.h"
#include "runtime/ini_store.h"
#include "shell/main_menu.h"
#include "shell/profile.h"
#include "shell/start_menu.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Where a person touches.
constexpr runtime::Vec2 kMatchOnStart{175, 520};
constexpr runtime::Vec2 kReturnHome{175, 1100};
constexpr runtime::Vec2 kQuit{124, 52};

using challenge_testing::kCareerOnStart;
using challenge_testing::kContinue;
using challenge_testing::kMatchOnMenu;
using challenge_testing::kResultButton;

std::string fixture(int flag) {
    return challenge_testing::careerFixture(flag);
}

void tap(Harness& h, runtime::Vec2 at) {
    h.tap(at.x, at.y);
}

void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::optional<std::string> onDisk(Harness& h) {
    return runtime::readFileText(shell::saveFilePath(h.world()));
}

struct Saved {
    int wins, lost, clear, general, flag;
    bool operator==(const Saved&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Saved& s) {
    return os << "wins " << s.wins << ", lost " << s.lost << ", clear " << s.clear << ", general "
              << s.general << ", flag " << s.flag;
}

Saved savedIn(Harness& h) {
    state::GameValues g;
    shell::loadProfile(g, runtime::IniStore(shell::saveFilePath(h.world())));
    return {g.profile.Player_Wins, g.profile.Player_Lost, g.profile.XP.Clear, g.profile.XP_General,
            g.profile.TAB_LOCK[state::Lock_Row_Challenge][0]};
}

enum class Ending { Win, Loss, Quit, QuitDuringTheWinsWait };

const char* buttonFor(bool userWins) {
    return userWins ? "MATCH_Return_MenuMatch_Vict" : "MATCH_Return_MenuMatch_Lost";
}

// Ends the game by its score and waits for its result button.
void endGame(Harness& h, bool userWins) {
    auto& g = h.values();
    (userWins ? g.match.scorej : g.match.scoreadv) = g.match.PointsMAX;
    for (int i = 0; i < 200 && !h.world().exists(buttonFor(userWins)); ++i) h.frames(1);
    ASSERT_TRUE(h.world().exists(buttonFor(userWins)));
}

// Plays the ending up to the frame before the one that settles it.
void playUpToTheLastFrame(Harness& h, Ending ending) {
    h.frames(300);  // into the first rally
    if (ending == Ending::Quit) return;
    endGame(h, ending != Ending::Loss);
    // Two presses: only the last one's wait counts.
    tap(h, kResultButton);
    h.frames(10);
    tap(h, kResultButton);
    if (ending == Ending::QuitDuringTheWinsWait) {
        h.frames(20);
        return;
    }
    h.frames(38);
}

// The settling frame: the result button's wait ends, or the quit button goes down.
void playTheLastFrame(Harness& h, Ending ending) {
    const bool quits = ending == Ending::Quit || ending == Ending::QuitDuringTheWinsWait;
    if (quits) h.session().input().touchDown(1, kQuit);
    h.frames(1);
    if (quits) h.session().input().touchUp(1);
}

TEST(ChallengeResultSaves, ACareerResultIsOnDiskWhenItsScreenChanges) {
    struct Case {
        const char* name;
        int flag;
        Ending ending;
        const char* screen;
        Saved saved;
    };
    const Case cases[] = {
        {"first win", 0, Ending::Win, challenge::kMatchSetupScreen, {3, 5, 306, 270, 1}},
        {"repeat win", 1, Ending::Win, challenge::kMatchSetupScreen, {3, 5, 298, 240, 1}},
        {"loss", 0, Ending::Loss, challenge::kMatchSetupScreen, {2, 6, 298, 240, 0}},
        {"quit", 0, Ending::Quit, shell::kMainMenuScreen, {2, 6, 298, 240, 0}},
        {"quit during a win's wait",
         0,
         Ending::QuitDuringTheWinsWait,
         shell::kMainMenuScreen,
         {2, 6, 298, 240, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h("en", shell::kStartScreen);
        const std::string path = shell::saveFilePath(h.world());
        write(path, fixture(c.flag));
        h.frames(1);
        tap(h, kCareerOnStart);
        tap(h, kContinue);
        tap(h, kMatchOnMenu);
        tap(h, challenge::kPlayAt);
        ASSERT_EQ(h.screen(), play::kSingleMatchScreen);

        playUpToTheLastFrame(h, c.ending);
        ASSERT_EQ(h.screen(), play::kSingleMatchScreen);
        EXPECT_EQ(onDisk(h), fixture(c.flag)) << "nothing is saved before the result settles";

        playTheLastFrame(h, c.ending);
        EXPECT_EQ(h.screen(), c.screen);
        EXPECT_EQ(savedIn(h), c.saved);
        EXPECT_EQ(h.values().profile.Player_Wins, c.saved.wins);
        EXPECT_EQ(h.values().profile.Player_Lost, c.saved.lost);

        // Once settled, nothing saves again: not a later press, nor the next screen.
        write(path, "left alone");
        tap(h, kResultButton);
        h.frames(60);
        EXPECT_EQ(onDisk(h), "left alone");
    }
}

// Quick play writes a preset's skills over the career's in memory: whether a save file is
// there or not, no result of a quick match may write them into it.
TEST(ChallengeResultSaves, QuickPlayLeavesTheSaveFileAsItWas) {
    for (const bool careerFirst : {false, true}) {
        for (const Ending ending : {Ending::Win, Ending::Loss, Ending::Quit}) {
            SCOPED_TRACE(testing::Message() << (careerFirst ? "after a career" : "no save file")
                                            << ", ending " << static_cast<int>(ending));
            Harness h("en", shell::kStartScreen);
            h.frames(1);
            if (careerFirst) {
                // Into the career and out again through the main menu's save.
                write(shell::saveFilePath(h.world()), fixture(0));
                tap(h, kCareerOnStart);
                tap(h, kContinue);
                ASSERT_EQ(h.screen(), shell::kMainMenuScreen);
                ASSERT_TRUE(h.tapOn("PRINCIPAL_Back_Save"));
                tap(h, kReturnHome);
                ASSERT_EQ(h.screen(), shell::kStartScreen);
            }
            const std::optional<std::string> before = onDisk(h);
            ASSERT_EQ(before.has_value(), careerFirst);

            tap(h, kMatchOnStart);
            ASSERT_TRUE(h.tapOn("Confirm_Menu_Match_Demo"));
            ASSERT_EQ(h.screen(), play::kSingleMatchScreen);
            playUpToTheLastFrame(h, ending);
            playTheLastFrame(h, ending);
            EXPECT_EQ(h.screen(), ending == Ending::Quit ? shell::kStartScreen
                                                         : challenge::kMatchSetupDemoScreen);
            h.frames(60);
            EXPECT_EQ(onDisk(h), before);
            if (careerFirst) {
                EXPECT_NE(h.values().profile.XP.Clear, 298) << "the preset's skills";
            }
        }
    }
}

}  // namespace
