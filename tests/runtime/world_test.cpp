/*
 * Runs a small world frame by frame and checks which handlers it calls, in what order, and what
 * its queries answer in between. Logging objects append "kind:handler" lines to a Log that the
 * world was given and lends back by type. A typical test enters a screen, creates objects, empties
 * the log, runs a frame and compares the lines. The later part registers kinds by their type and
 * checks that a kind gets just the handlers it has, while motion, frame counter and default
 * drawing go on regardless.
 */
#include "runtime/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/null_canvas.h"
#include "runtime/recording_canvas.h"
#include "runtime/text_metrics.h"
#include "support/param_names.h"

namespace {

// Handed to the world as a pointer and reached again through values<Log>(), so objects need no
// link to the test that made them.
struct Log {
    std::vector<std::string> lines;
    std::uint64_t frame = 0;
};

// Logs every handler as "kind:handler".
class Logger : public runtime::Object {
  public:
    // A spy: it logs from the const drawing handlers too.
    Log& log() const { return const_cast<Log&>(world().values<Log>()); }
    // The prefix is the kind an object was created as, not its class, so one class can stand for
    // "a", "b" and "late" and still give distinct lines.
    void note(const std::string& what) const { log().lines.push_back(kind() + ":" + what); }

    void create() override { note("create"); }
    void step() override { note("step"); }
    void draw(runtime::Canvas&) const override { note("draw"); }
    void drawOverlay(runtime::Canvas&) const override { note("overlay"); }
    void onTimer(int i) override { note("timer" + std::to_string(i)); }
    void onPress() override { note("press"); }
    void onRelease() override { note("release"); }
    void onEnter() override { note("enter"); }
    void onLeave() override { note("leave"); }
    void onCollide(runtime::Object& other) override {
        // The casts drop the fraction, so the line reads x=102 and not x=102.000000.
        note("collide " + other.kind() + " x=" + std::to_string(static_cast<int>(x)) +
             " frame=" + std::to_string(static_cast<int>(frame)));
    }
    void onLeaveScreen() override { note("outside"); }
};

// Creates a Logger "late" in its first step.
class Spawner : public Logger {
  public:
    void step() override {
        Logger::step();
        // Creates once per spawner, so the second frame shows the new object's stepping without
        // another create line.
        if (!spawned) {
            spawned = true;
            world().create("late", 0, 0);
        }
    }
    bool spawned = false;
};

// A Logger that logs its late steps too; `onLate` runs in its late step.
class LateLogger : public Logger {
  public:
    void lateStep() override {
        note("late");
        // Runs after the note, so whatever the callback causes is logged behind "late". Most
        // objects have no callback, and calling an empty std::function would throw.
        if (onLate) onLate(*this);
    }
    void lateStepOverlay() override { note("late overlay"); }
    std::function<void(LateLogger&)> onLate;
};

// Gives each test a fresh world with three screens, one picture and kinds for both logger classes.
// Tests may add kinds and pictures later, since the world looks them up in the catalog and assets
// held here.
class Fixture : public ::testing::Test {
  protected:
    Fixture() {
        for (const char* k : {"a", "b", "c", "late", "other"}) {
            catalog.addKind(k, [] { return std::make_unique<Logger>(); });
        }
        for (const char* k : {"la", "lb", "lc"}) {
            catalog.addKind(k, [] { return std::make_unique<LateLogger>(); });
        }
        catalog.addKind("spawner", [] { return std::make_unique<Spawner>(); });
        catalog.addScreen({"ONE", {{"a", 10, 10}, {"b", 20, 20}}, nullptr});
        catalog.addScreen({"TWO", {{"c", 30, 30}}, nullptr});
        catalog.addScreen({"EMPTY", {}, nullptr});
        // The 4 is the number of frames, which the counter tests rely on: a counter that reaches 4
        // goes back to 0.
        assets.addPicture("P", {10, 10, {5, 5}, 4, {}}, nullptr);
        runtime::Services s;
        s.sound = &sound;
        s.rng = &rng;
        s.input = &input;
        s.assets = &assets;
        world = std::make_unique<runtime::World>(catalog, s, &log);
    }
    // Input is brought up to date before the world reads it, so a touch put down before this call
    // is pressed in this very frame.
    void frame() {
        input.beginFrame();
        world->frame(canvas);
    }
    void frameUndrawn() {
        input.beginFrame();
        // A null canvas asks for a frame without drawing; the rest of the frame still runs.
        world->frame(nullptr);
    }
    // Only for "la", "lb" and "lc", which the constructor registers as LateLogger; with another
    // kind the unchecked cast would be undefined behaviour. The world owns the object.
    LateLogger& late(const char* kind, double depth = 0) {
        auto& o = static_cast<LateLogger&>(world->create(kind, 0, 0));
        o.depth = depth;
        return o;
    }
    // Returns the lines since the last call and empties the log. Tests call it after their setup
    // so that create lines don't mix with those of the frame.
    std::vector<std::string> take() {
        auto lines = log.lines;
        log.lines.clear();
        return lines;
    }

