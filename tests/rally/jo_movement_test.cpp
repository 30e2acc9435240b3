/*
 * Checks how the player moves: speed, running states, the choice made in idle, court bounds,
 * effort, obstacles and the values set at creation. Each test sets the joystick or game values,
 * advances frames and reads the state code, speed or position. The first frame out of idle only
 * picks the running state, and speed builds from the next one, so frame counts include that extra
 * frame. Whether a run is free or kept to a service court depends on the state it starts from,
 * which is why some tests set WaitServe before the first frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "jo_court.h"
#include "play/server_markers.h"
#include "rally/player/jo_pictures.h"

using state::code;

namespace {

using jo_testing::Court;

TEST(JoSpeed, RunsUpToTopSpeedAndStopsWithinTwoFrames) {
    Court c;
    c.joystick(false, false, false, true);
    c.frame();  // idle sees the direction
    EXPECT_EQ(code(c.jo().state), 42);
    std::vector<double> speeds;
    // Each running frame adds 0.6. The sixth would reach 3.6 and is cut to the top speed of 3.5.
    for (int i = 0; i < 7; ++i) {
        c.frame();
        speeds.push_back(c.jo().hsp);
    }
    const std::vector<double> expected{0.6, 1.2, 1.8, 2.4, 3.0, 3.5, 3.5};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(speeds[i], expected[i], 1e-9);

    // Without a key the speed falls to a tenth each frame: 3.5, 0.35, then 0.035, which becomes 0.
    // The state follows the speed rather than the key, so 42 lasts until the player stands still.
    c.joystick(false, false, false, false);
    c.frame();
    EXPECT_NEAR(c.jo().hsp, 0.35, 1e-9);
    EXPECT_EQ(code(c.jo().state), 42);
    c.frame();
    EXPECT_EQ(c.jo().hsp, 0);  // 0.035 is below the stop threshold
    EXPECT_EQ(code(c.jo().state), 0);
}

TEST(JoSpeed, ReversalBrakesThroughZeroAndTurnsAtOnce) {
    Court c;
    c.joystick(false, false, false, true);
    c.frame(10);
    ASSERT_NEAR(c.jo().hsp, 3.5, 1e-9);
    c.joystick(false, false, true, false);
    c.frame();
    EXPECT_EQ(code(c.jo().state), 44);
    // A reversal takes off 0.6 a frame, not the tenfold drop of a released key, and the state is
    // already 44 while the player still slides right. The speed goes from 0.5 to -0.1 without
    // landing on 0, so no rest frame comes between.
    const std::vector<double> expected{2.9, 2.3, 1.7, 1.1, 0.5, -0.1, -0.7};
    EXPECT_NEAR(c.jo().hsp, expected[0], 1e-9);
    for (std::size_t i = 1; i < expected.size(); ++i) {
        c.frame();
        EXPECT_NEAR(c.jo().hsp, expected[i], 1e-9);
    }
    c.frame(10);
    EXPECT_NEAR(c.jo().hsp, -3.5, 1e-9);
}

TEST(JoSpeed, DiagonalLosingASideRunsStraightAndItsSpeedDies) {
    Court c;
    c.joystick(false, true, true, false);
    c.frame(10);
    ASSERT_EQ(code(c.jo().state), 33);
    c.joystick(false, true, false, false);
    c.frame();
    EXPECT_EQ(code(c.jo().state), 47);
    // The axis that lost its key dies away by the same rule as a full stop, while the axis still
    // held keeps its top speed.
    c.frame(2);
    EXPECT_EQ(c.jo().hsp, 0);
    EXPECT_NEAR(c.jo().vsp, 3.5, 1e-9);
}

TEST(JoSpeed, AnimationFollowsTheRunningAxis) {
    Court c;
    c.joystick(true, false, false, false);
    c.frame(3);
    EXPECT_EQ(code(c.jo().state), 46);
    // Two running frames upwards give a vertical speed of -1.2, yet the animation speed is
    // positive: it takes the size of the speed as a share of 3.5, times 1.5, about 0.51.
    EXPECT_NEAR(c.jo().animSpeed, 1.2 / 3.5 * 1.5, 1e-9);
    EXPECT_EQ(c.jo().picture, c.values.user.JO_ANIM[1]);
    EXPECT_EQ(c.jo().angle, 0);
}

struct TopSpeedCase {
    int skill;
    double penalty;
    double top;
};

// Top speed grows with the skill and never turns round; the court bounds' push stays
// stronger than any speed, and a damaged skill leaves the base speed.
TEST(JoSpeed, TopSpeedBySkillAndFatigue) {
    // The expected values fit 3.5 plus a fiftieth of skill less penalty, with that difference held
    // between 0 and 350. So 300 less 225 leaves 75, which adds 1.5 and gives 5.0, while 1500 less
    // 1125 leaves 375, which is cut to 350 and gives 10.5.
    const std::vector<TopSpeedCase> cases{
        {0, 0, 3.5},     {300, 0, 9.5},      {300, 225, 5.0}, {350, 0, 10.5},
        {1500, 0, 10.5}, {1500, 1125, 10.5}, {-400, 0, 3.5},  {100, 400, 3.5},
    };
    for (const TopSpeedCase& k : cases) {
        Court c;
        c.values.profile.XP.Speed = k.skill;
        c.values.userFatigue.speedPenalty = k.penalty;
        c.frame();
        EXPECT_NEAR(c.jo().maxSpeed, k.top, 1e-9) << k.skill << " - " << k.penalty;
        EXPECT_GT(c.jo().maxSpeed, 0);
    }
    double last = 0;
    for (int skill = 0; skill <= 1500; skill += 50) {
        Court c;
        c.values.profile.XP.Speed = skill;
        c.frame();
        // Equal neighbours are allowed because the speed stops growing at skill 350.
        EXPECT_GE(c.jo().maxSpeed, last);
        EXPECT_LT(c.jo().maxSpeed, c.values.user.JO_Lim);
        last = c.jo().maxSpeed;
    }
}

// The order of the members is that of the joystick arguments, and the braced cases depend on it.
struct Joy {
    bool up, down, left, right;
};

// Holds the state code for the same direction in a free run and in a service court. Neither
// follows from the other by a fixed step: 33 pairs with 34, but 38 with 37.
struct RunCase {
    Joy joy;
    int free;
    int court;
};

// Each direction leads to its own state in each zone, from rest and from every other run.
TEST(JoRunning, EveryDirectionHasItsStateInEachZone) {
    const std::vector<RunCase> cases{
        {{false, true, true, false}, 33, 34},  {{true, false, true, false}, 35, 36},
        {{false, true, false, true}, 38, 37},  {{true, false, false, true}, 40, 39},
        {{false, false, false, true}, 42, 41}, {{false, false, true, false}, 44, 43},
        {{true, false, false, false}, 46, 45}, {{false, true, false, false}, 47, 48},
    };
    for (const RunCase& k : cases) {
        Court c({}, {500, 900});
        c.joystick(k.joy.up, k.joy.down, k.joy.left, k.joy.right);
        c.frame();
        EXPECT_EQ(code(c.jo().state), k.free);
        // A reversal that brakes to exactly 0 rests a frame before it runs the other way.
        for (const RunCase& other : cases) {
            c.joystick(other.joy.up, other.joy.down, other.joy.left, other.joy.right);
            c.frame();
            // For example, a speed of 0.6 less 0.6 is exactly 0, so this frame ends at rest and
            // the next one starts the new run.
            if (code(c.jo().state) != other.free) c.frame();
            EXPECT_EQ(code(c.jo().state), other.free) << k.free << " then " << other.free;
        }

        Court s({}, {600, 900});
        // The starting state selects the service-court codes; the position alone does not, as a
        // player idle at 400, 900 runs freely.
        s.jo().state = rally::JoState::WaitServe;
        s.joystick(k.joy.up, k.joy.down, k.joy.left, k.joy.right);
        s.frame();
        EXPECT_EQ(code(s.jo().state), k.court);
        for (const RunCase& other : cases) {
            s.joystick(other.joy.up, other.joy.down, other.joy.left, other.joy.right);
            s.frame();
            if (code(s.jo().state) != other.court) s.frame();
            EXPECT_EQ(code(s.jo().state), other.court) << k.court << " then " << other.court;
        }
        // At rest a service-court move goes back to the stance, a free run to idle.
        s.joystick(false, false, false, false);
        s.frame(4);
        EXPECT_EQ(code(s.jo().state), 22);
        c.joystick(false, false, false, false);
        c.frame(4);
        EXPECT_EQ(code(c.jo().state), 0);
    }
}

struct IdleCase {
    int serviceover;
    int victory;
    bool w, x, cKey;
    Joy joy;
    int expected;
    int markers;
};

// The tests run in order and the last that holds wins.
TEST(JoIdle, Priorities) {
    // Take service 2, victory 2, the C key and up with left: the state becomes 22, then 49, then
    // 12, and the direction leaves it at 35, though the marker from the first step stays. Two
    // stroke keys together cancel out and leave the earlier result, 49 with victory 2 and
    // otherwise 0. The value 1 for service or victory changes nothing.
    const std::vector<IdleCase> cases{
        {0, 0, false, false, false, {}, 0, 0},
        {2, 0, false, false, false, {}, 22, 1},
        {2, 2, false, false, false, {}, 49, 1},
        {0, 2, true, false, false, {}, 17, 0},
        {2, 2, true, false, false, {}, 17, 1},
        {0, 0, false, true, false, {}, 1, 0},
        {0, 0, false, false, true, {}, 12, 0},
        {0, 0, true, true, false, {}, 0, 0},
        {0, 0, true, false, true, {}, 0, 0},
        {0, 0, true, true, true, {}, 0, 0},
        {0, 2, true, true, false, {}, 49, 0},
        {0, 0, true, false, false, {false, false, false, true}, 42, 0},
        {2, 2, false, false, true, {true, false, true, false}, 35, 1},
        {0, 1, false, false, false, {}, 0, 0},
        {1, 0, false, false, false, {}, 0, 0},
    };
    for (const IdleCase& k : cases) {
        // A match host shows its server marker.
        Court c({"GESTION_MATCH"});
        c.catalog.addKind<play::Message_Service_Bas>();
        c.values.match.serviceover = state::ServiceOver{k.serviceover};
        c.values.match.victory = state::Victory{k.victory};
        c.in().W_Size = k.w;
        c.in().X_Size = k.x;
        c.in().C_Size = k.cKey;
        c.joystick(k.joy.up, k.joy.down, k.joy.left, k.joy.right);
        c.frame();
        // The case number is the distance from the start of the vector, which works only while k
        // is a reference into it and not a copy.
        EXPECT_EQ(code(c.jo().state), k.expected) << "case " << (&k - cases.data());
        EXPECT_EQ(c.world->count("Message_Service_Bas"), k.markers);
        if (k.markers > 0) {
            const runtime::Object* marker = c.world->find("Message_Service_Bas");
            EXPECT_EQ(marker->x, c.jo().x);
            EXPECT_EQ(marker->y, c.jo().y - 150);
        }
    }
}

TEST(JoIdle, ClearsTheAimAndStands) {
    Court c;
    // Values other than 0 go in first, so that the zeros below prove a reset.
    c.values.user.varjsf = 1;
    c.values.aim.profondeur = 7;
    c.values.aim.variation = -3;
    c.jo().var_flash = 1;
    c.frame();
    EXPECT_EQ(c.values.user.varjsf, 0);
    EXPECT_EQ(c.values.aim.profondeur, 0);
    EXPECT_EQ(c.values.aim.variation, 0);
    EXPECT_EQ(c.jo().var_flash, 0);
    EXPECT_EQ(c.jo().picture, c.values.user.JO_ANIM[0]);
}

// A run holding down past the back line hovers just inside; each bound by itself.
TEST(JoRunning, CourtBoundsPushBack) {
    // The pair selects the service court, with x from 356 to 459 for 0 and from 549 to 650 for 1.
    // The last two flags say which coordinate is followed and whether the limit is its highest or
    // lowest value.
    struct BoundCase {
        runtime::Vec2 from;
        Joy joy;
        bool court;
        int pair;
        double limit;
        bool horizontal;
        bool upper;
    };
    const std::vector<BoundCase> cases{
        {{500, 1170}, {false, true, false, false}, false, 1, 1184, false, true},
        {{500, 660}, {true, false, false, false}, false, 1, 640, false, false},
        {{200, 900}, {false, false, true, false}, false, 1, 183, true, false},
        {{800, 900}, {false, false, false, true}, false, 1, 823, true, true},
        {{440, 900}, {false, false, false, true}, true, 0, 459, true, true},
        {{370, 900}, {false, false, true, false}, true, 0, 356, true, false},
        {{630, 900}, {false, false, false, true}, true, 1, 650, true, true},
        {{560, 900}, {false, false, true, false}, true, 1, 549, true, false},
        {{600, 1080}, {false, true, false, false}, true, 1, 1100, false, true},
        {{600, 830}, {true, false, false, false}, true, 1, 813, false, false},
    };
    for (const BoundCase& k : cases) {
        Court c({}, k.from);
        c.values.aim.i_Pair = k.pair;
        if (k.court) c.jo().state = rally::JoState::WaitServe;
        c.joystick(k.joy.up, k.joy.down, k.joy.left, k.joy.right);
        double furthest = k.upper ? -1e9 : 1e9;
        for (int i = 0; i < 120; ++i) {
            c.frame();
            const double v = k.horizontal ? c.jo().x : c.jo().y;
            furthest = k.upper ? std::max(furthest, v) : std::min(furthest, v);
        }
        // One frame's move at most beyond the bound, and it stays near it.
        if (k.upper) {
            // With a limit of 1184 and a top speed of 3.5 the player may reach 1187.5 at most, and
            // must get past 1173, which is the limit less 11. The start at 1170 fails that second
            // check, so a player who never moved cannot pass.
            EXPECT_LE(furthest, k.limit + c.jo().maxSpeed + 1e-9) << k.limit;
            EXPECT_GT(furthest, k.limit - c.values.user.JO_Lim) << k.limit;
        } else {
            EXPECT_GE(furthest, k.limit - c.jo().maxSpeed - 1e-9) << k.limit;
            EXPECT_LT(furthest, k.limit + c.values.user.JO_Lim) << k.limit;
        }
    }
}

TEST(JoRunning, FreeRunningCostsEffortWhileStaminaLasts) {
    Court c;
    c.joystick(false, false, true, false);
    c.frame();  // idle: no cost
    EXPECT_EQ(c.values.userFatigue.effort, 0);
    c.frame(5);
    // Five running frames at 2 each make 10. At a ratio of 5 the run goes on but the effort stays
    // where it was.
    EXPECT_EQ(c.values.userFatigue.effort, 10);
    c.values.userFatigue.ratio = 5;
    c.frame(5);
    EXPECT_EQ(c.values.userFatigue.effort, 10);

    Court s({}, {600, 900});
    s.jo().state = rally::JoState::WaitServe;
    s.joystick(false, true, false, false);
    s.frame(6);
    EXPECT_EQ(code(s.jo().state), 48);
    EXPECT_EQ(s.values.userFatigue.effort, 0);
}

// An obstacle stops the player flush against it; none on the screen leaves the move plain.
TEST(JoMove, StepsUpToAnObstacleAndStops) {
    Court c({}, {400, 900});
    c.catalog.addKind(rally::kJoObstacle, [] {
        auto o = std::make_unique<runtime::Object>();
        o->picture = "CO";
        return o;
    });
    runtime::Object& wall = c.world->create(rally::kJoObstacle, 520, 900);
    c.joystick(false, false, false, true);
    // Unhindered, 60 frames would carry the player about 198 to the right, well past the wall 120
    // away, so the wall must be what stops it. The checks below then leave a gap of less than one
    // unit, with the key still held.
    c.frame(60);
    const runtime::Box mine = c.jo().box();
    EXPECT_FALSE(runtime::overlaps(mine, wall.box()));
    EXPECT_TRUE(runtime::overlaps(c.jo().boxAt(c.jo().x + 1, c.jo().y), wall.box()));
    EXPECT_EQ(c.jo().hsp, 0);
}

TEST(JoCreation, OutfitSlotsAndHelpDepth) {
    for (int colour : {1, 2, 0, 7}) {
        Court c;
        c.values.profile.JO_Color = colour;
        // Court has already created a player before the colour was set, so a second one is created
        // to fill the picture slots again. Colour 1 gives outfit 1, and 2, 0 and 7 all give outfit
        // 2.
        c.world->create(rally::JO::kKind, 300, 900);
        const int outfit = colour == 1 ? 1 : 2;
        EXPECT_EQ(c.values.user.JO_ANIM[0], "JO" + std::to_string(outfit) + "_Stand");
        EXPECT_EQ(c.values.user.JO_ANIM[19], rally::victoryPicture(outfit));
        for (const std::string& name : c.values.user.JO_ANIM) {
            EXPECT_NE(c.assets.picture(name), nullptr) << name;
        }
    }
    Court plain;
    EXPECT_EQ(plain.jo().depth, rally::kJoDepth);
    // Naming this controller on the screen is what changes the player's depth. The JO_Lim of 11
    // checked below is the push that the top speed of 10.5 has to stay under.
    Court help({"GESTION_HELP_DEMO"});
    EXPECT_EQ(help.jo().depth, rally::kJoHelpDepth);
    EXPECT_EQ(help.values.user.JO_Hit_Damage, 2);
    EXPECT_EQ(help.values.user.JO_Lim, 11);
    EXPECT_EQ(help.values.user.JO_Y_Drop, 404);
}

}  // namespace
