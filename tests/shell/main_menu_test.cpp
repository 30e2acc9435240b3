/*
 * Checks the career and the quick-play main menus: the screen each button opens, the play mode
 * that entering a menu sets, what is written to the save file, and how the buttons look and lie.
 * Some tests run on StubbedGame, which builds a world from the full catalog over services it owns,
 * and the others on a Harness. In both, a menu is entered, a button is found by its kind and
 * pressed where it stands, and the screen, the sounds and the values are read afterwards. The mode
 * in shell.DEMO is shared by both menus, so several tests first set it wrong on purpose.
 */
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "challenge/setup_screens.h"
#include "drills/training_menus.h"
#include "game/catalog.h"
#include "runtime/file_text.h"
#include "runtime/null_canvas.h"
#include "runtime/world.h"
#include "shell/career_home.h"
#include "shell/controls_help.h"
#include "shell/player_card.h"
#include "support/harness.h"
#include "support/param_names.h"
#include "tournament/selection.h"

using state::code;

namespace {

using testing_support::Harness;

// The whole game on its own services, so that each button's target can be seen.
class StubbedGame {
  public:
    // Registration fills the catalog and the assets before the world is built on them. The
    // services hold pointers to this object's own members, so a StubbedGame has to outlive any use
    // of its world.
    StubbedGame() {
        game::registerEverything(catalog_, assets_);
        runtime::Services services;
        services.sound = &sound_;
        services.rng = &rng_;
        services.input = &input_;
        services.assets = &assets_;
        services.storageFolder = folder_.path();
        world_ = std::make_unique<runtime::World>(catalog_, services, &values_);
    }

    runtime::World& world() { return *world_; }
    state::GameValues& values() { return values_; }
    runtime::RecordingSound& sound() { return sound_; }

    // The input begins its frame before the world runs. tapOn depends on this order, as it sets a
    // touch and expects the very next frame to meet it.
    void frame() {
        input_.beginFrame();
        world_->frame(canvas_);
    }
    // Presses and lifts at the object's own position in two separate frames, so no coordinates
    // have to follow the layout. When the kind is not in the world, the assertion ends only this
    // helper: no touch is sent and the test goes on to its own checks.
    void tapOn(const std::string& kind) {
        const runtime::Object* o = world_->find(kind);
        ASSERT_NE(o, nullptr) << kind;
        // The position is read before the frame runs and the object is not used afterwards,
        // because the press may change the screen.
        input_.touchDown(0, {o->x, o->y});
        frame();
        input_.touchUp(0);
        frame();
    }

  private:
    testing_support::TempFolder folder_;
    runtime::Assets assets_;
    runtime::Catalog catalog_;
    // A fixed seed, so each run starts from the same random sequence.
    runtime::Rng rng_{1};
    runtime::Input input_;
    runtime::RecordingSound sound_;
    runtime::NullCanvas canvas_;
    state::GameValues values_;
    // Declared last so that it is destroyed first, while the sound, input, assets and values it
    // was given still exist.
    std::unique_ptr<runtime::World> world_;
};

// One press: the menu to enter, the kind of the button to tap and the name of the screen expected
// afterwards.
struct ButtonCase {
    const char* menu;
    const char* button;
    const char* opens;
};

// How the list of tests and the failures show a case.
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.button;
}

// The kind goes through testName because gtest takes only letters, digits and underscores in a
// test's name. The results must also differ within one suite.
std::string buttonName(const testing::TestParamInfo<ButtonCase>& p) {
    return testing_support::testName(p.param.button);
}

class MenuButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(MenuButtons, APressPlaysTheMenuSoundAndOpensItsScreenAtOnce) {
    const ButtonCase c = GetParam();
    StubbedGame g;
    g.world().enter(c.menu);
    g.frame();
    // Noted after the menu has been entered and has run a frame, so that the later comparison
    // shows the effect of the press alone.
    const int demo = code(g.values().shell.DEMO);
    g.tapOn(c.button);
    EXPECT_EQ(g.world().screenName(), c.opens);
    EXPECT_EQ(g.sound().count("Snd_Menu_Valid"), 1);
    // The count above covers one sound name; this total catches a second sound of another name.
    EXPECT_EQ(g.sound().played().size(), 1u);
    // Entering the career menu sets the mode by itself, so a button leading there would be exempt;
    // none of the cases below does. The std::string makes this a comparison of the text and not of
    // two pointers.
    if (std::string(c.opens) != shell::kMainMenuScreen) {
        EXPECT_EQ(code(g.values().shell.DEMO), demo) << "a press leaves the play mode alone";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Career, MenuButtons,
    ::testing::Values(
        ButtonCase{shell::kMainMenuScreen, "MENU_Princip_Train", drills::kTrainingMenuScreen},
        ButtonCase{shell::kMainMenuScreen, "MENU_Princip_Match", challenge::kMatchSetupScreen},
        ButtonCase{shell::kMainMenuScreen, "MENU_Princip_Tour", tournament::kSelectionScreen},
        ButtonCase{shell::kMainMenuScreen, "PRINCIPAL_My_Player", shell::kPlayerCardScreen},
        ButtonCase{shell::kMainMenuScreen, "PRINCIPAL_HELP", shell::kHelpScreen},
        ButtonCase{shell::kMainMenuScreen, "PRINCIPAL_Back_Save", shell::kCareerHomeScreen}),
    buttonName);

// Five cases against the career menu's six, as this menu has no back button.
INSTANTIATE_TEST_SUITE_P(
    QuickPlay, MenuButtons,
    ::testing::Values(ButtonCase{shell::kMainMenuDemoScreen, "MENU_Princip_Train_Demo",
                                 drills::kTrainingMenuDemoScreen},
                      ButtonCase{shell::kMainMenuDemoScreen, "MENU_Princip_Match_Demo",
                                 challenge::kMatchSetupDemoScreen},
                      // The start screen's tournament screen, under its other name.
                      ButtonCase{shell::kMainMenuDemoScreen, "MENU_Princip_Tour_Demo",
                                 tournament::kSelectionDemoScreen},
                      ButtonCase{shell::kMainMenuDemoScreen, "PRINCIPAL_My_Player_Demo",
                                 shell::kPlayerCardDemoScreen},
                      ButtonCase{shell::kMainMenuDemoScreen, "PRINCIPAL_HELP_DEMO",
                                 shell::kHelpDemoScreen}),
    buttonName);

TEST(MainMenu, EnteringTheCareerMenuPutsTheGameInCareerMode) {
    Harness h("en", shell::kMainMenuScreen);
    EXPECT_EQ(code(h.values().shell.DEMO), 0)
        << "before any frame, so before any button can be pressed";
    // Set to the other mode before entering again, so the 0 that follows can't simply be the value
    // from the first entry.
    h.values().shell.DEMO = state::PlayMode::QuickPlay;
    h.world().enter(shell::kMainMenuScreen);
    EXPECT_EQ(code(h.values().shell.DEMO), 0);
}

TEST(MainMenu, EnteringTheQuickPlayMenuPutsTheGameInQuickPlayMode) {
    Harness h("en", shell::kMainMenuDemoScreen);
    // The harness has already entered this menu once. Changing the mode and entering again shows
    // that each entry sets it, not just the first.
    h.values().shell.DEMO = state::PlayMode::Career;
    h.world().enter(shell::kMainMenuDemoScreen);
    EXPECT_EQ(code(h.values().shell.DEMO), 1);
}

// The game is left in career mode, that is with code 0, when the card closes; it does not quit
// that mode.
TEST(MainMenu, ComingBackFromThePlayerCardLeavesCareerMode) {
    Harness h("en", shell::kMainMenuScreen);
    h.tap(h.world().find("PRINCIPAL_My_Player")->x, h.world().find("PRINCIPAL_My_Player")->y);
    ASSERT_EQ(h.screen(), shell::kPlayerCardScreen);
    h.values().shell.DEMO = state::PlayMode::QuickPlay;  // as a quick-play launch would leave it
    // Searched for only now, since this button belongs to the card and not to the menu that was
    // open before.
    const runtime::Object* back = h.world().find("Return_My_Player");
    h.tap(back->x, back->y);
    ASSERT_EQ(h.screen(), shell::kMainMenuScreen);
    EXPECT_EQ(code(h.values().shell.DEMO), 0);
}

// Every button sounds as it leaves.
TEST(MainMenu, ButtonsOfBuiltScreensSoundAndOpenThem) {
    struct Press {
        const char* menu;
        const char* button;
        const char* opens;
    };
    const Press presses[] = {
        {shell::kMainMenuScreen, "MENU_Princip_Match", challenge::kMatchSetupScreen},
        {shell::kMainMenuScreen, "PRINCIPAL_HELP", shell::kHelpScreen},
        {shell::kMainMenuScreen, "MENU_Princip_Train", drills::kTrainingMenuScreen},
        {shell::kMainMenuDemoScreen, "MENU_Princip_Train_Demo", drills::kTrainingMenuDemoScreen},
        {shell::kMainMenuScreen, "MENU_Princip_Tour", tournament::kSelectionScreen},
        {shell::kMainMenuDemoScreen, "MENU_Princip_Tour_Demo", tournament::kSelectionDemoScreen},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.button);
        // A new harness for each press starts the sound count at 0, so exactly 1 can be asked for
        // every time. The trace above adds the button to any failure message.
        Harness h("en", p.menu);
        h.frames(1);
        const runtime::Object* b = h.world().find(p.button);
        ASSERT_NE(b, nullptr);
        h.tap(b->x, b->y);
        EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1);
        EXPECT_EQ(h.screen(), p.opens);
    }
}