    runtime::Catalog catalog;
    runtime::Assets assets;
    runtime::SilentSound sound;
    runtime::Rng rng;
    runtime::Input input;
    runtime::NullCanvas canvas;
    Log log;
    // Declared last and so destroyed first, because it holds pointers to the services and the log
    // above.
    std::unique_ptr<runtime::World> world;
};

using Lines = std::vector<std::string>;

TEST_F(Fixture, OneFrameRunsTimersTouchStepMotionCountersCollisionsDraw) {
    world->enter("EMPTY");
    auto& a = world->create("a", 100, 100);
    a.picture = "P";
    // Fires in the very next frame, ahead of touch and step.
    a.timer[3] = 1;
    a.touchable = true;
    a.speed = 2;
    a.direction = 0;
    a.animSpeed = 1;
    // Only a names a partner, so a gets a collide line and b gets none.
    a.collidesWith = {"b"};
    auto& b = world->create("b", 107, 100);
    b.picture = "P";
    take();
    // A new touch on the object gives an enter and then a press, both before any object steps.
    input.touchDown(0, {100, 100});
    frame();
    // Collision sees the moved position (x 102, now touching b) and the advanced counter.
    EXPECT_EQ(take(),
              (Lines{"a:timer3", "a:enter", "a:press", "a:step", "b:step",
                     "a:collide b x=102 frame=1", "a:draw", "b:draw", "a:overlay", "b:overlay"}));
}

TEST_F(Fixture, TimerSetToKFiresKFramesLater) {
    world->enter("EMPTY");
    auto& a = world->create("a", 0, 0);
    take();
    frame();  // frame n: the timer is set during this frame
    // Set between frames, as if by a handler of frame n: the next two frames pass quietly and the
    // third one fires.
    a.timer[0] = 3;
    int fired = -1;
    for (int k = 1; k <= 5; ++k) {
        frame();
        for (const auto& line : take()) {
            // Keeps the last match, so a second firing in frame 4 or 5 would also fail the test.
            if (line == "a:timer0") fired = k;
        }
    }
    EXPECT_EQ(fired, 3);
}

TEST_F(Fixture, ObjectCreatedDuringStepFirstStepsNextFrame) {
    world->enter("EMPTY");
    world->create("spawner", 0, 0);
    world->create("b", 0, 0);
    take();
    frame();
    // create runs at once, inside the spawner's step, and the new object is drawn in the same
    // frame. Its first step has to wait, or "late:step" would follow "b:step" here.
    EXPECT_EQ(take(), (Lines{"spawner:step", "late:create", "b:step", "spawner:draw", "b:draw",
                             "late:draw", "spawner:overlay", "b:overlay", "late:overlay"}));
    frame();
    const Lines second = take();
    EXPECT_EQ(Lines(second.begin(), second.begin() + 3),
              (Lines{"spawner:step", "b:step", "late:step"}));
}

TEST_F(Fixture, DrawingGoesByDepthThenCreationOrder) {
    world->enter("EMPTY");
    world->create("a", 0, 0).depth = 0;
    world->create("b", 0, 0).depth = 10;
    world->create("c", 0, 0).depth = 0;
    world->create("other", 0, 0).depth = -5;
    take();
    frame();
    Lines draws;
    for (const auto& line : take()) {
        // Leaves out the step and overlay lines, so only the order of the main drawing is
        // compared.
        if (line.ends_with(":draw")) draws.push_back(line);
    }
    // Greater depth is drawn earlier and so lies behind: 10, then the two at 0 in the order of
    // their creation, then -5.
    EXPECT_EQ(draws, (Lines{"b:draw", "a:draw", "c:draw", "other:draw"}));
}

TEST_F(Fixture, LateStepsFollowCollisionsInDrawingOrderAndTheOverlaysFollowThem) {
    world->enter("EMPTY");
    auto& a = late("la", 0);
    a.picture = "P";
    a.collidesWith = {"lb"};
    late("lb", 10).picture = "P";
    late("lc", 0);
    take();
    frame();
    // Steps go by creation, while late steps and drawing go by depth, so lb at 10 comes first from
    // there on. Each phase finishes for all objects before the next begins. frame=1 comes from the
    // counter's default advance of 1 a frame.
    EXPECT_EQ(take(),
              (Lines{"la:step", "lb:step", "lc:step", "la:collide lb x=0 frame=1", "lb:late",
                     "la:late", "lc:late", "lb:late overlay", "la:late overlay", "lc:late overlay",
                     "lb:draw", "la:draw", "lc:draw", "lb:overlay", "la:overlay", "lc:overlay"}));
}

TEST_F(Fixture, AFrameWithoutACanvasRunsAllButTheDrawing) {
    world->enter("EMPTY");
    late("la", 0).timer[0] = 1;
    late("lb", 10);
    take();
    frameUndrawn();
    EXPECT_EQ(take(), (Lines{"la:timer0", "la:step", "lb:step", "lb:late", "la:late",
                             "lb:late overlay", "la:late overlay"}));
    // A frame counts even when nothing is drawn.
    EXPECT_EQ(world->frameNumber(), 1u);
}

TEST_F(Fixture, ObjectMadeInALateStepActsAndDrawsFromTheNextFrame) {
    world->enter("EMPTY");
    late("la").onLate = [](LateLogger& self) {
        // The check keeps la from making another lb in each later frame.
        if (!self.world().exists("lb")) self.world().create("lb", 0, 0);
    };
    take();
    frame();
    // Unlike an object made in a step, one made in a late step is not even drawn in its first
    // frame; only its create shows.
    EXPECT_EQ(take(), (Lines{"la:step", "la:late", "lb:create", "la:late overlay", "la:draw",
                             "la:overlay"}));
    frame();
    EXPECT_EQ(take(), (Lines{"la:step", "lb:step", "la:late", "lb:late", "la:late overlay",
                             "lb:late overlay", "la:draw", "lb:draw", "la:overlay", "lb:overlay"}));
}

TEST_F(Fixture, ALateStepThatPutsAnObjectOutOfPlayKeepsItsLateStepAndDrawingAway) {
    world->enter("EMPTY");
    // Both have the same depth and la was created first, so its late step runs before lb's turn
    // and can still take it away.
    late("la").onLate = [](LateLogger& self) { self.world().deactivateAll("lb"); };
    late("lb");
    take();
    frame();
    EXPECT_EQ(take(),
              (Lines{"la:step", "lb:step", "la:late", "la:late overlay", "la:draw", "la:overlay"}));
}

TEST_F(Fixture, InvisibleObjectsTakeTheirLateStepsButAreNotDrawn) {
    world->enter("EMPTY");
    // Hides the object from draw and overlay alone; its steps and late steps go on.
    late("la").visible = false;
    take();
    frame();
    EXPECT_EQ(take(), (Lines{"la:step", "la:late", "la:late overlay"}));
}

TEST_F(Fixture, TextMeasuresWithTheBackEndsFontsWhenItLendsThem) {
    struct Wide : runtime::TextMeasure {
        runtime::Vec2 measure(std::string_view, const runtime::TextStyle&) override {
            return {300, 40};
        }
    } fonts;
    runtime::TextStyle style;
    style.font = "Font18_Accueil";
    // What the world answers while no measurer is lent; setting the service below takes effect
    // with the next question.
    const runtime::Vec2 fixed = runtime::fixedTextSize("Match", style, &assets);
    EXPECT_EQ(world->measureText("Match", style).x, fixed.x);
    world->services().text = &fonts;
    EXPECT_EQ(world->measureText("Match", style).x, 300);
    EXPECT_EQ(world->measureText("Match", style).y, 40);
}

TEST_F(Fixture, DeactivatedObjectsAreInvisibleAndTheirTimersWait) {
    world->enter("EMPTY");
    auto& a = world->create("a", 0, 0);
    a.timer[1] = 2;
    world->deactivate(a);
    EXPECT_FALSE(world->exists("a"));
    EXPECT_EQ(world->find("a"), nullptr);
    EXPECT_TRUE(world->all("a").empty());
    take();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(take().empty());  // no step, draw or timer while out of play
    // The reference stays good while the object is out of play, though no query finds it then.
    world->activate(a);
    EXPECT_EQ(world->find("a"), &a);
    // The timer still stands at 2 after five frames out of play. This frame passes without it, so
    // the step comes first; the next frame opens with the timer.
    frame();
    EXPECT_EQ(take().front(), "a:step");
    frame();
    EXPECT_EQ(take().front(), "a:timer1");
}

TEST_F(Fixture, ChangeKindKeepsPlaceAndUpdateSlot) {
    world->enter("EMPTY");
    world->create("a", 0, 0);
    auto& b = world->create("b", 42, 24);
    world->create("c", 0, 0);
    take();
    // The new kind's create runs at once, and the returned reference is the one to use from here
    // on.
    auto& changed = world->changeKind(b, "other");
    EXPECT_EQ(changed.x, 42);
    EXPECT_EQ(changed.y, 24);
    EXPECT_FALSE(world->exists("b"));
    EXPECT_EQ(take(), (Lines{"other:create"}));
    frame();
    const Lines lines = take();
    // The changed object steps between a and c, in b's old slot; treated as newly created, it
    // would step last.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3), (Lines{"a:step", "other:step", "c:step"}));
}

TEST_F(Fixture, ScreenChangeTakesEffectAtTheEndOfTheFrame) {
    world->enter("ONE");
    EXPECT_EQ(take(), (Lines{"a:create", "b:create"}));
    // Only records the wish, unlike enter, which changes the screen at once. Objects can therefore
    // ask for a change in mid-frame without losing the ones still to run.
    world->goTo("TWO");
    EXPECT_EQ(world->screenName(), "ONE");
    frame();
    const Lines lines = take();
    // The old screen finishes its frame, then the new one's objects come.
    EXPECT_EQ(lines.back(), "c:create");
    EXPECT_EQ(lines.front(), "a:step");
    EXPECT_EQ(world->screenName(), "TWO");
    EXPECT_FALSE(world->exists("a"));
    EXPECT_TRUE(world->exists("c"));
}

TEST_F(Fixture, UnknownScreenLeavesTheCurrentOneStanding) {
    world->enter("ONE");
    world->goTo("NOWHERE");
    frame();
    EXPECT_EQ(world->screenName(), "ONE");
    EXPECT_TRUE(world->exists("a"));
}

TEST_F(Fixture, RestartEntersTheSameScreenAfresh) {
    world->enter("ONE");
    auto* before = world->find("a");
    before->x = 500;
    world->restart();
    frame();
    // Looked up again, because before points to an object of the run that has ended. The new one
    // comes from the screen's list, at x 10 and not 500.
    ASSERT_NE(world->find("a"), nullptr);
    EXPECT_EQ(world->find("a")->x, 10);
}

TEST_F(Fixture, ScreenChangeRemovesVirtualKeys) {
    world->enter("ONE");
    // The keys live in the input, which outlasts a screen, so the world has to clear them or the
    // next screen would inherit this one.
    input.addVirtualKey({{0, 0, 100, 100}, runtime::keys::W});
    world->goTo("TWO");
    frame();
    EXPECT_TRUE(input.virtualKeys().empty());
}

TEST_F(Fixture, DestroyedObjectVanishesFromQueriesAtOnce) {
    world->enter("ONE");
    world->destroy(*world->find("a"));
    EXPECT_FALSE(world->exists("a"));
    // Runs a frame after the destruction to show that the clearing away leaves b untouched.
    frame();
    EXPECT_EQ(world->count("b"), 1);
}

// Each step changes what stands, then asks for "a" as a handler would, through the same
// literal every time: the answer must follow every change.
struct QueryStep {
    const char* what;
    std::function<void(runtime::World&)> change;
    double firstX;  // where the first active "a" stands; -1 for none
};

TEST_F(Fixture, AFoundObjectFollowsEveryChangeOfWhatStands) {
    world->enter("EMPTY");
    // Set by the steps that create the objects and used by later ones, so the steps work only in
    // their given order. Neither pointer is used again once its object has been destroyed or
    // changed into another kind.
    runtime::Object* one = nullptr;
    runtime::Object* two = nullptr;
    const std::vector<QueryStep> steps{
        {"asked before any is made", [](runtime::World&) {}, -1},
        {"made", [&](runtime::World& w) { one = &w.create("a", 1, 0); }, 1},
        {"a second made", [&](runtime::World& w) { two = &w.create("a", 2, 0); }, 1},
        {"the first out of play", [&](runtime::World& w) { w.deactivate(*one); }, 2},
        {"both out of play", [&](runtime::World& w) { w.deactivate(*two); }, -1},
        {"all back", [](runtime::World& w) { w.activateAll("a"); }, 1},
        {"all out", [](runtime::World& w) { w.deactivateAll("a"); }, -1},
        {"the second back", [&](runtime::World& w) { w.activate(*two); }, 2},
        {"the second destroyed", [&](runtime::World& w) { w.destroy(*two); }, -1},
        {"the first back", [&](runtime::World& w) { w.activate(*one); }, 1},
        {"the first turned into another kind", [&](runtime::World& w) { w.changeKind(*one, "b"); },
         -1},
        {"one made of another kind turned into it",
         [&](runtime::World& w) { w.changeKind(w.create("c", 3, 0), "a"); }, 3},
        {"the screen entered anew", [](runtime::World& w) { w.enter("EMPTY"); }, -1},
    };
    for (const QueryStep& step : steps) {
        step.change(*world);
        const runtime::Object* found = world->find("a");
        // -1 stands for no object, which works because no step places one there.
        EXPECT_EQ(found != nullptr ? found->x : -1, step.firstX) << step.what;
        EXPECT_EQ(world->exists("a"), step.firstX != -1) << step.what;
        // Steps that leave no "a" go straight on to the next change, so destroying the second and
        // bringing back the first happen with no frame in between.
        if (step.firstX != -1) frame();  // and after a frame's tidying
    }
}

TEST_F(Fixture, ManyKindsAskedThroughChangingTextEachFindTheirOwn) {
    constexpr int kKinds = 600;  // more than any screen has, so names must share room
    auto name = [](int i) { return "kind" + std::to_string(i); };
    for (int i = 0; i < kKinds; ++i) {
        catalog.addKind(name(i), [] { return std::make_unique<Logger>(); });
    }
    world->enter("EMPTY");
    // Each object's x is the number of its kind, so a wrong answer from find shows up as a wrong
    // x.
    for (int i = 0; i < kKinds; ++i) world->create(name(i), i, 0);
    // One buffer whose text changes in place, and a fresh string each time.
    std::string asked(16, ' ');
    // The second round repeats each question when whatever the first one left behind is already in
    // place.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kKinds; ++i) {
            // The names have at most 7 characters and fit the 16 reserved, so the text changes
            // while its address stays. An answer remembered by address alone would be the previous
            // kind's.
            asked.assign(name(i));
            const runtime::Object* inPlace = world->find(asked);
            ASSERT_NE(inPlace, nullptr) << asked;
            EXPECT_EQ(inPlace->x, i) << asked;
            // 7 and 600 share no factor, so a round still asks for each kind once, but in another
            // order: 0, 7, 14 and so on.
            const std::string fresh = name((i * 7) % kKinds);
            EXPECT_EQ(world->count(fresh), 1) << fresh;
            EXPECT_EQ(world->find(fresh)->x, (i * 7) % kKinds) << fresh;
        }
    }
    EXPECT_EQ(world->find("kind-none"), nullptr);
}

