#include "shell/touch_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "art/pictures_controls.h"
#include "drills/drill_host.h"
#include "play/match_host.h"
#include "play/match_screens.h"
#include "runtime/recording_canvas.h"
#include "runtime/world.h"
#include "shell/controls_help.h"
#include "shell/input_record.h"
#include "shell/joystick.h"
#include "shell/touch_manager.h"
#include "state/game_values.h"
#include "state/joystick_direction.h"
#include "support/harness.h"

namespace state {
// Failures name the direction by the game's number.
void PrintTo(JoyDirection d, std::ostream* out) {
    *out << static_cast<int>(d);
}
}  // namespace state

namespace {

using Joy = state::JoyDirection;

using runtime::Vec2;
namespace keys = runtime::keys;

// --- the joystick's sectors, as pure rules ---------------------------------------------

struct SectorCase {
    // Offset from the point where the finger went down. Y grows downwards, so a negative y points
    // up.
    Vec2 knob;
    // The answer when the knob lies less than 20 pixels from the centre on both axes; elsewhere it
    // has no effect.
    Joy previous;
    Joy direction;
};

// Each axis is cut by itself at -20 and 20. The knob (30, -90) is steep enough to be Up by angle,
// but its x is past 20, so it is UpRight; with x 15 it is Up.
TEST(JoystickSectors, SquareGridCutAtTwentyPixels) {
    const SectorCase cases[] = {
        // The eight directions, well inside their sectors.
        {{-60, -60}, Joy::None, Joy::UpLeft},
        {{0, -60}, Joy::None, Joy::Up},
        {{60, -60}, Joy::None, Joy::UpRight},
        {{-60, 0}, Joy::None, Joy::Left},
        {{60, 0}, Joy::None, Joy::Right},
        {{-60, 60}, Joy::None, Joy::DownLeft},
        {{0, 60}, Joy::None, Joy::Down},
        {{60, 60}, Joy::None, Joy::DownRight},
        // A grid, not angles.
        {{30, -90}, Joy::None, Joy::UpRight},
        {{15, -90}, Joy::None, Joy::Up},
        // On the thresholds the later test wins.
        {{-20, -50}, Joy::None, Joy::Up},
        {{-20, -20}, Joy::None, Joy::Left},
        {{20, -20}, Joy::None, Joy::Right},
        {{-50, 20}, Joy::None, Joy::DownLeft},
        {{-20, 20}, Joy::None, Joy::Down},
        {{20, 20}, Joy::None, Joy::DownRight},
        {{20, 0}, Joy::None, Joy::Right},
        {{0, -20}, Joy::None, Joy::Up},
        // Just inside the dead square the previous direction holds, whatever it was.
        {{19.99, -19.99}, Joy::None, Joy::None},
        {{-19.99, 19.99}, Joy::Left, Joy::Left},
        {{0, 0}, Joy::Down, Joy::Down},
        {{19.99, 0}, Joy::UpRight, Joy::UpRight},
    };
    for (const SectorCase& c : cases) {
        EXPECT_EQ(state::joystickDirection(c.knob, c.previous), c.direction)
            << "knob (" << c.knob.x << ", " << c.knob.y << ") after "
            << static_cast<int>(c.previous);
    }
}

TEST(JoystickSectors, DumpsShowEachDirectionByTheGamesNumber) {
    const std::pair<Joy, int> rows[] = {
        {Joy::None, 0},  {Joy::UpLeft, 1},   {Joy::Up, 2},   {Joy::UpRight, 3},   {Joy::Left, 4},
        {Joy::Right, 5}, {Joy::DownLeft, 6}, {Joy::Down, 7}, {Joy::DownRight, 8},
    };
    testing_support::Harness h;
    // The expected numbers are written out rather than cast from the enum, so reordering the
    // enumerators fails here.
    for (const auto& [direction, number] : rows) {
        h.values().controls.Joystick_Val = direction;
        EXPECT_EQ(h.session().dump()["values"]["Joystick_Val"], number);
    }
}

TEST(JoystickSectors, KnobIsShortenedToItsRangeKeepingItsDirection) {
    const Vec2 far = shell::knobOffset({100, 1300}, {400, 1300});
    EXPECT_DOUBLE_EQ(far.x, 100);
    EXPECT_DOUBLE_EQ(far.y, 0);
    // The drag is 500 long (300, 400, 500), so it is scaled by 100 / 500 to (-60, 80).
    const Vec2 diagonal = shell::knobOffset({0, 0}, {-300, 400});
    EXPECT_NEAR(diagonal.x, -60, 1e-9);
    EXPECT_NEAR(diagonal.y, 80, 1e-9);
    // This offset is 50 long, within the range of 100, and stays as it is.
    const Vec2 near = shell::knobOffset({10, 10}, {40, 50});
    EXPECT_DOUBLE_EQ(near.x, 30);
    EXPECT_DOUBLE_EQ(near.y, 40);
}

// --- the objects on test screens -------------------------------------------------------

// Stands for a screen's controller: it offers the host rules that the real one offers.
class Stand_In : public state::GameObject {
  public:
    // Keeps a reference, so the rules must outlive the object. The ones used here live at
    // namespace scope.
    explicit Stand_In(const state::RallyHost& rules) : rules_(rules) {}
    void create() override { state::offerRallyHost(*this, rules_); }

