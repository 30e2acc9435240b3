/*
 * Plays the two controls-help screens, the quick one opened from the start screen and the career
 * one opened from the main menu, by sending touches through a Harness and reading back the world,
 * the shared game values, the drawn calls and the sounds. Touches sent straight to the input need
 * frames run after them before a check, while a tap is checked at once. The page index
 * help.Curseur ties the tests together: the arrows move it, the drawing follows it and each
 * opening or restart must bring it back to 0. The last tests check the text table and the pictures
 * without opening a help screen.
 */
#include "shell/controls_help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "rally/player/jo.h"
#include "rally/player/jo_pictures.h"
#include "runtime/geometry.h"
#include "shell/back_buttons.h"
#include "shell/controls_help_pages.h"
#include "shell/main_menu.h"
#include "shell/profile.h"
#include "shell/start_menu.h"
#include "shell/stroke_buttons.h"
#include "shell/touch_manager.h"
#include "support/harness.h"

using state::code;

namespace {

using runtime::Vec2;
using testing_support::Harness;

// Both menu points are typed in by hand, not read from the layout, so moving either button needs
// the matching change here.
constexpr Vec2 kControlsItem{175, 1010};  // "Controls" on the start screen
constexpr Vec2 kCareerHelpButton{585, 1018};
// The strokes are picked by index, so this relies on kStrokeButtons holding clear, drop and drive
// in that order. Another order would make the stroke cases press the wrong key.
constexpr Vec2 kClearButton = shell::kStrokeButtons[0].at;
constexpr Vec2 kDropButton = shell::kStrokeButtons[1].at;
constexpr Vec2 kDriveButton = shell::kStrokeButtons[2].at;

void tapAt(Harness& h, Vec2 at) {
    h.tap(at.x, at.y);
}

// The quick help, opened as a person opens it: "Controls" on the start screen.
void openQuickHelp(Harness& h) {
    h.frames(1);
    tapAt(h, kControlsItem);
    // A fatal assertion returns from this helper only, so a test whose opening fails still runs on
    // into its own checks.
    ASSERT_EQ(h.screen(), shell::kHelpDemoScreen);
}

// Looks the player up afresh on each call, so after a restart the caller gets the object now in
// the world. Call it only on a screen that holds a player.
rally::JO& player(Harness& h) {
    rally::JO* jo = h.world().find<rally::JO>();
    EXPECT_NE(jo, nullptr);
    return *jo;
}

// Gives the six skills one value and the general experience ten times that, so 300 leads to the
// 3000 that the career test expects.
void setSkills(state::GameValues& g, int value) {
    g.profile.XP.Clear = value;
    g.profile.XP.Drop = value;
    g.profile.XP.Drive = value;
    g.profile.XP.Serve = value;
    g.profile.XP.Speed = value;
    g.profile.XP.Stamina = value;
    g.profile.XP_General = value * 10;
}

// Rally values a match or drill may have left behind.
void dirtyRallyValues(state::GameValues& g) {
    // The same fields are checked in expectReadyForPlay, so a field added here belongs there too.
    // JO_Color goes in as 1 and must come out as 2; effort goes in as 77 and must come out as 0.
    g.match.serviceover = state::ServiceOver::UserServes;
    g.match.victory = state::Victory::UserWon;
    g.aim.i_Pair = 1;
    g.userFatigue.clearPenalty = 30;
    g.userFatigue.dropPenalty = 30;
    g.userFatigue.drivePenalty = 30;
    g.userFatigue.speedPenalty = 30;
    g.userFatigue.servePenalty = 30;
    g.userFatigue.effort = 77;
    g.profile.JO_Color = 1;
    g.help.Curseur = 2;
}

void expectReadyForPlay(const state::GameValues& g) {
    EXPECT_EQ(g.help.Curseur, 0);
    // The one value here whose ready state is not 0. The outfit picture checked in the quick-help
    // test is built from the same 2.
    EXPECT_EQ(g.profile.JO_Color, 2);
    EXPECT_EQ(code(g.match.serviceover), 0);
    EXPECT_EQ(code(g.match.victory), 0);
    EXPECT_EQ(g.aim.i_Pair, 0);
    EXPECT_EQ(g.userFatigue.clearPenalty, 0);
    EXPECT_EQ(g.userFatigue.dropPenalty, 0);
    EXPECT_EQ(g.userFatigue.drivePenalty, 0);
    EXPECT_EQ(g.userFatigue.speedPenalty, 0);
    EXPECT_EQ(g.userFatigue.servePenalty, 0);
    EXPECT_EQ(g.userFatigue.effort, 0);
}

// --- the quick help, played through ------------------------------------------------------

TEST(ControlsHelpFlow, TheJoystickRunsThePlayerAndItStopsWhenReleased) {
    Harness h;
    openQuickHelp(h);
    h.frames(2);
    rally::JO& jo = player(h);
    // The start position, which the run below is measured from: x must pass 460 while y stays at
    // 800.
    EXPECT_EQ(jo.x, 400);
    EXPECT_EQ(jo.y, 800);
    EXPECT_EQ(jo.state, rally::JoState::Idle);

    // A finger in the joystick region, then dragged to the right.
    h.session().input().touchDown(0, {133, 1335});
    h.frames(1);
    // The finger goes from (133, 1335) to (233, 1335), a pull of 100 to the right and none up or
    // down, which is why y may differ from 800 only by rounding.
    h.session().input().touchMove(0, {233, 1335});
    // Collecting the states over 30 frames asks only that running right shows up at some point,
    // not in which frame it starts.
    std::set<int> seen;
    for (int i = 0; i < 30; ++i) {
        h.frames(1);
        seen.insert(code(player(h).state));
    }
    EXPECT_TRUE(seen.count(42)) << "running right";
    EXPECT_GT(player(h).x, 460);
    EXPECT_NEAR(player(h).y, 800, 1e-9);

    h.session().input().touchUp(0);
    h.frames(6);
    // Six frames are allowed for coming to rest. The position is then compared exactly after five
    // more, so even a slow drift fails.
    const double stoppedAt = player(h).x;
    EXPECT_EQ(player(h).state, rally::JoState::Idle);
    h.frames(5);
    EXPECT_EQ(player(h).x, stoppedAt);
}

// One stroke button and the state codes it should lead to: aim while it is held, decision right
// after the release, and missSwing when no shuttle is met. For Clear these are 17, 18 and 19.
struct StrokeCase {
    const char* name;
    Vec2 button;
    int aim;
    int decision;
    int missSwing;
};

// How the list of tests and the failures show a case.
void PrintTo(const StrokeCase& c, std::ostream* os) {
    *os << c.name;
}

class ControlsHelpStroke : public ::testing::TestWithParam<StrokeCase> {};

// No shuttle flies on a help screen, so each stroke aims while held and, released, swings
// at nothing and comes back to rest.
TEST_P(ControlsHelpStroke, HoldingAimsAndReleasingSwingsAtNothing) {
    const StrokeCase c = GetParam();
    Harness h;
    openQuickHelp(h);
    h.frames(2);
    // Taken before the touch, because the check after twelve held frames is only that this height
    // has changed, not by how much.
    const double crossY = h.world().find("CF")->y;

    // Only the stroke button is touched. With no finger in the joystick region, x must still be
    // 400 when the test ends.
    h.session().input().touchDown(1, c.button);
    h.frames(12);
    EXPECT_EQ(code(player(h).state), c.aim);
    EXPECT_NE(h.world().find("CF")->y, crossY) << "the aim moves the cross";

    h.session().input().touchUp(1);
    // Sixty frames are reduced to the order of the states, without their length: 17, 17, 18, 19,
    // 19 is kept as 17, 18, 19. The checks therefore don't depend on how many frames a state
    // lasts.
    std::vector<int> states;
    for (int i = 0; i < 60; ++i) {
        h.frames(1);
        const int now = code(player(h).state);
        if (states.empty() || states.back() != now) states.push_back(now);
    }
    // The player reads the record of the frame before, so the aim may last one more frame.
    if (!states.empty() && states.front() == c.aim) states.erase(states.begin());
    // A player that never left its aim would give a list of one entry, which the erase has just
    // removed. The test must stop here then, since front() and back() need an element.
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), c.decision);
    // The missed swing is searched for anywhere in the list, so other states may come between it
    // and the decision. Only the first and the last state are fixed.
    EXPECT_NE(std::find(states.begin(), states.end(), c.missSwing), states.end());
    EXPECT_EQ(states.back(), code(rally::JoState::Idle));
    EXPECT_FALSE(h.world().exists("VOR")) << "a swing at nothing sends no shuttle";
    EXPECT_EQ(player(h).x, 400) << "the player stands still while it aims and swings";
}