// A role is an interface: the asker sees the interface, not the kind behind it.
struct Answer {
    int value = 0;
};
// Has the same layout as Answer, so only the type can tell the two roles apart.
struct OtherAnswer {
    int value = 0;
};

TEST_F(Fixture, ARoleIsSeenWhileItsObjectIsActive) {
    world->enter("ONE");
    // The world hands back the address it was offered, so the checks below compare pointers and
    // not values.
    Answer first{1};
    Answer second{2};
    EXPECT_EQ(world->role<Answer>(), nullptr);

    runtime::Object& a = *world->find("a");
    world->offer(a, first);
    EXPECT_EQ(world->role<Answer>(), &first);
    EXPECT_EQ(world->role<OtherAnswer>(), nullptr);  // roles are told apart by type
    // A later offer replaces the earlier one, whoever makes it.
    world->offer(*world->find("b"), second);
    EXPECT_EQ(world->role<Answer>(), &second);
    world->offer(a, first);

    world->deactivate(a);
    // b is still active and had offered second, but an offer that was replaced does not come back.
    EXPECT_EQ(world->role<Answer>(), nullptr);
    world->activate(a);
    EXPECT_EQ(world->role<Answer>(), &first);

    world->destroy(a);
    EXPECT_EQ(world->role<Answer>(), nullptr);  // at once, as for every query
    frame();
    EXPECT_EQ(world->role<Answer>(), nullptr);
}