  private:
    const state::RallyHost& rules_;
};

// Must stay above kMatchRules, which is built from it: objects at namespace scope in one file are
// initialised in the order of their definitions.
const state::GameValues kNoValues{};
const play::MatchHost kMatchRules{kNoValues};
const shell::HelpHost kHelpRules;
// Each single-stroke drill ends up with one key on its screen: W for clear, X for drop and C for
// drive.
constexpr drills::DrillHost kClearDrill{state::kStrokeClear, state::ServeCourt::AsSet};
constexpr drills::DrillHost kDropDrill{state::kStrokeDrop, state::ServeCourt::AsSet};
constexpr drills::DrillHost kDriveDrill{state::kStrokeDrive, state::ServeCourt::AsSet};
constexpr drills::DrillHost kServeDrill{state::kAllStrokes, state::ServeCourt::ByDrillSide};

struct Controller {
    const char* kind;
    const state::RallyHost& rules;
};
const Controller kControllers[] = {
    {"GESTION_MATCH", kMatchRules},
    {"GESTION_MATCH_CHALLENGE", kMatchRules},
    {"GESTION_PRACTICE_CLEAR", kClearDrill},
    {"GESTION_PRACTICE_DROP", kDropDrill},
    {"GESTION_PRACTICE_DRIVE", kDriveDrill},
    {"GESTION_PRACTICE_SERVE", kServeDrill},
    {"GESTION_HELP", kHelpRules},
    {"GESTION_HELP_DEMO", kHelpRules},
};

// These three rely on the order of kStrokeButtons: clear, drop, drive. Reordering that table would
// send the touches below to the wrong buttons.
constexpr Vec2 kClearAt = shell::kStrokeButtons[0].at;
constexpr Vec2 kDropAt = shell::kStrokeButtons[1].at;
constexpr Vec2 kDriveAt = shell::kStrokeButtons[2].at;
constexpr Vec2 kOffCourt{500, 700};  // on no button, outside the joystick region

class TouchControls : public ::testing::Test {
  protected:
    TouchControls() {
        shell::registerTouchControls(catalog);
        for (const Controller& c : kControllers) {
            // The factory runs long after this loop, so it copies a pointer to the rules and does
            // not refer to the loop variable.
            const state::RallyHost* rules = &c.rules;
            catalog.addKind(c.kind, [rules] { return std::make_unique<Stand_In>(*rules); });
        }
        // One screen per controller, laid out as the play screens lay theirs.
        addScreen(play::kTournamentMatchScreen, "GESTION_MATCH", state::kAllStrokes);
        addScreen(play::kSingleMatchScreen, "GESTION_MATCH_CHALLENGE", state::kAllStrokes);
        addScreen("PRACTICE_CLEAR", "GESTION_PRACTICE_CLEAR", state::kStrokeClear);
        addScreen("PRACTICE_DROP", "GESTION_PRACTICE_DROP", state::kStrokeDrop);
        addScreen("PRACTICE_DRIVE", "GESTION_PRACTICE_DRIVE", state::kStrokeDrive);
        addScreen("PRACTICE_SERVE", "GESTION_PRACTICE_SERVE", state::kAllStrokes);
        addScreen(shell::kHelpScreen, "GESTION_HELP", state::kAllStrokes);
        addScreen(shell::kHelpDemoScreen, "GESTION_HELP_DEMO", state::kAllStrokes);
        // A clear drill that shows all three buttons: only CLEAR has a key.
        addScreen("CLEAR_ALL_BUTTONS", "GESTION_PRACTICE_CLEAR", state::kAllStrokes);
        // The controls without any controller, and a screen without controls.
        addScreen("NO_CONTROLLER", "", state::kAllStrokes);
        // Has no objects and no entry hook, so entering it does not count in `entries`.
        catalog.addScreen({"BARE", {}, nullptr});

        art::addControlsPictures(assets);
        runtime::Services s;
        s.sound = &sound;
        s.rng = &rng;
        s.input = &in;
        s.assets = &assets;
        // The world goes on reading the catalog after this, so a test may still add a screen of
        // its own before entering it.
        world = std::make_unique<runtime::World>(catalog, s, &values);
    }

