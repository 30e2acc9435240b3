// The drill screens played through the whole game: the start spot, the feeds, the counts,
// the end and its one button.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "drills/drill_controller.h"
#include "drills/drill_kinds.h"
#include "drills/drill_results.h"
#include "game/session.h"
#include "rally/player/jo.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"

namespace {

using drills::DrillKind;
using state::PlayMode;

// The kinds of a drill's end: while they are not registered the controller's asks for
// them are heard, once they are the objects are counted.
const std::set<std::string, std::less<>> kEndKinds = [] {
    // Both the lost button and each drill's win button go in. A set holds each name once, so a
    // button shared by drills is not counted twice in ends(), and std::less<> lets the watcher
    // look up a string_view directly.
    std::set<std::string, std::less<>> kinds{drills::TRAIN_Lost::kKind};
    for (const drills::Drill* drill : drills::kDrills) kinds.emplace(drill->winButton);
    return kinds;
}();

constexpr runtime::Vec2 kOutOfTheWay{700, 1120};
constexpr int kLongestShuttle = 400;  // frames from a feed to its count, with room

// One whole game session standing on one drill's screen. The tests read and overwrite the
// session's values between frames, so a case can jump to any point of a drill without playing up
// to it. The watcher set in the constructor captures `this`, so an instance must stay where it was
// built.
class Drill {
  public:
    Drill(DrillKind kind, PlayMode mode, int level, std::uint64_t seed = 1)
        : drill_(drills::drillOf(kind)), session_(options(seed)) {
        // Set before the screen is entered, so that names asked for while entering are heard too.
        world().watchUnknownNames([this](std::string_view name) {
            if (kEndKinds.contains(name)) asked_.emplace_back(name);
        });
        // Mode and level must be in place before enter(): the start spot and the player's place
        // already depend on the level when the screen comes up, before any frame is stepped.
        values().shell.DEMO = mode;
        values().practice.NB_LEVEL = level;
        world().enter(drill_.screen);
    }

    runtime::World& world() { return session_.world(); }
    state::GameValues& values() { return session_.values(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) session_.step(nullptr);
    }
    drills::DrillController& controller() {
        return *static_cast<drills::DrillController*>(world().find(drill_.controller));
    }
    rally::JO& jo() { return *world().find<rally::JO>(); }
    const runtime::Object* spot() { return world().find("SL"); }

    // Puts the player on the start spot for a frame, then out of the way of the spot's
    // return.
    void stepOnSpot() {
        // The spot must be standing, that is before the first shuttle or after one has been
        // counted. A failed ASSERT leaves only this helper; the calling test runs on.
        const runtime::Object* at = spot();
        ASSERT_NE(at, nullptr);
        jo().x = at->x;
        jo().y = at->y;
        // One frame is enough for the spot to notice the player and go; the feed itself comes in
        // the frame after.
        step();
        // In the serve drill the spot has just put the player in the serving stance, and moving
        // the player would undo it.
        if (drill_.kind != DrillKind::Serve) {
            jo().x = kOutOfTheWay.x;
            jo().y = kOutOfTheWay.y;
        }
    }
    // Shuttles counted so far, whatever the end has reset.
    int counted() {
        // At the end the running scores go back to 0 and the totals stand in i_In and i_Out.
        // Reading those keeps the sum rising by one: 3 in and 1 out give 4, and after a last
        // shuttle out 3 and 2 give 5.
        if (controller().ended()) return values().practice.i_In + values().practice.i_Out;
        return values().practice.scoreIN + values().practice.scoreOUT;
    }
    // Steps until one more shuttle is counted; the frames it took.
    int untilCounted() {
        // Any change of the sum ends the wait. The result is at least 1 when a shuttle was counted
        // and -1 when none was within kLongestShuttle frames, so callers test for greater than 0.
        const int before = counted();
        for (int f = 1; f <= kLongestShuttle; ++f) {
            step();
            if (counted() != before) return f;
        }
        return -1;
    }
    // One fed shuttle that nobody returns.
    void unreturned() {
        stepOnSpot();
        ASSERT_GT(untilCounted(), 0) << drill_.screen;
    }
    // The end kinds asked for or made, a name for each.
    std::vector<std::string> ends() {
        // Joins both ways an end can show: names heard by the watcher and objects standing in the
        // world.
        std::vector<std::string> all = asked_;
        for (const std::string& kind : kEndKinds) {
            // A kind the catalog lacks has no objects to count; its asks are already in asked_.
            if (!session_.catalog().hasKind(kind)) continue;
            // One entry per object, so a second button of the same kind makes the list longer and
            // fails a comparison with a single name.
            for (int made = world().count(kind); made > 0; --made) all.push_back(kind);
        }
        return all;
    }
    const drills::Drill& drill() const { return drill_; }