TEST_F(Fixture, ARoleEndsWithItsScreen) {
    world->enter("ONE");
    Answer answer{1};
    world->offer(*world->find("a"), answer);
    world->goTo("TWO");
    EXPECT_EQ(world->role<Answer>(), &answer);  // until the frame's end
    frame();
    EXPECT_EQ(world->role<Answer>(), nullptr);
    world->offer(*world->find("c"), answer);
    // Entering the same screen again also ends its roles; they do not carry over to the new
    // objects of the same kind.
    world->restart();
    frame();
    EXPECT_EQ(world->role<Answer>(), nullptr);
}

// One run of the frame counter: it begins at start, gains speed in each of the given frames and
// should end at expected, wrapped into 0 up to but not including 4.
struct CounterCase {
    const char* name;
    double start;
    double speed;
    int frames;
    double expected;
};

// How the list of tests and the failures show a case.
void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameCounter : public Fixture, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(FrameCounter, AdvancesAndWrapsAtThePictureFrameCount) {
    const CounterCase c = GetParam();
    world->enter("EMPTY");
    auto& a = world->create("a", 0, 0);
    a.picture = "P";  // 4 frames
    a.frame = c.start;
    a.animSpeed = c.speed;
    for (int i = 0; i < c.frames; ++i) frame();
    EXPECT_NEAR(a.frame, c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameCounter,
                         ::testing::Values(CounterCase{"QuarterSpeed", 0, 0.25, 3, 0.75},
                                           CounterCase{"HalfSpeedWraps", 3.5, 0.5, 1, 0},
                                           CounterCase{"WholeSpeedWraps", 3.5, 1, 1, 0.5},
                                           CounterCase{"FasterThanOneWraps", 0, 1.5, 3, 0.5},
                                           CounterCase{"StillAboveTheCountWraps", 9.25, 0, 1, 1.25},
                                           CounterCase{"BackwardsWraps", 0.5, -1, 1, 3.5},
                                           CounterCase{"OnTheCountWraps", 3, 1, 1, 0},
                                           CounterCase{"TwiceTheCountWraps", 7, 1, 1, 0},
                                           CounterCase{"JustUnderTwiceWraps", 6.5, 1, 1, 3.5}),
                         testing_support::ByName{});

// Takes another picture as it leaves the screen.
class Repainter : public runtime::Object {
  public:
    // Changes the picture in mid-frame, so the wrap has to read the frame count after this handler
    // has run.
    void onLeaveScreen() override { picture = "Q"; }
};

TEST_F(Fixture, ACounterWrapsAtThePictureTakenAsItsObjectLeftTheScreen) {
    catalog.addKind("repainter", [] { return std::make_unique<Repainter>(); });
    assets.addPicture("Q", {10, 10, {5, 5}, 2, {}}, nullptr);
    world->enter("EMPTY");
    auto& o = world->create("repainter", 100, 100);
    o.picture = "P";  // 4 frames
    o.frame = 1.5;
    frame();
    ASSERT_DOUBLE_EQ(o.frame, 2.5);
    // Puts it off the screen. The counter goes from 2.5 to 3.5, which P's 4 frames would let
    // stand, so 1.5 shows that Q's count was used.
    o.x = -100;
    frame();
    EXPECT_EQ(o.picture, "Q");
    EXPECT_DOUBLE_EQ(o.frame, 1.5);  // 3.5 wrapped at Q's 2 frames
}

TEST_F(Fixture, HoldFrameSetsTheCounterOnlyAboveNMinusOne) {
    world->enter("EMPTY");
    auto& a = world->create("a", 0, 0);
    struct Case {
        double frame;
        double n;
        double expected;
    };
    // The limit itself is left alone: with n 3, 2.0 stays and 2.01 jumps to 3. With n 0 the limit
    // is -1, so -0.5 becomes 0 and -1 stays.
    for (const Case& c : {Case{2.0, 3, 2.0}, Case{2.01, 3, 3}, Case{3.7, 3, 3}, Case{0, 0, 0},
                          Case{-0.5, 0, 0}, Case{-1, 0, -1}}) {
        a.frame = c.frame;
        a.holdFrame(c.n);
        EXPECT_DOUBLE_EQ(a.frame, c.expected) << c.frame << " hold " << c.n;
    }
}

TEST_F(Fixture, MotionMovesBySpeedAlongDirectionWithNinetyUp) {
    world->enter("EMPTY");
    auto& a = world->create("a", 100, 100);
    a.speed = 10;
    a.direction = 90;
    frame();
    EXPECT_NEAR(a.x, 100, 1e-9);
    // y grows downwards, so moving up by 10 takes it from 100 to 90.
    EXPECT_NEAR(a.y, 90, 1e-9);
    a.direction = 180;
    frame();
    EXPECT_NEAR(a.x, 90, 1e-9);
}

TEST_F(Fixture, LeavingTheScreenAreaCallsItsHandlerOnce) {
    world->enter("EMPTY");
    auto& a = world->create("a", 835, 100);
    a.picture = "P";
    a.speed = 10;
    take();
    int outside = 0;
    for (int i = 0; i < 5; ++i) {
        frame();
        // The comparison counts as 0 or 1. The object stays outside after crossing the edge, so a
        // handler called in each frame outside would push the sum above 1.
        for (const auto& l : take()) outside += l == "a:outside";
    }
    EXPECT_EQ(outside, 1);
}

TEST_F(Fixture, EveryTouchThatLandsOnAButtonPressesIt) {
    world->enter("EMPTY");
    auto& a = world->create("a", 100, 100);
    a.picture = "P";
    a.touchable = true;
    take();
    input.touchDown(0, {101, 101});
    input.touchDown(1, {99, 99});
    input.touchDown(2, {300, 300});
    frame();
    int presses = 0;
    for (const auto& l : take()) presses += l == "a:press";
    // The touches at 101 and 99 both land on the button and count separately within one frame; the
    // one at 300 misses.
    EXPECT_EQ(presses, 2);
}

}  // namespace