    // The two arguments are independent: `strokes` chooses the buttons that are shown, while the
    // controller's rules decide which of them get a key. An empty controller name leaves the
    // controller out.
    void addScreen(const std::string& name, const std::string& controller, unsigned strokes) {
        runtime::Screen screen;
        screen.name = name;
        if (!controller.empty()) screen.objects.push_back({controller, 0, 0});
        shell::addTouchControls(screen.objects, strokes);
        screen.onEnter = [this](runtime::World&) { ++entries; };
        catalog.addScreen(std::move(screen));
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The input's frame is opened before the world steps, so that whatever a test has set
            // since the last frame takes effect in this one.
            in.beginFrame();
            world->frame(canvas);
        }
    }
    // Passes no canvas, so the world steps without drawing. What still works here cannot depend on
    // a draw.
    void frameUndrawn() {
        in.beginFrame();
        world->frame(nullptr);
    }
    void enter(const std::string& screen) {
        world->enter(screen);
        // Cleared after the entry, so that `entries` counts just the restarts that follow.
        entries = 0;
    }
    // Looks the manager up on each call, because a restart replaces it. The result is dereferenced
    // unchecked, so the current screen must have been given the touch controls.
    shell::Test& manager() { return *world->find<shell::Test>(); }
    const state::InputRecord& record() const { return values.controls.input; }
    std::vector<int> laidKeys() const {
        std::vector<int> k;
        for (const runtime::VirtualKey& v : in.virtualKeys()) k.push_back(v.key);
        // Sorted so that the order of laying does not matter. Expected lists must be in ascending
        // key order. Duplicates are kept, so a key laid twice shows up.
        std::sort(k.begin(), k.end());
        return k;
    }

    // Members are destroyed in reverse order, so the world, declared below, goes before the
    // services and values whose addresses it was given.
    runtime::Catalog catalog;
    runtime::Assets assets;
    runtime::SilentSound sound;
    runtime::Rng rng;
    runtime::Input in;
    runtime::RecordingCanvas canvas;
    state::GameValues values;
    std::unique_ptr<runtime::World> world;
    int entries = 0;  // screen entries since `enter`
};

// --- joystick ---

TEST_F(TouchControls, FarDragIsClampedAndDirectionArrivesOneFrameLate) {
    enter(play::kTournamentMatchScreen);
    in.touchDown(0, {100, 1300});
    frame();
    EXPECT_TRUE(manager().joystickActive());
    EXPECT_EQ(values.controls.Joystick_Val, Joy::None);

    // A drag of 300 pixels, which the knob shortens to 100.
    in.touchMove(0, {400, 1300});
    frame();
    EXPECT_DOUBLE_EQ(manager().knob().x, 100);
    EXPECT_DOUBLE_EQ(manager().knob().y, 0);
    EXPECT_EQ(values.controls.Joystick_Val, Joy::Right);  // written in the late step...
    EXPECT_FALSE(record().right);  // ...after the record's update of that frame
    const auto knob = canvas.find("picture", "spr_joystick");
    ASSERT_EQ(knob.size(), 1u);
    // The idle knob is drawn at x 133, so the full range of 100 to the right puts it at 233.
    EXPECT_DOUBLE_EQ(knob[0].x, 233);
    EXPECT_DOUBLE_EQ(knob[0].y, 1335);

    frame();
    EXPECT_TRUE(record().right);
    EXPECT_FALSE(record().left || record().up || record().down);
}