TEST(MainMenu, BackPlaysItsSoundSavesTheWholeProfileAndOpensTheCareerHome) {
    Harness h("en", shell::kMainMenuScreen);
    const std::string file = h.saveFolder() + "/savefile.ini";
    // An older file with one key: the save replaces it whole, changed or not.
    std::filesystem::create_directories(h.saveFolder());
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the game saves.
    std::ofstream(file) << "[player]\nName=OLD\n";
    h.values().profile.Player_Name = "MARGOT";
    h.values().profile.Player_T_Wins[15] = 3;
    h.frames(1);
    const runtime::Object* back = h.world().find("PRINCIPAL_Back_Save");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->picture, "Court_Back");
    h.tap(back->x, back->y);

    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1);
    ASSERT_TRUE(std::filesystem::exists(file));
    // A file that can't be read becomes an empty text. That would pass the check for OLD, but it
    // fails the one for MARGOT.
    const std::string text = runtime::readFileText(file).value_or("");
    EXPECT_NE(text.find("MARGOT"), std::string::npos);
    EXPECT_EQ(text.find("OLD"), std::string::npos);
    // Entry 15 of Player_T_Wins is looked for by its key alone; its value 3 is not checked.
    EXPECT_NE(text.find("Tournoi 500 Wins 15"), std::string::npos);
    EXPECT_EQ(h.screen(), shell::kCareerHomeScreen);
}

TEST(MainMenu, BackOpensTheCareerHomeEvenWhenTheSaveFails) {
    StubbedGame g;
    // A folder under a plain file: no save can ever be written there.
    testing_support::TempFolder temp;
    const std::string blocker = temp.file("not-a-folder");
    std::ofstream(blocker) << "x";
    const std::string folder = blocker + "/saves";
    // Replaces the folder given by the constructor before the back button is pressed, so the save
    // it starts goes to the path that can't be created.
    g.world().services().storageFolder = folder;
    g.world().enter(shell::kMainMenuScreen);
    g.values().profile.Player_Name = "KEPT";
    g.tapOn("PRINCIPAL_Back_Save");
    EXPECT_EQ(g.world().screenName(), shell::kCareerHomeScreen);
    // The failed save must cost neither the way home nor the profile held in memory.
    EXPECT_EQ(g.values().profile.Player_Name, "KEPT");
    EXPECT_FALSE(std::filesystem::exists(folder + "/savefile.ini"));
}