// Kinds registered by their type, each with some handlers of its own: the world leaves out
// only the handlers a kind does not have, and draws the picture of one without a drawing.
class Plain : public runtime::Object {
  public:
    Log& log() const { return const_cast<Log&>(world().values<Log>()); }
    void note(const std::string& what) const { log().lines.push_back(kind() + ":" + what); }
    // Logs nothing, so the expected lines hold only what the frame itself calls.
    void create() override { picture = "P"; }
};

class Stepper : public Plain {
  public:
    // addKind<Stepper>() is given no name; the kind is registered under this one, which is also
    // the prefix of its lines.
    static constexpr const char* kKind = "stepper";
    void step() override { note("step"); }
};

class Later : public Plain {
  public:
    static constexpr const char* kKind = "later";
    void lateStep() override { note("late"); }
    void lateStepOverlay() override { note("late overlay"); }
};

class Painter : public Plain {
  public:
    static constexpr const char* kKind = "painter";
    // Replaces the default drawing, so P is not drawn for this kind or for one derived from it.
    void draw(runtime::Canvas&) const override { note("draw"); }
    void drawOverlay(runtime::Canvas&) const override { note("overlay"); }
};

// Its handlers are its base's.
class PainterChild : public Painter {
  public:
    // Declares no handler itself, yet the inherited ones must run: what counts is what the class
    // has, not what it declares.
    static constexpr const char* kKind = "painter_child";
};

