// Every shuttle of a drill counts exactly once and every drill ends, whatever becomes of
// the shuttle: fed and left, returned short, served out or into the net, or the drill left
// while a shuttle lies on the floor.
#include <gtest/gtest.h>

#include <string>

#include "drills/drill_controller.h"
#include "drills/drill_kinds.h"
#include "game/session.h"
#include "rally/player/jo.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"
#include "runtime/input.h"
#include "shell/main_menu.h"

namespace {

using drills::DrillKind;

constexpr int kLongestShuttle = 400;

struct DrillRun {
    explicit DrillRun(DrillKind kind, state::PlayMode mode = state::PlayMode::QuickPlay)
        : drill(drills::drillOf(kind)), session(game::SessionOptions{}) {
        session.values().shell.DEMO = mode;
        session.values().practice.NB_LEVEL = 0;
        session.world().enter(drill.screen);
    }
    runtime::World& world() { return session.world(); }
    state::GameValues& values() { return session.values(); }
    rally::JO& jo() { return *world().find<rally::JO>(); }
    drills::DrillController& controller() {
        return *static_cast<drills::DrillController*>(world().find(drill.controller));
    }
    int counted() {
        const state::PracticeCounters& p = values().practice;
        return controller().ended() ? p.i_In + p.i_Out : p.scoreIN + p.scoreOUT;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) session.step(nullptr);
    }
    // The player on the start spot for a frame; in the fed drills then out of the way of
    // the spot's return.
    void stepOnSpot() {
        const runtime::Object* spot = world().find("SL");
        ASSERT_NE(spot, nullptr);
        jo().x = spot->x;
        jo().y = spot->y;
        step();
        if (drill.kind != DrillKind::Serve) {
            jo().x = 700;
            jo().y = 1120;
        }
    }
    // Frames until the count moves on, and that it moves by one and then holds.
    void expectCountedOnce(const std::string& what) {
        const int before = counted();
        int f = 1;
        for (; f <= kLongestShuttle && counted() == before; ++f) step();
        ASSERT_EQ(counted(), before + 1) << what << ": never counted";
        step(kLongestShuttle);
        EXPECT_EQ(counted(), before + 1) << what << ": counted twice";
        EXPECT_FALSE(world().exists(rally::VO::kKind)) << what;
        EXPECT_FALSE(world().exists(rally::VOR::kKind)) << what;
    }

    const drills::Drill& drill;
    game::Session session;
};

TEST(DrillFaults, AReturnThatComesDownOnTheUsersOwnHalfCountsOnce) {
    for (DrillKind kind : {DrillKind::Clear, DrillKind::Drop, DrillKind::Drive}) {
        DrillRun d(kind);
        d.stepOnSpot();
        d.step();
        ASSERT_TRUE(d.world().exists(rally::VO::kKind));
        // The stroke's own steps: the fed shuttle goes, the return sets out for a point
        // short of the net.
        d.world().destroy(*d.world().find(rally::VO::kKind));
        auto& back = d.world().create<rally::VOR>(d.jo().x, d.jo().y);
        back.state = "DROP";
        d.values().rally.derniercoup = 1;
        rally::moveLandingMarker(d.world(), d.jo().x, d.jo().y - 40);
        d.expectCountedOnce(std::string(d.drill.screen) + " short return");
        EXPECT_EQ(d.values().practice.scoreOUT, 1);
    }
}

struct ServeCase {
    const char* what;
    int aimKey;  // held while the serve is aimed; 0 for none
    int aimFrames;
};

TEST(DrillFaults, EveryRealServeCountsOnce) {
    const ServeCase cases[] = {
        {"plain long serve", 0, 0},
        {"serve aimed back toward the server", runtime::keys::Down, 60},
        {"serve aimed wide", runtime::keys::Left, 60},
    };
    for (const ServeCase& c : cases) {
        DrillRun d(DrillKind::Serve);
        for (int serve = 0; serve < 5; ++serve) {
            d.stepOnSpot();
            ASSERT_EQ(d.jo().state, rally::JoState::WaitServe) << c.what;
            d.session.input().keyDown(runtime::keys::W);
            d.step(2);
            if (c.aimKey != 0) d.session.input().keyDown(c.aimKey);
            d.step(c.aimKey != 0 ? c.aimFrames : 10);
            d.session.input().keyUp(runtime::keys::W);
            if (c.aimKey != 0) d.session.input().keyUp(c.aimKey);
            d.step();
            d.expectCountedOnce(std::string(c.what) + " " + std::to_string(serve));
        }
        EXPECT_TRUE(d.controller().ended()) << c.what;
    }
}

TEST(DrillFaults, AServeIntoTheNetIsOutAndCountsOnce) {
    DrillRun d(DrillKind::Serve);
    d.stepOnSpot();
    d.values().rally.derniercoup = 1;
    auto& serve = d.world().create<rally::VOR>(d.jo().x, d.jo().y);
    serve.state = "DROP_SERVE";
    rally::moveLandingMarker(d.world(), 503, 620);
    d.expectCountedOnce("serve into the net");
    EXPECT_EQ(d.values().practice.scoreOUT, 1);
    EXPECT_EQ(d.values().match.faute, 1);
}

TEST(DrillFaults, QuittingWhileAShuttleLiesOnTheFloorCarriesNothingIntoTheNextDrill) {
    DrillRun d(DrillKind::Drive, state::PlayMode::Career);
    d.stepOnSpot();
    // Until the fed shuttle lies on its marker, its count pending.
    for (int f = 0; f < kLongestShuttle && d.values().rally.st1 != 1; ++f) d.step();
    ASSERT_EQ(d.values().rally.st1, 1);
    d.values().match.faute = 1;
    d.world().goTo(shell::kMainMenuScreen);
    d.step();
    ASSERT_EQ(d.world().screenName(), shell::kMainMenuScreen);
    d.step(100);
    d.world().enter(d.drill.screen);
    EXPECT_EQ(d.values().practice.scoreIN + d.values().practice.scoreOUT, 0);
    EXPECT_EQ(d.values().rally.st1, 0);
    EXPECT_EQ(d.values().match.faute, 0) << "a stale out call would sound on every shuttle";
    EXPECT_EQ(d.controller().shuttlesLeft(), 21);
    d.stepOnSpot();
    d.expectCountedOnce("the next drill's first shuttle");
}

}  // namespace
