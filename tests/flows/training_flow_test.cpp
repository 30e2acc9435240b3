// Training from the menus to a drill's result and back, touched where a person would touch,
// with the scripted user playing every shuttle at the keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "drills/drill_kinds.h"
#include "drills/training_menus.h"
#include "shell/career_home.h"
#include "shell/main_menu.h"
#include "shell/profile.h"
#include "shell/start_menu.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// A drill that has not ended in ten minutes of play never will.
constexpr int kDrillFrames = 10 * 60 * 60;
constexpr const char* kLost = "TRAIN_Lost";

// Plays the drill on screen to its end; the end button standing, or "" after the cap.
std::string playToTheEnd(Harness& h, const drills::Drill& drill) {
    for (int f = 0; f < kDrillFrames; ++f) {
        h.frames(1);
        if (h.screen() != drill.screen) return "";
        if (h.world().exists(drill.winButton)) return std::string(drill.winButton);
        if (h.world().exists(kLost)) return kLost;
    }
    return "";
}

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TrainingFlow, EveryQuickDrillFromTheStartScreenToItsResultAndBack) {
    Harness h("en", shell::kStartScreen, 3, /*autopilot=*/true);
    h.skipDrawing();
    h.frames(1);
    h.tap(175, 365);  // "Training"
    ASSERT_EQ(h.screen(), drills::kTrainingMenuDemoScreen);
    for (const drills::Drill* drill : drills::kDrills) {
        SCOPED_TRACE(drill->name);
        ASSERT_TRUE(h.tapOn(drill->quickButton));
        ASSERT_EQ(h.screen(), drill->screen);
        EXPECT_EQ(h.values().match.PointsMAX, drills::kQuickShuttles);
        const std::string end = playToTheEnd(h, *drill);
        ASSERT_FALSE(end.empty()) << "the drill never ended";
        EXPECT_EQ(h.values().practice.i_In + h.values().practice.i_Out, drills::kQuickShuttles);
        ASSERT_TRUE(h.tapOn(end));
        EXPECT_EQ(h.screen(), drills::kTrainingMenuDemoScreen);
    }
    EXPECT_FALSE(std::filesystem::exists(h.saveFolder() + "/savefile.ini"));
    ASSERT_TRUE(h.tapOn("Return_Training_Demo"));
    EXPECT_EQ(h.screen(), shell::kStartScreen);
}

TEST(TrainingFlow, ACareerDrillWonFromASavedProfilePaysIntoTheSaveFile) {
    Harness h("en", shell::kStartScreen, 3, /*autopilot=*/true);
    h.skipDrawing();
    {
        state::GameValues saved;
        saved.profile.Player_Name = "TRAINEE";
        saved.profile.XP_General = 40;
        ASSERT_TRUE(shell::saveProfile(saved, h.saveFolder() + "/savefile.ini"));
    }
    h.frames(1);
    h.tap(175, 850);  // "Career"
    ASSERT_EQ(h.screen(), shell::kCareerHomeScreen);
    h.tap(175, 810);  // "Continue"
    ASSERT_EQ(h.screen(), shell::kMainMenuScreen);
    ASSERT_TRUE(h.tapOn("MENU_Princip_Train"));
    ASSERT_EQ(h.screen(), drills::kTrainingMenuScreen);

    const drills::Drill& drill = drills::kClearDrill;
    ASSERT_TRUE(h.tapOn(drill.levelButtons[0]));
    ASSERT_EQ(h.screen(), drill.screen);
    EXPECT_EQ(h.values().match.PointsMAX, drills::kCareerShuttles);
    const std::string end = playToTheEnd(h, drill);
    ASSERT_EQ(end, drill.winButton) << "the scripted user lost this seed's clear drill";
    EXPECT_EQ(h.values().practice.i_In + h.values().practice.i_Out, drills::kCareerShuttles);
    ASSERT_TRUE(h.tapOn(end));
    ASSERT_EQ(h.screen(), drills::kTrainingMenuScreen);
    EXPECT_EQ(h.values().profile.XP_General, 65);
    EXPECT_EQ(h.values().profile.XP.Clear, 11);

    // Closing the game here loses nothing: Continue brings the reward back.
    state::GameValues reloaded;
    shell::loadProfileText(reloaded, fileText(h.saveFolder() + "/savefile.ini"));
    EXPECT_EQ(reloaded.profile.XP_General, 65);
    EXPECT_EQ(reloaded.profile.XP.Clear, 11);
    EXPECT_EQ(reloaded.profile.XP.Speed, 2);
    EXPECT_EQ(reloaded.profile.TAB_LOCK[0][0], 1);

    ASSERT_TRUE(h.tapOn("Return"));
    EXPECT_EQ(h.screen(), shell::kMainMenuScreen);
}

}  // namespace