TEST_F(TouchControls, TheDirectionArrivesWithoutAnyDrawing) {
    enter(play::kTournamentMatchScreen);
    in.touchDown(0, {100, 1300});
    frameUndrawn();
    // 60 pixels left of where the finger went down, past the limit of 20.
    in.touchMove(0, {40, 1300});
    frameUndrawn();
    EXPECT_EQ(values.controls.Joystick_Val, Joy::Left);
    EXPECT_FALSE(record().left);
    frameUndrawn();
    EXPECT_TRUE(record().left);
}

TEST_F(TouchControls, KnobIsDrawnFlooredAndCentredWhenIdle) {
    enter(play::kTournamentMatchScreen);
    frame();
    auto base = canvas.find("picture", "spr_joy_base");
    auto knob = canvas.find("picture", "spr_joystick");
    ASSERT_EQ(base.size(), 1u);
    ASSERT_EQ(knob.size(), 1u);
    EXPECT_DOUBLE_EQ(base[0].x, 133);
    EXPECT_DOUBLE_EQ(base[0].y, 1335);
    EXPECT_DOUBLE_EQ(knob[0].x, 133);
    EXPECT_DOUBLE_EQ(knob[0].y, 1335);

    in.touchDown(0, {100, 1300});
    frame();
    in.touchMove(0, {130.7, 1269.4});  // offset (30.7, -30.6)
    frame();
    knob = canvas.find("picture", "spr_joystick");
    ASSERT_EQ(knob.size(), 1u);
    // 133 + 30.7 is 163.7 and 1335 - 30.6 is 1304.4; both are floored. Rounding to nearest would
    // give 164 for x.
    EXPECT_DOUBLE_EQ(knob[0].x, 163);
    EXPECT_DOUBLE_EQ(knob[0].y, 1304);
    EXPECT_EQ(values.controls.Joystick_Val, Joy::UpRight);
}

TEST_F(TouchControls, OnlyATouchThatBeginsLeftOf256TakesTheJoystick) {
    enter(play::kTournamentMatchScreen);
    in.touchDown(0, {256, 1300});
    frame();
    in.touchMove(0, {60, 1300});  // slides into the region
    // Two frames, because a direction wrongly taken in the first would reach the record in the
    // second.
    frame(2);
    EXPECT_FALSE(manager().joystickActive());
    EXPECT_EQ(values.controls.Joystick_Val, Joy::None);
    EXPECT_FALSE(record().left);

    in.touchUp(0);
    // The lift needs a frame of its own, so that slot 0 then begins a new touch instead of going
    // on with the old one.
    frame();
    in.touchDown(0, {255.5, 1300});
    frame();
    EXPECT_TRUE(manager().joystickActive());
}

TEST_F(TouchControls, ASecondTouchInTheRegionMovesNothing) {
    enter(play::kTournamentMatchScreen);
    in.touchDown(0, {100, 1300});
    frame();
    in.touchDown(1, {50, 1250});
    frame();
    // 250 pixels up would read as Up if the manager followed this finger.
    in.touchMove(1, {50, 1000});
    frame(2);
    EXPECT_EQ(manager().joystickSlot(), 0);
    EXPECT_DOUBLE_EQ(manager().knob().y, 0);
    EXPECT_EQ(values.controls.Joystick_Val, Joy::None);

    // When the joystick's finger lifts, the other one does not inherit it.
    in.touchUp(0);
    frame(2);
    EXPECT_FALSE(manager().joystickActive());
}

TEST_F(TouchControls, DeadZoneHoldsTheLastDirectionUntilTheFingerLifts) {
    enter(play::kTournamentMatchScreen);
    in.touchDown(0, {100, 1300});
    frame();
    in.touchMove(0, {40, 1300});
    frame(2);
    EXPECT_EQ(values.controls.Joystick_Val, Joy::Left);
    EXPECT_TRUE(record().left);

    in.touchMove(0, {90, 1310});  // back within 20 px on both axes
    // The offset is now (-10, 10). Several frames run to show that Left is held and does not fade.
    frame(3);
    EXPECT_EQ(values.controls.Joystick_Val, Joy::Left);
    EXPECT_TRUE(record().left);

    in.touchUp(0);
    // The lift clears Joystick_Val in this frame's late step, so the record follows in the next
    // one, just as when a direction arrives.
    frame();
    EXPECT_EQ(values.controls.Joystick_Val, Joy::None);
    EXPECT_TRUE(record().left);  // the record updated before the late step
    frame();
    EXPECT_FALSE(record().left);
}