// The numbers are the aim, decision and missed-swing codes in the order of the StrokeCase fields.
// The name becomes part of the test's name, so it must be unique here and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Strokes, ControlsHelpStroke,
                         ::testing::Values(StrokeCase{"Clear", kClearButton, 17, 18, 19},
                                           StrokeCase{"Drop", kDropButton, 1, 2, 8},
                                           StrokeCase{"Drive", kDriveButton, 12, 13, 16}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ControlsHelpFlow, ArrowsTurnThePagesAndSoundAtTheirStops) {
    Harness h;
    openQuickHelp(h);
    struct Step {
        Vec2 arrow;
        int page;
    };
    const Step steps[] = {
        {shell::kHelpArrowLeftAt, 0},  // a stop: the pages do not wrap
        {shell::kHelpArrowRightAt, 1}, {shell::kHelpArrowRightAt, 2},
        {shell::kHelpArrowRightAt, 2},  // the other stop
        {shell::kHelpArrowLeftAt, 1},  {shell::kHelpArrowLeftAt, 0},
    };
    // A press at a stop sounds as well, so the sounds are compared with the presses and not with
    // the page turns: the pages go 0, 1, 2, 2, 1, 0 while the count goes from 1 to 6.
    int presses = 0;
    for (const Step& s : steps) {
        tapAt(h, s.arrow);
        ++presses;
        EXPECT_EQ(h.values().help.Curseur, s.page) << "after press " << presses;
        EXPECT_EQ(h.sounds("Snd_Menu_Select"), presses);
        EXPECT_EQ(h.screen(), shell::kHelpDemoScreen);
    }
}

