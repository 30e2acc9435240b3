// A new career from the start screen to the save file and back, touched where a person
// would touch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/input.h"
#include "shell/career_home.h"
#include "shell/main_menu.h"
#include "shell/player_creation.h"
#include "support/harness.h"

using state::code;

namespace {

using testing_support::Harness;

void tapOn(Harness& h, const char* kind) {
    ASSERT_TRUE(h.tapOn(kind)) << kind << " is not on " << h.screen();
}

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CareerFlow, NewCareerIsSavedByTheMainMenuBackAndContinueLoadsItBack) {
    Harness h("en");
    h.frames(1);
    h.tap(175, 850);  // "Career"
    ASSERT_EQ(h.screen(), shell::kCareerHomeScreen);
    h.tap(175, 610);  // "New Game"
    ASSERT_EQ(h.screen(), shell::kPlayerCreationScreen);

    // "C" by touch: down one row from "0" reaches "C", then VALID picks it.
    tapOn(h, "EDIT_Name_Down");
    tapOn(h, "EDIT_Valid");
    // "D" by keys: right, then S.
    h.press(runtime::keys::Right);
    h.press(runtime::keys::S);
    EXPECT_EQ(h.values().shell.username, "CD");
    // Two countries on: "AUSTRALIA" (row 2).
    tapOn(h, "MATCH_BArrow_Right_Flag");
    tapOn(h, "MATCH_BArrow_Right_Flag");

    h.values().profile.XP_General = 999;  // the commit starts the career afresh
    tapOn(h, "EDIT_Confirm_obj");
    ASSERT_EQ(h.screen(), shell::kMainMenuScreen);
    EXPECT_EQ(h.values().profile.Player_Name, "CD");
    EXPECT_EQ(h.values().profile.Pays_Abv, "AUS");
    EXPECT_EQ(h.values().profile.XP_General, 0);
    EXPECT_EQ(code(h.values().shell.DEMO), 0);
    const std::string save = h.saveFolder() + "/savefile.ini";
    EXPECT_FALSE(std::filesystem::exists(save));  // the commit writes nothing

    tapOn(h, "PRINCIPAL_Back_Save");
    ASSERT_EQ(h.screen(), shell::kCareerHomeScreen);
    const std::string text = fileText(save);
    EXPECT_NE(text.find("\"CD\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"AUS\""), std::string::npos) << text;

    // A different profile in memory, then Continue brings the saved one back.
    h.values().profile.Player_Name = "OTHER";
    h.values().profile.Pays_Abv = "???";
    h.values().profile.XP.Clear = 77;
    h.tap(175, 810);  // "Continue"
    EXPECT_EQ(h.screen(), shell::kMainMenuScreen);
    EXPECT_EQ(h.values().profile.Player_Name, "CD");
    EXPECT_EQ(h.values().profile.Pays_Abv, "AUS");
    EXPECT_EQ(h.values().profile.XP.Clear, 0);
}

TEST(CareerFlow, ContinueWithoutASaveFileStaysHomeWithOneSound) {
    Harness h("en");
    h.frames(1);
    h.tap(175, 850);
    ASSERT_EQ(h.screen(), shell::kCareerHomeScreen);
    const int before = h.sounds("Snd_Menu_Valid");
    h.tap(175, 810);
    EXPECT_EQ(h.screen(), shell::kCareerHomeScreen);
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), before + 1);
}

}  // namespace