TEST_F(TouchControls, ATouchThatNeverLeavesTheDeadZoneKeepsNoDirection) {
    enter(play::kTournamentMatchScreen);
    in.touchDown(0, {100, 1300});
    frame();
    // The offset is (19, -19), one pixel short of the limit on both axes, and there is no earlier
    // direction to hold.
    in.touchMove(0, {119, 1281});
    frame(3);
    EXPECT_TRUE(manager().joystickActive());
    EXPECT_EQ(values.controls.Joystick_Val, Joy::None);
}

TEST_F(TouchControls, EachScreenEntryStartsFromNoDirection) {
    values.controls.Joystick_Val = Joy::DownRight;
    values.controls.input.down = true;
    enter("PRACTICE_DRIVE");
    // No frame has run since `enter`, so the entry itself has to clear both the joystick value and
    // the record left by an earlier screen.
    EXPECT_EQ(values.controls.Joystick_Val, Joy::None);
    EXPECT_FALSE(record().down);
}

// --- restart square ---

struct SquareCase {
    Vec2 at;
    bool restarts;
};

// The square spans x 712 to 840 and y 0 to 128. Its corners restart, and a tenth of a pixel
// outside does not.
TEST_F(TouchControls, RestartSquareIsTheTopRight128PixelsEdgesIncluded) {
    const SquareCase cases[] = {
        {{712, 0}, true},      {{840, 128}, true}, {{776, 64}, true},
        {{840, 0}, true},      {{712, 128}, true}, {{711.9, 64}, false},
        {{776, 128.1}, false}, {{700, 10}, false}, {{776, 200}, false},
    };
    for (const SquareCase& c : cases) {
        enter(play::kTournamentMatchScreen);
        in.touchDown(0, c.at);
        frame();
        EXPECT_EQ(entries, c.restarts ? 1 : 0) << c.at.x << ", " << c.at.y;
        in.touchUp(0);
        // Lets the lift be seen, so that the next case starts with a fresh touch in slot 0.
        frame();
    }
}

TEST_F(TouchControls, RestartMakesTheScreenAfreshWithItsOwnKeysOnce) {
    enter(play::kTournamentMatchScreen);
    in.touchDown(0, {100, 1300});
    frame();
    in.touchMove(0, {10, 1300});
    frame(2);
    in.touchUp(0);
    frame();
    // Kept for comparing addresses. It must not be dereferenced after the restart, which replaces
    // the manager.
    const shell::Test* before = &manager();
    in.touchDown(0, {800, 40});
    frame();
    in.touchUp(0);
    frame();
    EXPECT_EQ(entries, 1);
    EXPECT_NE(&manager(), before);
    // Three entries and no more: the keys of the first entry must be gone before the new ones are
    // laid, or each would appear twice here.
    EXPECT_EQ(laidKeys(), (std::vector<int>{keys::C, keys::W, keys::X}));
}

TEST_F(TouchControls, OtherTouchesBlockTheRestartSquare) {
    // The joystick held.
    enter(play::kTournamentMatchScreen);
    in.touchDown(0, {100, 1300});
    frame();
    in.touchDown(1, {800, 40});
    frame(3);
    EXPECT_EQ(entries, 0);

    // A finger down elsewhere.
    enter(play::kTournamentMatchScreen);
    // Entering a screen does not lift fingers, and slots 0 and 1 are still down from the part
    // above.
    in.reset();
    in.touchDown(0, kOffCourt);
    frame();
    in.touchDown(1, {800, 40});
    frame(3);
    EXPECT_EQ(entries, 0);

    // Once the other finger has lifted, the finger left on the square restarts.
    in.touchUp(0);
    frame();
    // The frame that sees the other finger lift still counts it as blocking, so the restart comes
    // one frame later.
    EXPECT_EQ(entries, 0);
    frame();
    EXPECT_EQ(entries, 1);
}