TEST(ControlsHelpFlow, EachPageDrawsItsPictureAndEightLinesWhereTheyBelong) {
    Harness h;
    openQuickHelp(h);
    for (int page = 0; page < shell::kHelpPages; ++page) {
        // The page is set directly, which keeps this test of the drawing apart from the arrows.
        // The frame after it draws the new page.
        h.values().help.Curseur = page;
        h.frames(1);
        // Entry 0 of a page's texts is its picture and entries 1 to 8 are its lines, hence the i +
        // 1 in the loop below.
        const auto pictures = h.canvas().find("picture", shell::kHelpPageTexts[page][0]);
        ASSERT_EQ(pictures.size(), 1u) << "page " << page;
        EXPECT_EQ(pictures[0].x, 407);
        EXPECT_EQ(pictures[0].y, 310);

        std::vector<runtime::RecordingCanvas::Call> lines;
        for (const auto& t : h.canvas().find("text")) {
            // Only text in Font11 counts as a line of the page; text in another font is passed
            // over.
            if (t.font == "Font11") lines.push_back(t);
        }
        // Fatal, because the loop indexes ys, which has eight entries, by the number of lines
        // found.
        ASSERT_EQ(lines.size(), 8u) << "page " << page;
        // The first line stands alone at 125, above the picture's y of 310; the other seven go
        // down from 500 in steps of 100.
        const double ys[] = {125, 500, 600, 700, 800, 900, 1000, 1100};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].name, shell::kHelpPageTexts[page][i + 1]);
            EXPECT_EQ(lines[i].x, 25);
            EXPECT_EQ(lines[i].y, ys[i]);
            EXPECT_EQ(lines[i].color, (runtime::Color{0, 255, 0, 255}));
        }
    }
}

