#include "rally/player/reach.h"

#include <gtest/gtest.h>

#include "reach_test_world.h"

namespace {

using reach_testing::kShuttleHalf;
using reach_testing::ReachWorld;

// The user's circle: radius 60 about (x, y - 20). A 16-pixel shuttle drawn at scale s has
// half width 8 s, so it touches the circle while its centre is within 60 + 8 s of the
// circle's centre along an axis.
struct ReachCase {
    const char* what;
    double dx;  // shuttle centre from the player's position
    double dy;
    double scale;
    int within;
};

constexpr double kEdge = rally::kReachRadius + kShuttleHalf;  // 68 at scale 1

const ReachCase kUserCases[] = {
    {"right edge touching", kEdge, -20, 1, 1},
    {"just beyond the right edge", kEdge + 0.01, -20, 1, 0},
    {"left edge touching", -kEdge, -20, 1, 1},
    {"top edge: the circle sits toward the net", 0, -20 - kEdge, 1, 1},
    {"just above the top edge", 0, -20 - kEdge - 0.01, 1, 0},
    {"bottom edge is nearer the player", 0, -20 + kEdge, 1, 1},
    {"just below the bottom edge", 0, -20 + kEdge + 0.01, 1, 0},
    {"a shuttle drawn at 3 reaches from farther", 60 + 24, -20, 3, 1},
    {"and not one pixel farther", 60 + 24.01, -20, 3, 0},
    {"a small shuttle must come nearer", 60 + 2.8, -20, 0.35, 1},
    {"and at the large one's distance is out", 60 + 24, -20, 0.35, 0},
    // The box's corner is what reaches the circle on a diagonal.
    {"diagonal corner inside", 42.42 + 8, -20 - 42.42 - 8, 1, 1},
    {"diagonal corner outside", 42.44 + 8, -20 - 42.44 - 8, 1, 0},
};

TEST(ReachTest, UserCircleEdgesAtEveryScale) {
    for (const ReachCase& c : kUserCases) {
        ReachWorld w;
        w.enter();
        w.player(400, 800);
        w.shuttle("VO", 400 + c.dx, 800 + c.dy, c.scale);
        w.frame();
        EXPECT_EQ(w.values.rally.fanion_Hitbox_Circle, c.within) << c.what;
    }
}

TEST(ReachTest, OpponentCircleSitsBelowTheOpponent) {
    // Mirrored: the opponent's net is down the screen.
    for (const ReachCase& c : kUserCases) {
        ReachWorld w;
        w.enter();
        w.opponent(400, 300);
        w.shuttle("VOR", 400 + c.dx, 300 - c.dy, c.scale);
        w.frame();
        EXPECT_EQ(w.values.rally.fanion_Hitbox_Circle_ADV, c.within) << c.what;
    }
}

TEST(ReachTest, EachTestWatchesOnlyItsOwnShuttle) {
    ReachWorld w;
    w.enter();
    w.player(400, 800);
    w.opponent(400, 300);
    w.shuttle("VOR", 400, 780);  // a returned shuttle on the user's racket
    w.shuttle("VO", 400, 320);   // an incoming one on the opponent's
    w.frame();
    EXPECT_EQ(w.values.rally.fanion_Hitbox_Circle, 0);
    EXPECT_EQ(w.values.rally.fanion_Hitbox_Circle_ADV, 0);
}

TEST(ReachTest, StruckShuttleIsNeverWithinReach) {
    ReachWorld w;
    w.enter();
    w.player(400, 800);
    auto& vo = w.shuttle("VO", 400, 780);
    w.frame();
    ASSERT_EQ(w.values.rally.fanion_Hitbox_Circle, 1);
    w.world->deactivate(vo);
    w.frame();
    EXPECT_EQ(w.values.rally.fanion_Hitbox_Circle, 0);
    EXPECT_FALSE(rally::withinReach(vo, rally::userReachCentre(*w.world->find("JO"))));
}

TEST(ReachTest, FlagsFallBackToZeroWithoutShuttleOrPlayer) {
    ReachWorld w;
    w.enter();
    auto& jo = w.player(400, 800);
    auto& adv = w.opponent(400, 300);
    auto& vo = w.shuttle("VO", 400, 780);
    w.shuttle("VOR", 400, 320);
    w.frame();
    ASSERT_EQ(w.values.rally.fanion_Hitbox_Circle, 1);
    ASSERT_EQ(w.values.rally.fanion_Hitbox_Circle_ADV, 1);
    w.world->destroy(vo);
    w.world->destroy(adv);
    w.frame();
    EXPECT_EQ(w.values.rally.fanion_Hitbox_Circle, 0);
    EXPECT_EQ(w.values.rally.fanion_Hitbox_Circle_ADV, 0);
    // A shuttle flying with no player on the screen is in nobody's reach.
    w.shuttle("VO", 400, 780);
    w.world->destroy(jo);
    w.frame();
    EXPECT_EQ(w.values.rally.fanion_Hitbox_Circle, 0);
}

TEST(ReachTest, CreationClearsTheFlags) {
    ReachWorld w;
    w.values.rally.fanion_Hitbox_Circle = 1;
    w.values.rally.fanion_Hitbox_Circle_ADV = 1;
    w.enter();
    EXPECT_EQ(w.values.rally.fanion_Hitbox_Circle, 0);
    EXPECT_EQ(w.values.rally.fanion_Hitbox_Circle_ADV, 0);
}

TEST(ReachTest, RotatedShuttleCountsByItsRotatedBox) {
    ReachWorld w;
    w.enter();
    w.player(400, 800);
    auto& vo = w.shuttle("VO", 400 + 60 + 11.3, 780);
    w.frame();
    EXPECT_EQ(w.values.rally.fanion_Hitbox_Circle, 0);
    vo.angle = 45;  // the half diagonal, 11.31, now points at the circle
    w.frame();
    EXPECT_EQ(w.values.rally.fanion_Hitbox_Circle, 1);
}

// The shot line runs from the landing marker to where the returned shuttle was struck.
struct LineCase {
    const char* what;
    double lineX;  // a vertical shot at this x
    int on;
};

TEST(ShotLineTest, OpponentOnTheLineAtItsBoxEdges) {
    // The opponent at (500, 300) covers x 480 to 520 and y 240 to 320.
    const LineCase cases[] = {
        {"through the middle", 500, 1},  {"along the right edge", 520, 1},
        {"just right of it", 520.01, 0}, {"along the left edge", 480, 1},
        {"just left of it", 479.99, 0},
    };
    for (const LineCase& c : cases) {
        ReachWorld w;
        w.enter();
        w.opponent(500, 300);
        w.world->create("CO", c.lineX, 100);
        w.shuttle("VOR", c.lineX, 500).start = {c.lineX, 900};
        w.frame();
        EXPECT_EQ(w.values.rally.fanion_Hitbox_LineVORCO, c.on) << c.what;
    }
}

TEST(ShotLineTest, UsesTheStartPointNotWhereTheShuttleIsNow) {
    ReachWorld w;
    w.enter();
    w.opponent(500, 300);
    w.world->create("CO", 500, 100);
    // Now beside the line; struck on it.
    w.shuttle("VOR", 700, 700).start = {500, 900};
    w.frame();
    EXPECT_EQ(w.values.rally.fanion_Hitbox_LineVORCO, 1);
}

TEST(ShotLineTest, SegmentEndsAtTheMarker) {
    ReachWorld w;
    w.enter();
    w.opponent(500, 300);             // box down to y 320
    w.world->create("CO", 500, 330);  // the shot lands just short of the opponent
    w.shuttle("VOR", 500, 800).start = {500, 900};
    w.frame();
    EXPECT_EQ(w.values.rally.fanion_Hitbox_LineVORCO, 0);
}

TEST(ShotLineTest, KeepsItsValueWhileNoReturnedShuttleFlies) {
    ReachWorld w;
    w.enter();
    auto& adv = w.opponent(500, 300);
    w.world->create("CO", 500, 100);
    auto& vor = w.shuttle("VOR", 500, 500);
    vor.start = {500, 900};
    w.frame();
    ASSERT_EQ(w.values.rally.fanion_Hitbox_LineVORCO, 1);
    w.world->deactivate(vor);  // struck back
    adv.x = 100;               // runs off the old line
    w.frame(3);
    EXPECT_EQ(w.values.rally.fanion_Hitbox_LineVORCO, 1);
    // The next returned shuttle rewrites it.
    w.shuttle("VOR", 500, 500).start = {500, 900};
    w.frame();
    EXPECT_EQ(w.values.rally.fanion_Hitbox_LineVORCO, 0);
}

TEST(ShotLineTest, WithoutOpponentOrMarkerNobodyIsOnTheLine) {
    ReachWorld w;
    w.enter();
    w.values.rally.fanion_Hitbox_LineVORCO = 1;
    w.shuttle("VOR", 500, 500).start = {500, 900};
    w.frame();
    EXPECT_EQ(w.values.rally.fanion_Hitbox_LineVORCO, 0);
    w.values.rally.fanion_Hitbox_LineVORCO = 1;
    w.opponent(500, 300);
    w.frame();
    EXPECT_EQ(w.values.rally.fanion_Hitbox_LineVORCO, 0);
}

TEST(ShotLineTest, DrawsTheRedLineOnlyWhileAReturnedShuttleFlies) {
    ReachWorld w;
    w.enter();
    w.opponent(500, 300);
    w.world->create("CO", 450, 100);
    w.frame();
    EXPECT_TRUE(w.canvas.lines.empty());
    auto& vor = w.shuttle("VOR", 500, 500);
    vor.start = {550, 900};
    w.frame();
    ASSERT_EQ(w.canvas.lines.size(), 1u);
    const auto& line = w.canvas.lines.front();
    EXPECT_EQ(line.colour, (runtime::Color{255, 0, 0, 255}));
    EXPECT_DOUBLE_EQ(line.a.x, 450);
    EXPECT_DOUBLE_EQ(line.a.y, 100);
    EXPECT_DOUBLE_EQ(line.b.x, 550);
    EXPECT_DOUBLE_EQ(line.b.y, 900);
    w.world->deactivate(vor);
    w.frame();
    EXPECT_TRUE(w.canvas.lines.empty());
}

}  // namespace