TEST_F(TouchControls, TouchesOfOneFrameAreExaminedFromTheLowestSlot) {
    // Slot 0 on a stroke button becomes the tracked touch and blocks slot 1.
    enter(play::kTournamentMatchScreen);
    in.touchDown(0, kClearAt);
    in.touchDown(1, {800, 40});
    frame();
    // Both fingers landed before the same frame, so the slot number, and not time, decides which
    // is handled first.
    EXPECT_EQ(entries, 0);
    EXPECT_TRUE(manager().trackedActive());
    EXPECT_EQ(manager().trackedSlot(), 0);

    // Slot 0 on the square is tested before slot 1 can block it.
    enter(play::kTournamentMatchScreen);
    in.reset();
    in.touchDown(0, {800, 40});
    in.touchDown(1, kClearAt);
    frame();
    EXPECT_EQ(entries, 1);
}

TEST_F(TouchControls, AFingerLeftOnTheSquareRestartsEveryFrame) {
    enter("PRACTICE_CLEAR");
    in.touchDown(0, {800, 40});
    // Each new manager finds the finger still on the square and restarts again, which gives one
    // entry per frame. Unlike the joystick, the square does not need a touch that begins on it.
    frame(4);
    EXPECT_EQ(entries, 4);
    in.touchUp(0);
    frame(2);
    EXPECT_EQ(entries, 4);
}

// --- the record ---

TEST_F(TouchControls, ArrowKeysFeedTheDirectionFlags) {
    struct Case {
        int key;
        // A pointer to the member, so that one loop can test a different flag of the record for
        // each key.
        bool state::InputRecord::*flag;
    };
    const Case cases[] = {{keys::Up, &state::InputRecord::up},
                          {keys::Down, &state::InputRecord::down},
                          {keys::Left, &state::InputRecord::left},
                          {keys::Right, &state::InputRecord::right}};
    enter("NO_CONTROLLER");
    for (const Case& c : cases) {
        in.keyDown(c.key);
        frame();
        EXPECT_TRUE(record().*c.flag) << c.key;
        // Adds the four flags as 0 or 1; a sum of 1 shows that no other direction was set along
        // with the expected one.
        int set = record().up + record().down + record().left + record().right;
        EXPECT_EQ(set, 1) << c.key;
        in.keyUp(c.key);
        frame();
        EXPECT_FALSE(record().*c.flag) << c.key;
    }
}

TEST_F(TouchControls, DiagonalDirectionsSetTwoDirectionFlags) {
    struct Case {
        Joy direction;
        bool up, down, left, right;
    };
    const Case cases[] = {
        {Joy::None, false, false, false, false},   {Joy::UpLeft, true, false, true, false},
        {Joy::Up, true, false, false, false},      {Joy::UpRight, true, false, false, true},
        {Joy::Left, false, false, true, false},    {Joy::Right, false, false, false, true},
        {Joy::DownLeft, false, true, true, false}, {Joy::Down, false, true, false, false},
        {Joy::DownRight, false, true, false, true}};
    // No touch manager on this screen, so Joystick_Val is ours to set.
    runtime::Screen screen{"RECORD_ONLY", {{"ctrl_main", 0, 0}}, nullptr};
    catalog.addScreen(screen);
    enter("RECORD_ONLY");
    for (const Case& c : cases) {
        values.controls.Joystick_Val = c.direction;
        // One frame is enough here: the value is already set when the record updates, whereas the
        // touch manager writes it after that update.
        frame();
        EXPECT_EQ(record().up, c.up) << static_cast<int>(c.direction);
        EXPECT_EQ(record().down, c.down) << static_cast<int>(c.direction);
        EXPECT_EQ(record().left, c.left) << static_cast<int>(c.direction);
        EXPECT_EQ(record().right, c.right) << static_cast<int>(c.direction);
    }
}

TEST_F(TouchControls, ReleasedFlagsAreTrueInExactlyOneFrame) {
    enter("NO_CONTROLLER");
    in.keyDown(keys::W);
    frame(3);
    EXPECT_TRUE(record().W_Size);
    EXPECT_FALSE(record().W_Size_R);
    in.keyUp(keys::W);
    int released = 0;
    // Runs on past the release, so that a flag that comes late, stays on or fires twice changes
    // the count.
    for (int i = 0; i < 5; ++i) {
        frame();
        released += record().W_Size_R;
        EXPECT_FALSE(record().W_Size);
    }
    EXPECT_EQ(released, 1);
}