// The player runs through the page's lines: it is drawn in front of their text boxes and
// their text, on every page of both helps.
TEST(ControlsHelpFlow, ThePlayerIsDrawnInFrontOfThePageAndItsTextBoxes) {
    for (const char* screen : {shell::kHelpScreen, shell::kHelpDemoScreen}) {
        Harness h("en", screen);
        h.frames(1);
        rally::JO& jo = player(h);
        jo.y = 700;  // on the fourth line's box
        for (int page = 0; page < shell::kHelpPages; ++page) {
            h.values().help.Curseur = page;
            h.frames(1);
            const auto& calls = h.canvas().calls();
            // Draw order is read from positions in the call list, where a later call lies in
            // front. playerAt starts at calls.size(), which means not found and is turned down by
            // the ASSERT_LT below.
            std::size_t lastOfPage = 0;
            std::size_t boxes = 0;
            std::size_t playerAt = calls.size();
            for (std::size_t i = 0; i < calls.size(); ++i) {
                const auto& c = calls[i];
                if (c.what == "roundRect") ++boxes;
                if (c.what == "roundRect" || (c.what == "text" && c.font == "Font11")) {
                    lastOfPage = i;
                }
                if (c.what == "picture" && c.name == jo.picture) playerAt = i;
            }
            // Eight lines but seven boxes. The exact count also shows that the list holds a single
            // frame, as calls kept from an earlier frame would raise it.
            ASSERT_EQ(boxes, 7u) << screen << " page " << page;
            ASSERT_LT(playerAt, calls.size()) << screen << " page " << page;
            EXPECT_GT(playerAt, lastOfPage) << screen << " page " << page;
        }
    }
}

TEST(ControlsHelpFlow, APageOutOfRangeDrawsANeighbouringPageInsteadOfFailing) {
    Harness h;
    openQuickHelp(h);
    h.values().help.Curseur = 7;
    h.frames(1);
    // 7 is past the last page, so the last one is drawn; -3 is before the first, so the first one
    // is drawn.
    EXPECT_TRUE(h.canvas().drew("picture", "HELP_Page_Drive"));
    h.values().help.Curseur = -3;
    h.frames(1);
    EXPECT_TRUE(h.canvas().drew("picture", "HELP_Page_Clear"));
    // Drawing leaves the stored index alone. The press therefore takes -3 to -2; starting from the
    // page on show, which is 0, would give 1.
    tapAt(h, shell::kHelpArrowRightAt);
    EXPECT_EQ(h.values().help.Curseur, -2) << "the arrow still steps by one";
}

TEST(ControlsHelpFlow, BackLeavesForTheStartScreenWithTheConfirmSoundAndSavesNothing) {
    Harness h;
    openQuickHelp(h);
    // Opening the help may already have played this sound, so the check asks for one more and not
    // for a total of one.
    const int before = h.sounds("Snd_Menu_Valid");
    tapAt(h, shell::kHelpBackAt);
    EXPECT_EQ(h.screen(), shell::kStartScreen);
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), before + 1);
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(h.saveFolder()) / shell::kSaveFileName));
}

TEST(ControlsHelpFlow, EveryOpeningShowsTheFirstPage) {
    Harness h;
    openQuickHelp(h);
    tapAt(h, shell::kHelpArrowRightAt);
    tapAt(h, shell::kHelpArrowRightAt);
    // Fatal, because if the arrows had done nothing the page would be 0 all along and the last
    // check would prove nothing.
    ASSERT_EQ(h.values().help.Curseur, 2);
    tapAt(h, shell::kHelpBackAt);
    ASSERT_EQ(h.screen(), shell::kStartScreen);
    tapAt(h, kControlsItem);
    ASSERT_EQ(h.screen(), shell::kHelpDemoScreen);
    EXPECT_EQ(h.values().help.Curseur, 0);
}

TEST(ControlsHelpFlow, TheRestartSquareBringsBackTheFirstPageAndAFreshPlayer) {
    Harness h;
    openQuickHelp(h);
    tapAt(h, shell::kHelpArrowRightAt);
    // Moved on both axes, away from (400, 800), so that a restart which puts back only one of them
    // is caught.
    player(h).x = 600;
    player(h).y = 1000;
    // Half a side in from the top and right edges is the centre of the square. The width is read
    // from the world, so the tap follows it.
    tapAt(h, {h.world().width() - shell::kRestartSquare / 2, shell::kRestartSquare / 2});
    EXPECT_EQ(h.screen(), shell::kHelpDemoScreen);
    EXPECT_EQ(h.values().help.Curseur, 0);
    // A restart that added a player without removing the old one would give 2 here, which a look
    // at the position alone could miss.
    EXPECT_EQ(h.world().count(rally::JO::kKind), 1);
    EXPECT_EQ(player(h).x, 400);
    EXPECT_EQ(player(h).y, 800);
}

// --- what opening each help does to the game-wide values --------------------------------