// Has no handler that a frame would call, so it shows what the world does unaided: move, count and
// draw the picture.
class Bare : public Plain {
  public:
    static constexpr const char* kKind = "bare";
};

class Leaver : public Plain {
  public:
    static constexpr const char* kKind = "leaver";
    void onLeaveScreen() override { note("outside"); }
};

// Brings a bare partner where it will stand after its first move.
class Collider : public Plain {
  public:
    static constexpr const char* kKind = "collider";
    void create() override {
        // The override hides the base's version, which has to be called for the picture to be set.
        Plain::create();
        collidesWith = {Bare::kKind};
        // The collider moves 10 to the right in its first frame and then stands on the partner,
        // which has no speed of its own.
        world().create(Bare::kKind, x + 10, y);
    }
    void onCollide(runtime::Object& other) override { note("collide " + other.kind()); }
};

// A kind, the exact lines that one frame of it must log, and whether the world draws its picture
// for it.
struct HandlerCase {
    const char* name;
    std::string kind;
    Lines lines;        // one frame's handlers
    bool drawsPicture;  // its picture drawn as it stands
    double x = 0;       // where it stands; far left of 0 is off the screen
};

void PrintTo(const HandlerCase& c, std::ostream* os) {
    *os << c.name;
}

class KindHandlers : public ::testing::TestWithParam<HandlerCase> {};