TEST(MainMenu, OnlyBackSaves) {
    // One game takes all ten presses, so a save by any of them would leave its file in the same
    // folder, and a single check at the end is enough.
    StubbedGame g;
    for (const char* kind : {"MENU_Princip_Train", "MENU_Princip_Match", "MENU_Princip_Tour",
                             "PRINCIPAL_My_Player", "PRINCIPAL_HELP"}) {
        // Entered again before each press, because the press before it has left the menu.
        g.world().enter(shell::kMainMenuScreen);
        g.tapOn(kind);
    }
    for (const char* kind :
         {"MENU_Princip_Train_Demo", "MENU_Princip_Match_Demo", "MENU_Princip_Tour_Demo",
          "PRINCIPAL_My_Player_Demo", "PRINCIPAL_HELP_DEMO"}) {
        g.world().enter(shell::kMainMenuDemoScreen);
        g.tapOn(kind);
    }
    EXPECT_FALSE(std::filesystem::exists(g.world().services().storageFolder + "/savefile.ini"));
}

TEST(MainMenu, TheQuickPlayMenuHasNoWayBackAndShowsItsTag) {
    Harness h("en", shell::kMainMenuDemoScreen);
    h.frames(1);
    EXPECT_EQ(h.world().find("PRINCIPAL_Back_Save"), nullptr);
    const auto tag = h.canvas().find("picture", "T_Demo");
    // Fatal, since tag[0] is read next. Asking for exactly one also catches a tag drawn twice.
    ASSERT_EQ(tag.size(), 1u);
    EXPECT_EQ(tag[0].x, 150);
    EXPECT_EQ(tag[0].y, 50);

    // The opposite case: without it, a tag drawn on both menus would pass.
    Harness career("en", shell::kMainMenuScreen);
    career.frames(1);
    EXPECT_FALSE(career.canvas().drew("picture", "T_Demo"));
}

TEST(MainMenu, SlidingOverAButtonShowsItsPressedPictureAndDoesNotAct) {
    Harness h("en", shell::kMainMenuScreen);
    h.frames(1);
    const runtime::Object* train = h.world().find("MENU_Princip_Train");
    ASSERT_NE(train, nullptr);
    // Copied out here, as the button is looked up again after each frame instead of being kept.
    const double x = train->x;
    const double y = train->y;
    // The touch has to begin off the button. A finger that slides onto it changes the picture
    // only, whereas one that comes down on it opens the screen.
    h.session().input().touchDown(0, {420, 40});  // above every button
    h.frames(1);
    h.session().input().touchMove(0, {x, y});
    h.frames(1);
    EXPECT_EQ(h.world().find("MENU_Princip_Train")->picture, "Court_Wood_Dark_Press");
    h.session().input().touchMove(0, {420, 40});
    h.frames(1);
    EXPECT_EQ(h.world().find("MENU_Princip_Train")->picture, "Court_Wood_Dark");
    // By now the finger is back at (420, 40), so it is lifted away from the button.
    h.session().input().touchUp(0);
    h.frames(2);
    EXPECT_EQ(h.screen(), shell::kMainMenuScreen);
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 0);
}

TEST(MainMenu, ButtonsStandApartInsideTheScreen) {
    for (const char* menu : {shell::kMainMenuScreen, shell::kMainMenuDemoScreen}) {
        Harness h("en", menu);
        std::vector<runtime::Box> boxes;
        for (runtime::Object* o : h.world().objects()) {
            // Objects that take no touches are left out, so they may lie under the buttons without
            // failing the test.
            if (!o->touchable) continue;
            // Fatal, because the box is needed on the next line.
            ASSERT_TRUE(o->hasBox()) << o->kind() << " has no picture";
            const runtime::Box b = o->box();
            // Comparing each button with those already kept tests every pair once: 15 pairs for
            // six buttons, 10 for five.
            for (const runtime::Box& other : boxes) {
                EXPECT_FALSE(runtime::overlaps(b, other)) << menu << " " << o->kind();
            }
            boxes.push_back(b);
        }
        // The exact number also keeps the overlap check from passing because no touchable object
        // was found.
        EXPECT_EQ(boxes.size(), std::string(menu) == shell::kMainMenuScreen ? 6u : 5u);
    }
}

}  // namespace