TEST(ControlsHelpOpening, TheQuickHelpClearsTheSkillsAndReadiesTheRally) {
    Harness h;
    h.frames(1);
    // The values are spoiled while the start screen is still up, so whatever is different
    // afterwards was changed by opening the help.
    setSkills(h.values(), 300);
    dirtyRallyValues(h.values());
    tapAt(h, kControlsItem);
    ASSERT_EQ(h.screen(), shell::kHelpDemoScreen);
    const state::GameValues& g = h.values();
    EXPECT_EQ(g.profile.XP.Clear, 0);
    EXPECT_EQ(g.profile.XP.Drop, 0);
    EXPECT_EQ(g.profile.XP.Drive, 0);
    EXPECT_EQ(g.profile.XP.Serve, 0);
    EXPECT_EQ(g.profile.XP.Speed, 0);
    EXPECT_EQ(g.profile.XP.Stamina, 0);
    EXPECT_EQ(g.profile.XP_General, 0);
    expectReadyForPlay(g);
    // Made after the controller, the player and the stamina keeper see no skills.
    EXPECT_DOUBLE_EQ(player(h).maxSpeed, 3.5);
    EXPECT_DOUBLE_EQ(g.userFatigue.start, 120);
    EXPECT_EQ(g.user.JO_ANIM[0], rally::joPicture(2, 0)) << "the career outfit";
}

TEST(ControlsHelpOpening, TheCareerHelpOpensFromTheMainMenuAndKeepsTheSkills) {
    Harness h("en", shell::kMainMenuScreen);
    h.frames(1);
    setSkills(h.values(), 300);
    dirtyRallyValues(h.values());
    tapAt(h, kCareerHelpButton);
    ASSERT_EQ(h.screen(), shell::kHelpScreen);
    const state::GameValues& g = h.values();
    EXPECT_EQ(g.profile.XP.Speed, 300);
    EXPECT_EQ(g.profile.XP.Stamina, 300);
    EXPECT_EQ(g.profile.XP_General, 3000);
    expectReadyForPlay(g);
    // With skills of 300 the top speed is 9.5 and the stamina start 420, against 3.5 and 120 with
    // none in the quick help. The figures show that the skills were not only kept but also used.
    EXPECT_DOUBLE_EQ(player(h).maxSpeed, 9.5);
    EXPECT_DOUBLE_EQ(g.userFatigue.start, 420);
    EXPECT_TRUE(h.world().exists(shell::Return::kKind));
    EXPECT_FALSE(h.world().exists(shell::Return_Training_Demo::kKind));
}

TEST(ControlsHelpOpening, TheCareerBackButtonReturnsAtOnceSilentlyAndSavesNothing) {
    Harness h("en", shell::kHelpScreen);
    h.frames(1);
    // Counts the sounds of every name, so a press that plays a different sound fails too.
    const std::size_t soundsBefore = h.session().recorded().played().size();
    tapAt(h, shell::kHelpBackAt);
    EXPECT_EQ(h.screen(), shell::kMainMenuScreen);
    EXPECT_EQ(h.session().recorded().played().size(), soundsBefore);
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(h.saveFolder()) / shell::kSaveFileName));
}

TEST(ControlsHelpOpening, BothHelpsHoldThePlayScreensStandingObjects) {
    for (const char* screen : {shell::kHelpScreen, shell::kHelpDemoScreen}) {
        Harness h("en", screen);
        h.frames(1);
        for (const char* kind :
             {"Test", "ctrl_main", "input", "Button_Clear", "Button_Drop", "Button_Drive",
              "JO_Stamina", "OmbreJO", "CF", "JO", "H_Arrow_Left", "H_Arrow_Right"}) {
            // Exactly one of each: a missing object gives 0 and one laid twice gives 2.
            EXPECT_EQ(h.world().count(kind), 1) << screen << ": " << kind;
        }
        EXPECT_FALSE(h.world().exists("VO")) << "no shuttle flies on a help screen";
        EXPECT_FALSE(h.world().exists("ADV"));
        // The record laid all three stroke keys.
        EXPECT_EQ(h.session().input().virtualKeys().size(), 3u) << screen;
    }
}

// --- layout -------------------------------------------------------------------------------