  private:
    // Static because it runs in the member initialisers, before session_ exists.
    static game::SessionOptions options(std::uint64_t seed) {
        game::SessionOptions o;
        o.seed = seed;
        return o;
    }
    const drills::Drill& drill_;
    game::Session session_;
    std::vector<std::string> asked_;
};

// The serve drill is left out: its shuttles are VOR objects rather than fed VO ones, and its count
// drops at the landing instead of at the feed.
constexpr DrillKind kFedDrills[] = {DrillKind::Clear, DrillKind::Drop, DrillKind::Drive};

// The scores set before the last shuttle always add up to the length less one: 3 + 1 = 4 of 5, 11
// + 9 = 20 of 21. The last one goes out, so 11/9 ends 11/10 and wins, while 10/10 ends 10/11 and
// loses.
struct EndCase {
    PlayMode mode;
    int inBeforeLast;
    int outBeforeLast;
    state::Victory result;
};

// The last shuttle, unreturned, counts off target.
constexpr EndCase kEnds[] = {
    {PlayMode::QuickPlay, 3, 1, state::Victory::UserWon},
    {PlayMode::QuickPlay, 2, 2, state::Victory::OpponentWon},
    {PlayMode::QuickPlay, 0, 4, state::Victory::OpponentWon},
    {PlayMode::Career, 11, 9, state::Victory::UserWon},
    {PlayMode::Career, 10, 10, state::Victory::OpponentWon},
};

TEST(DrillScreens, AFedDrillEndsOnItsLengthWithOneEndButtonAndNoFurtherFeed) {
    for (DrillKind kind : kFedDrills) {
        for (const EndCase& e : kEnds) {
            Drill d(kind, e.mode, 0);
            const int length = e.mode == PlayMode::Career ? 21 : 5;
            EXPECT_EQ(d.values().match.PointsMAX, length);
            // A real shuttle is played first, so the start spot is back and the drill is between
            // shuttles when the counters are overwritten.
            d.unreturned();
            d.values().practice.scoreIN = e.inBeforeLast;
            d.values().practice.scoreOUT = e.outBeforeLast;
            // The feed counter has to move along with the scores: at 4 of 5 the next feed brings
            // it to the full length and the shuttle after it is the last.
            d.values().practice.i_VO_Compteur = length - 1;
            EXPECT_TRUE(d.ends().empty());
            d.unreturned();
            const std::string what = std::string(d.drill().screen) + " " +
                                     std::to_string(e.inBeforeLast) + "/" +
                                     std::to_string(e.outBeforeLast);
            EXPECT_EQ(d.values().match.victory, e.result) << what;
            EXPECT_EQ(d.values().practice.i_In, e.inBeforeLast) << what;
            EXPECT_EQ(d.values().practice.i_Out, e.outBeforeLast + 1) << what;
            EXPECT_EQ(d.values().practice.scoreIN, 0) << what;
            EXPECT_EQ(d.values().practice.scoreOUT, 0) << what;
            EXPECT_EQ(d.controller().shuttlesLeft(), 0) << what;
            EXPECT_EQ(d.spot(), nullptr) << what;
            EXPECT_EQ(d.world().find(d.drill().feeder), nullptr) << what;
            const std::string endButton = e.result == state::Victory::UserWon
                                              ? std::string(d.drill().winButton)
                                              : std::string(drills::TRAIN_Lost::kKind);
            // Comparing the whole list catches a wrong button, a missing one and a second one
            // alike.
            EXPECT_EQ(d.ends(), std::vector<std::string>{endButton}) << what;
            // Nothing more is fed, counted or asked for, even with the player where the
            // spot stood.
            d.jo().x = drills::kStartSpotX;
            // Index 0 because every drill in this test runs at level 0.
            d.jo().y = d.drill().targets->startSpotY[0];
            d.step(300);
            EXPECT_FALSE(d.world().exists(rally::VO::kKind)) << what;
            EXPECT_EQ(d.values().practice.scoreIN + d.values().practice.scoreOUT, 0) << what;
            EXPECT_EQ(d.ends(), std::vector<std::string>{endButton}) << what;
        }
    }
}

// In the fed drills the count line follows the feed, not the landing: it reads 5 before the first
// feed, 4 while that shuttle flies and still 4 once it is counted.
TEST(DrillScreens, TheFedDrillsCountLineDropsAtEachFeed) {
    for (DrillKind kind : kFedDrills) {
        Drill d(kind, PlayMode::QuickPlay, 0);
        d.step();
        EXPECT_EQ(d.controller().shuttlesLeft(), 5);
        d.stepOnSpot();
        d.step();
        EXPECT_TRUE(d.world().exists(rally::VO::kKind)) << d.drill().screen;
        EXPECT_EQ(d.controller().shuttlesLeft(), 4) << d.drill().screen;
        for (int shuttle = 0; shuttle < 5; ++shuttle) {
            // The first shuttle is already in the air from the steps above, so only the later ones
            // need the spot.
            if (shuttle > 0) d.stepOnSpot();
            ASSERT_GT(d.untilCounted(), 0) << d.drill().screen << " shuttle " << shuttle;
            EXPECT_EQ(d.controller().shuttlesLeft(), 4 - shuttle) << d.drill().screen;
        }
        EXPECT_TRUE(d.controller().ended());
        EXPECT_EQ(d.values().practice.i_Out, 5);
        EXPECT_EQ(d.values().match.victory, state::Victory::OpponentWon);
    }
}

// Two tables place the spot: spotAtStartY for its first appearance and startSpotY for each return
// after a counted shuttle. The intro panel belongs to the first appearance only and must not come
// back with the spot.
TEST(DrillScreens, TheStartSpotStandsByLevelAtTheStartAndAfterEachShuttle) {
    for (const drills::Drill* drill : drills::kDrills) {
        for (int level = 0; level < drills::kDrillLevels; ++level) {
            Drill d(drill->kind, PlayMode::Career, level);
            const std::string what = std::string(drill->screen) + " level " + std::to_string(level);
            ASSERT_NE(d.spot(), nullptr) << what;
            EXPECT_EQ(d.spot()->x, 527) << what;
            EXPECT_EQ(d.spot()->y, drill->spotAtStartY[static_cast<std::size_t>(level)]) << what;
            EXPECT_EQ(d.jo().x, drill->playerAt[static_cast<std::size_t>(level)].x) << what;
            EXPECT_EQ(d.jo().y, drill->playerAt[static_cast<std::size_t>(level)].y) << what;
            EXPECT_TRUE(d.world().exists(drill->introPanel)) << what;
            d.stepOnSpot();
            EXPECT_EQ(d.spot(), nullptr) << what;
            EXPECT_FALSE(d.world().exists(drill->introPanel)) << what;
            EXPECT_TRUE(d.world().exists(drill->targets->targets[static_cast<std::size_t>(level)]))
                << what;
            if (drill->kind == DrillKind::Serve) {
                // Counted as a faulty serve would be, without a serve.
                d.values().match.faute = 1;
                // A landing timer of 1 brings the shuttle down at once, well inside the wait of
                // untilCounted().
                d.world().create(rally::VOR::kKind, 503, 672).timer[rally::kLandingTimer] = 1;
            }
            ASSERT_GT(d.untilCounted(), 0) << what;
            ASSERT_NE(d.spot(), nullptr) << what;
            EXPECT_EQ(d.spot()->y, drill->targets->startSpotY[static_cast<std::size_t>(level)])
                << what;
            EXPECT_FALSE(d.world().exists(drill->introPanel)) << what;
        }
    }
}

// Written as plain numbers because the test above compares with the drill table itself and would
// follow a wrong entry there.
TEST(DrillScreens, TheDropDrillStartsThePlayerNearTheNetAtLevelZero) {
    Drill d(DrillKind::Drop, PlayMode::QuickPlay, 0);
    EXPECT_EQ(d.jo().x, 482);
    EXPECT_EQ(d.jo().y, 704);
}

// The stance and the target lie on opposite sides of the centre line at x 511, as a diagonal serve
// needs: side 0 stands at 561 and aims at 374, side 1 stands at 401 and aims at 642.
struct ServeSide {
    int side;
    runtime::Vec2 stance;
    runtime::Vec2 levelZeroTarget;
};

constexpr ServeSide kServeSides[] = {{0, {561, 864}, {374, 322}}, {1, {401, 864}, {642, 322}}};

TEST(DrillScreens, TheServeDrillsSpotPutsThePlayerInItsStanceByTheSide) {
    for (const ServeSide& s : kServeSides) {
        // Without this flag the test would pass with nothing checked if no seed drew the side.
        bool seen = false;
        // Seeds until the spot's draw in the frame of the step gives the side.
        for (std::uint64_t seed = 1; seed < 40; ++seed) {
            Drill d(DrillKind::Serve, PlayMode::QuickPlay, 0, seed);
            d.step();
            EXPECT_EQ(d.jo().state, rally::JoState::Idle);
            d.stepOnSpot();
            // The side is drawn as the spot is stepped on, so it can be read only now; a seed that
            // gives the other side is dropped for the next.
            if (d.values().practice.loterie_Serve != s.side) continue;
            seen = true;
            EXPECT_EQ(d.jo().x, s.stance.x);
            EXPECT_EQ(d.jo().y, s.stance.y);
            EXPECT_EQ(d.jo().state, rally::JoState::WaitServe);
            const runtime::Object* marker = d.world().find(rally::CO::kKind);
            ASSERT_NE(marker, nullptr);
            EXPECT_EQ(marker->x, 503);
            EXPECT_EQ(marker->y, 672);
            const runtime::Object* target = d.world().find("Target_Serve_Obj_Rk");
            ASSERT_NE(target, nullptr);
            EXPECT_EQ(target->x, s.levelZeroTarget.x);
            EXPECT_EQ(target->y, s.levelZeroTarget.y);
            // The side holds while the player waits to serve.
            d.step(30);
            EXPECT_EQ(d.values().practice.loterie_Serve, s.side);
            break;
        }
        EXPECT_TRUE(seen) << "side " << s.side;
    }
}

// Here the count line waits for the landing: with serve 0 in the air it still reads 5, and it
// reads 4 once the serve is counted.
TEST(DrillScreens, TheServeDrillsCountLineDropsWhenAServeLands) {
    Drill d(DrillKind::Serve, PlayMode::QuickPlay, 0);
    for (int serve = 0; serve < 5; ++serve) {
        d.stepOnSpot();
        EXPECT_EQ(d.controller().shuttlesLeft(), 5 - serve);
        d.values().match.faute = 1;
        // Five frames to the landing, of which the next step uses three, so the check below falls
        // while the shuttle still flies.
        d.world().create(rally::VOR::kKind, 503, 672).timer[rally::kLandingTimer] = 5;
        d.step(3);
        EXPECT_EQ(d.controller().shuttlesLeft(), 5 - serve) << "while serve " << serve << " flies";
        ASSERT_GT(d.untilCounted(), 0);
        EXPECT_EQ(d.controller().shuttlesLeft(), 4 - serve);
    }
    EXPECT_TRUE(d.controller().ended());
    EXPECT_EQ(d.controller().shuttlesLeft(), 0);
    EXPECT_EQ(d.ends(), std::vector<std::string>{drills::TRAIN_Lost::kKind});
}

TEST(DrillScreens, TheStartSpotReachesThePlayerAtTheNearestItRuns) {
    Drill d(DrillKind::Clear, PlayMode::Career, 3);
    ASSERT_EQ(d.spot()->y, 630);
    d.jo().x = drills::kStartSpotX;
    // Ten below the spot's 630 rather than on it: the spot has to reach out to a player who cannot
    // stand exactly on its place.
    d.jo().y = 640;
    d.step();
    EXPECT_EQ(d.spot(), nullptr);
    // The spot only raises the request; the feeder takes it in the next frame and sets it back to
    // 0.
    EXPECT_EQ(d.values().practice.nb, 1);
    d.step();
    EXPECT_EQ(d.values().practice.nb, 0) << "fed in the frame after the step";
    EXPECT_TRUE(d.world().exists(rally::VO::kKind));
}

TEST(DrillScreens, ASeededDrillRepeatsExactly) {
    // Each call builds a new session, so the seed is all that two runs share.
    auto run = [](std::uint64_t seed) {
        Drill d(DrillKind::Drive, PlayMode::Career, 3, seed);
        std::vector<double> landings;
        for (int shuttle = 0; shuttle < 6; ++shuttle) {
            d.stepOnSpot();
            d.step();
            // The first step raised the request and the second fed the shuttle, so the marker now
            // stands at the new landing point. The x alone tells the points of the drive's level 3
            // apart: 387, 317, 627 and 692.
            landings.push_back(d.world().find(rally::CO::kKind)->x);
            EXPECT_GT(d.untilCounted(), 0);
        }
        return landings;
    };
    EXPECT_EQ(run(7), run(7));
}

}  // namespace