TEST_P(KindHandlers, RunExactlyTheHandlersAKindHas) {
    const HandlerCase c = GetParam();
    runtime::Catalog catalog;
    catalog.addKind<Stepper>();
    catalog.addKind<Later>();
    catalog.addKind<Painter>();
    catalog.addKind<PainterChild>();
    catalog.addKind<Bare>();
    catalog.addKind<Leaver>();
    catalog.addKind<Collider>();
    catalog.addScreen({"EMPTY", {}, nullptr});
    runtime::Assets assets;
    assets.addPicture("P", {10, 10, {5, 5}, 4, {}}, nullptr);
    runtime::SilentSound sound;
    runtime::Rng rng;
    runtime::Input input;
    runtime::RecordingCanvas canvas;
    Log log;
    runtime::Services s;
    s.sound = &sound;
    s.rng = &rng;
    s.input = &input;
    s.assets = &assets;
    runtime::World world(catalog, s, &log);
    world.enter("EMPTY");
    // An unregistered name such as "nobody" still yields an object that moves and is drawn, only
    // without handlers.
    runtime::Object& o = world.create(c.kind, c.x, 0);
    if (o.picture.empty()) o.picture = "P";  // a kind no one registered
    o.speed = 10;                            // rightwards
    o.frame = 3.5;
    input.beginFrame();
    world.frame(canvas);
    // Compares the whole log, so a handler called without need fails just as a missing one does.
    EXPECT_EQ(log.lines, c.lines);
    EXPECT_EQ(canvas.drew("picture", "P"), c.drawsPicture);
    // Whatever handlers it has, it moves and its counter goes on.
    EXPECT_DOUBLE_EQ(o.x, c.x + 10);
    EXPECT_DOUBLE_EQ(o.frame, 0.5);  // wrapped at P's 4 frames
}

// The two cases at -100 only get to -90 and stay off the screen. The leaver is told so in its
// first frame, and the picture is drawn there all the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, KindHandlers,
    ::testing::Values(
        HandlerCase{"StepOnly", "stepper", {"stepper:step"}, true},
        HandlerCase{"LateStepsOnly", "later", {"later:late", "later:late overlay"}, true},
        HandlerCase{"OwnDrawing", "painter", {"painter:draw", "painter:overlay"}, false},
        HandlerCase{"DrawingOfItsBase",
                    "painter_child",
                    {"painter_child:draw", "painter_child:overlay"},
                    false},
        HandlerCase{"NoHandlers", "bare", {}, true},
        HandlerCase{"NoHandlersOffTheScreen", "bare", {}, true, -100},
        HandlerCase{"LeavingTheScreen", "leaver", {"leaver:outside"}, true, -100},
        HandlerCase{"Colliding", "collider", {"collider:collide bare"}, true},
        HandlerCase{"UnknownKind", "nobody", {}, true}),
    testing_support::ByName{});