// The help's own buttons must not steal touches meant for the stroke keys or the restart
// square, and must lie on the screen.
TEST(ControlsHelpLayout, ButtonsStayOnScreenAndClearOfTheControls) {
    for (const char* screen : {shell::kHelpScreen, shell::kHelpDemoScreen}) {
        Harness h("en", screen);
        h.frames(1);
        // A Box is given here as a centre and half sizes, so the halved side appears in both
        // parts; the square fills the top right corner of the screen.
        const runtime::Box restart{
            {h.world().width() - shell::kRestartSquare / 2, shell::kRestartSquare / 2},
            {shell::kRestartSquare / 2, shell::kRestartSquare / 2}};
        for (const char* kind : {shell::H_Arrow_Left::kKind, shell::H_Arrow_Right::kKind,
                                 shell::Return::kKind, shell::Return_Training_Demo::kKind}) {
            const runtime::Object* o = h.world().find(kind);
            // Neither help needs all four kinds; the career one, for instance, has no
            // Return_Training_Demo. An absent kind is skipped here, and the arrows' presence is
            // checked in the test of the standing objects.
            if (o == nullptr) continue;
            const runtime::Box box = o->box();
            for (const Vec2& corner : box.corners()) {
                // When the corners lie in the 840 by 1500 rectangle, the whole box does.
                EXPECT_TRUE(runtime::pointInRect(corner, {0, 0, 840, 1500})) << kind;
            }
            EXPECT_FALSE(runtime::overlaps(box, restart)) << kind;
            for (const shell::StrokeEntry& s : shell::kStrokeButtons) {
                const runtime::Box key{s.at,
                                       {shell::kStrokeKeySide / 2, shell::kStrokeKeySide / 2}};
                EXPECT_FALSE(runtime::overlaps(box, key)) << kind << " over " << s.kind;
            }
        }
    }
}

// --- the help table -------------------------------------------------------------------------

TEST(ControlsHelpTable, FilledByPageWithTheExactTexts) {
    state::GameValues g;
    shell::fillHelpTable(g);
    // The table is indexed by text first and page second, the reverse of kHelpPageTexts: [0][2] is
    // the picture of the third page and [8][2] its last line.
    EXPECT_EQ(g.help.Tab_HELP[0][0], "HELP_Page_Clear");
    EXPECT_EQ(g.help.Tab_HELP[0][1], "HELP_Page_Drop");
    EXPECT_EQ(g.help.Tab_HELP[0][2], "HELP_Page_Drive");
    EXPECT_EQ(g.help.Tab_HELP[1][1], "Use the joystick to move your player");
    EXPECT_EQ(g.help.Tab_HELP[2][1], "AT SERVE: Select a long or a short service");
    // Trailing spaces belong to the texts.
    EXPECT_EQ(g.help.Tab_HELP[5][0], "under player.   ");
    EXPECT_EQ(g.help.Tab_HELP[6][1], "Press 'DROP' button and hold the joystick to ");
    EXPECT_EQ(g.help.Tab_HELP[3][2], "DURING MATCH: ");
    EXPECT_EQ(g.help.Tab_HELP[8][2], "Hold Joystick to direct the stroke.");
}

TEST(ControlsHelpTable, EveryPictureTheHelpNamesIsPainted) {
    Harness h;
    const runtime::Assets& assets = h.session().assets();
    for (const shell::HelpPage& page : shell::kHelpPageTexts) {
        const runtime::Picture* p = assets.picture(page[0]);
        // Fatal, since the next check reads through the pointer.
        ASSERT_NE(p, nullptr) << page[0];
        EXPECT_GE(p->info.frames, 1);
    }
    for (const char* name :
         {"B_RETURN", "B_RETURN_S", "BACK_Match", "BACK_Match_Press", "MATCH_Arrow_Left",
          "MATCH_Arrow_Left_Press", "MATCH_Arrow_Right", "MATCH_Arrow_Right_Press"}) {
        const runtime::Picture* p = assets.picture(name);
        ASSERT_NE(p, nullptr) << name;
        // The origin must be the middle of the picture on both axes. Dividing by 2.0 keeps the
        // half of an odd size: a width of 75 needs an origin at 37.5.
        EXPECT_DOUBLE_EQ(p->info.origin.x, p->info.width / 2.0) << name << " is centred";
        EXPECT_DOUBLE_EQ(p->info.origin.y, p->info.height / 2.0) << name << " is centred";
    }
    EXPECT_NE(assets.picture("BG_Help"), nullptr);
    EXPECT_NE(assets.font("Font11"), nullptr);
}

}  // namespace