TEST_F(TouchControls, VirtualKeysHoldWhileAFingerIsOnThemAndReleaseOnce) {
    enter(play::kTournamentMatchScreen);
    in.touchDown(0, kDriveAt);
    // This point is about 89 pixels from the centre, so a circle of radius 64 would miss it and
    // the 128 pixel square does not.
    in.touchDown(1, {kDropAt.x + 63, kDropAt.y - 63});  // inside the square's corner
    frame(3);
    EXPECT_TRUE(record().C_Size);
    EXPECT_TRUE(record().X_Size);
    EXPECT_FALSE(record().W_Size);

    in.touchUp(0);
    in.touchUp(1);
    frame();
    EXPECT_TRUE(record().C_Size_R);
    EXPECT_TRUE(record().X_Size_R);
    EXPECT_FALSE(record().C_Size || record().X_Size);
    frame();
    EXPECT_FALSE(record().C_Size_R || record().X_Size_R);
}

TEST_F(TouchControls, SlidingOffAVirtualKeyReleasesIt) {
    enter(play::kTournamentMatchScreen);
    in.touchDown(0, kClearAt);
    frame(2);
    // One pixel past the half side of 64. The finger stays down, so leaving the key's area is what
    // releases it.
    in.touchMove(0, {kClearAt.x, kClearAt.y - 65});
    frame();
    EXPECT_FALSE(record().W_Size);
    EXPECT_TRUE(record().W_Size_R);
}

struct LayingCase {
    const char* screen;
    // In ascending order, to match what laidKeys returns.
    std::vector<int> keys;
};

// The buttons alone lay nothing: NO_CONTROLLER shows all three and has no keys. The same three
// buttons get one key under the clear drill and three under a match.
TEST_F(TouchControls, KeysAreLaidByTheControllerThatExists) {
    const LayingCase cases[] = {
        {play::kTournamentMatchScreen, {keys::C, keys::W, keys::X}},
        {play::kSingleMatchScreen, {keys::C, keys::W, keys::X}},
        {"PRACTICE_CLEAR", {keys::W}},
        {"PRACTICE_DROP", {keys::X}},
        {"PRACTICE_DRIVE", {keys::C}},
        {"PRACTICE_SERVE", {keys::C, keys::W, keys::X}},
        {shell::kHelpScreen, {keys::C, keys::W, keys::X}},
        {shell::kHelpDemoScreen, {keys::C, keys::W, keys::X}},
        {"CLEAR_ALL_BUTTONS", {keys::W}},
        {"NO_CONTROLLER", {}},
        {"BARE", {}},
    };
    for (const LayingCase& c : cases) {
        enter(c.screen);
        EXPECT_EQ(laidKeys(), c.keys) << c.screen;
    }
}

TEST_F(TouchControls, EachKeyIsThe128SquareCentredOnItsButton) {
    enter(play::kTournamentMatchScreen);
    ASSERT_EQ(in.virtualKeys().size(), 3u);
    for (const runtime::VirtualKey& v : in.virtualKeys()) {
        // Matched by key code, so the test does not depend on the order in which the keys were
        // laid.
        const auto button =
            std::find_if(shell::kStrokeButtons.begin(), shell::kStrokeButtons.end(),
                         [&](const shell::StrokeEntry& s) { return s.key == v.key; });
        ASSERT_NE(button, shell::kStrokeButtons.end());
        EXPECT_DOUBLE_EQ(v.area.left, button->at.x - 64);
        EXPECT_DOUBLE_EQ(v.area.top, button->at.y - 64);
        EXPECT_DOUBLE_EQ(v.area.right, button->at.x + 64);
        EXPECT_DOUBLE_EQ(v.area.bottom, button->at.y + 64);
        // The picture covers exactly the square that answers.
        const runtime::Picture* normal = assets.picture(button->normal);
        const runtime::Picture* pressed = assets.picture(button->pressed);
        ASSERT_NE(normal, nullptr);
        ASSERT_NE(pressed, nullptr);
        EXPECT_EQ(normal->info.width, 128);
        EXPECT_EQ(normal->info.height, 128);
        // A width of 128 with the origin at 64 covers the position minus 64 to plus 64, the same
        // bounds as the key's area above.
        EXPECT_DOUBLE_EQ(normal->info.origin.x, 64);
        EXPECT_DOUBLE_EQ(normal->info.origin.y, 64);
        EXPECT_EQ(pressed->info.width, 128);
    }
}

TEST_F(TouchControls, AButtonWithoutAKeyProducesNoKey) {
    enter("CLEAR_ALL_BUTTONS");
    in.touchDown(0, kDropAt);
    in.touchDown(1, kDriveAt);
    frame(2);
    EXPECT_FALSE(record().X_Size);
    EXPECT_FALSE(record().C_Size);
}

TEST_F(TouchControls, KeysAreRemovedOnAScreenChange) {
    enter(play::kTournamentMatchScreen);
    world->goTo("PRACTICE_CLEAR");
    // goTo leaves the change to the next frame, unlike `enter`, which acts at once.
    frame();
    ASSERT_EQ(world->screenName(), "PRACTICE_CLEAR");
    EXPECT_EQ(laidKeys(), std::vector<int>{keys::W});
    // The match's DROP square no longer answers in the clear drill.
    in.touchDown(0, kDropAt);
    frame(2);
    EXPECT_FALSE(record().X_Size);
    in.touchUp(0);
    frame();

    world->goTo("BARE");
    frame();
    EXPECT_TRUE(in.virtualKeys().empty());
    in.touchDown(0, kClearAt);
    frame(2);
    // BARE has no object that updates the record, so the input is asked directly.
    EXPECT_FALSE(in.keyHeld(keys::W));
}

TEST_F(TouchControls, KeyHeldAcrossAScreenChangeStopsWithoutARelease) {
    enter(play::kTournamentMatchScreen);
    in.touchDown(0, kClearAt);
    frame(2);
    ASSERT_TRUE(record().W_Size);
    world->goTo("PRACTICE_DROP");
    frame();
    // The finger lifts where the W key used to be. That key went with the old screen, so neither
    // the change nor the lift may count as a release, which the game would take for a stroke
    // button being let go.
    in.touchUp(0);
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_FALSE(record().W_Size);
        EXPECT_FALSE(record().W_Size_R);
    }
}

// --- the buttons' pictures ---

TEST_F(TouchControls, StrokeButtonShowsItsPressedPictureWhileTouched) {
    enter(play::kTournamentMatchScreen);
    // The pointer can be kept for the whole test because the screen is neither changed nor
    // restarted.
    runtime::Object* drop = world->find("Button_Drop");
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->picture, "B_Drop_150");
    in.touchDown(0, kDropAt);
    frame();
    EXPECT_EQ(drop->picture, "B_Drop_Press_150");
    in.touchUp(0);
    frame();
    EXPECT_EQ(drop->picture, "B_Drop_150");

    // A finger that slides off and lifts elsewhere does not leave it pressed.
    in.touchDown(0, kDropAt);
    frame();
    in.touchMove(0, kOffCourt);
    frame();
    in.touchUp(0);
    frame();
    EXPECT_EQ(drop->picture, "B_Drop_150");
}

TEST_F(TouchControls, ButtonsStandClearOfTheJoystickAndTheRestartSquare) {
    for (const shell::StrokeEntry& b : shell::kStrokeButtons) {
        // A button's square starts at or right of the joystick region's edge, so a touch on a
        // button cannot also take the joystick.
        EXPECT_GE(b.at.x - 64, shell::kJoyRegion) << b.kind;
        EXPECT_LE(b.at.x + 64, runtime::kScreenWidth) << b.kind;
        EXPECT_LE(b.at.y + 64, runtime::kScreenHeight) << b.kind;
        EXPECT_GT(b.at.y - 64, 1154) << b.kind;  // below the court's base line
    }
    for (std::size_t i = 1; i < shell::kStrokeButtons.size(); ++i) {
        // The table must run from left to right. Centres at least 128 apart mean that two squares
        // can touch but not overlap.
        EXPECT_GE(shell::kStrokeButtons[i].at.x - shell::kStrokeButtons[i - 1].at.x, 128);
    }
}

}  // namespace
