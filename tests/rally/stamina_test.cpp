/*
 * Runs the stamina keepers on the small reach court and checks the numbers they leave in the
 * shared game values, and calls the stamina formulas directly as well. A keeper takes skills when
 * enter() creates it, so a skill must be written before that call to count, while stamina and
 * effort must be written after it or creation resets them. Within a frame the update sets
 * penalties from the stored ratio, then the drawing works out a new ratio, shows the gauge and
 * last turns effort into lost points. A change in stamina therefore reaches the penalties only in
 * the following frame. The last test goes through the real quick help screen instead.
 */
#include "rally/player/stamina.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "reach_test_world.h"
#include "shell/controls_help.h"
#include "shell/start_menu.h"
#include "support/harness.h"

namespace {

using reach_testing::ReachWorld;
using reach_testing::Tiring;

// The gauge's colours from the fullest band to the emptiest.
constexpr runtime::Color kGreen{0, 255, 0, 255};
constexpr runtime::Color kOrange{255, 160, 64, 255};
constexpr runtime::Color kRed{255, 0, 0, 255};
constexpr runtime::Color kMagenta{255, 0, 255, 255};

TEST(StaminaTest, PoolAndCeilingsComeFromTheSkillsAtCreation) {
    struct Case {
        int stamina;
        double pool;
    };
    // The pool is 120 plus the stamina skill, and a negative skill counts as 0: 300 gives 420,
    // while -500 still gives 120.
    for (const Case c : {Case{0, 120}, Case{300, 420}, Case{1500, 1620}, Case{-500, 120}}) {
        ReachWorld w;
        w.values.profile.XP.Stamina = c.stamina;
        w.values.opponentSetup.A_Stamina = c.stamina;
        w.values.profile.XP.Clear = 200;
        w.values.profile.XP.Speed = 1500;
        w.values.opponentSetup.Clear_ADV = 300;
        // Leftovers from an earlier rally: creation must wipe both the penalty and the effort
        // counter, or a new rally would start with a tired player.
        w.values.userFatigue.clearPenalty = 9;
        w.values.userFatigue.effort = 50;
        w.enter();
        EXPECT_DOUBLE_EQ(w.values.userFatigue.start, c.pool) << c.stamina;
        EXPECT_DOUBLE_EQ(w.values.userFatigue.stamina, c.pool);
        EXPECT_DOUBLE_EQ(w.values.opponentFatigue.start, c.pool);
        EXPECT_DOUBLE_EQ(w.values.opponentFatigue.stamina, c.pool);
        EXPECT_DOUBLE_EQ(w.values.userFatigue.ratio, 100);
        EXPECT_DOUBLE_EQ(w.values.userFatigue.effort, 0);
        EXPECT_DOUBLE_EQ(w.values.userFatigue.effortThreshold, 90);
        EXPECT_DOUBLE_EQ(w.values.opponentFatigue.effortThreshold, 70);
        // A ceiling is three quarters of its skill: 200 gives 150, 1500 gives 1125 and the
        // opponent's 300 gives 225.
        EXPECT_DOUBLE_EQ(w.values.userFatigue.clearCeiling, 150);
        EXPECT_DOUBLE_EQ(w.values.userFatigue.speedCeiling, 1125);
        EXPECT_DOUBLE_EQ(w.values.opponentFatigue.clearCeiling, 225);
        EXPECT_DOUBLE_EQ(w.values.userFatigue.clearPenalty, 0);
    }
}

// One rule, two sides: each keeper reads its own side's skills and writes its own values.
TEST(StaminaTest, EachKeeperTakesItsOwnSidesSkills) {
    // Every skill gets a different number, so a keeper that read the other side's skill, or the
    // wrong stroke's, would show up as a wrong ceiling.
    ReachWorld w;
    auto& g = w.values;
    g.profile.XP.Stamina = 300;
    g.opponentSetup.A_Stamina = 40;
    g.profile.XP.Clear = 100;
    g.profile.XP.Drop = 20;
    g.profile.XP.Drive = 40;
    g.profile.XP.Serve = 60;
    g.profile.XP.Speed = 80;
    g.opponentSetup.Clear_ADV = 400;
    g.opponentSetup.A_Drop = 440;
    g.opponentSetup.A_Drive = 480;
    g.opponentSetup.vitesse_ADV = 520;
    w.enter();
    // The pairs hold copies of the values, so the table has to be built after enter(), once the
    // keepers have written them.
    const std::pair<double, double> rows[] = {
        {g.userFatigue.start, 420},
        {g.opponentFatigue.start, 160},
        {g.userFatigue.clearCeiling, 75},
        {g.userFatigue.dropCeiling, 15},
        {g.userFatigue.driveCeiling, 30},
        {g.userFatigue.serveCeiling, 45},
        {g.userFatigue.speedCeiling, 60},
        {g.opponentFatigue.clearCeiling, 300},
        {g.opponentFatigue.dropCeiling, 330},
        {g.opponentFatigue.driveCeiling, 360},
        {g.opponentFatigue.speedCeiling, 390},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_DOUBLE_EQ(rows[i].first, rows[i].second) << "row " << i;
    }
}

// With 2 per effort event the user loses a point every 46 events, the opponent every 36.
TEST(StaminaTest, EffortTurnsIntoPoints) {
    struct Case {
        bool opponent;
        int eventsPerPoint;
    };
    for (const Case c : {Case{false, 46}, Case{true, 36}}) {
        ReachWorld w;
        w.enter();
        Tiring& p = c.opponent ? w.opponent(400, 300) : w.player(400, 800);
        p.effort = 2;
        // A reference into the world's values, so each check below reads the stamina as the latest
        // frame left it.
        double& stamina =
            c.opponent ? w.values.opponentFatigue.stamina : w.values.userFatigue.stamina;
        // One event short of a point the counter stands exactly on the threshold, 45 * 2 = 90 for
        // the user and 35 * 2 = 70 for the opponent, and only a counter above it converts.
        w.frame(c.eventsPerPoint - 1);
        EXPECT_DOUBLE_EQ(stamina, 120) << c.opponent;
        w.frame();
        EXPECT_DOUBLE_EQ(stamina, 119) << c.opponent;
        // Nine more points take nine full runs of events, because the counter restarts at 0 and
        // carries nothing over. For the user that is 414 frames, from 119 down to 110.
        w.frame(c.eventsPerPoint * 9);
        EXPECT_DOUBLE_EQ(stamina, 110) << c.opponent;
    }
}

TEST(StaminaTest, CounterConvertsOnlyAboveItsThresholdAndRestartsAtZero) {
    struct Case {
        double counter;
        double lost;
        double counterAfter;
    };
    const Case cases[] = {
        {90, 0, 90},  // exactly the threshold: not yet
        {90.5, 1, 0},
        {91, 1, 0},   // 89 + 2: one point, and the excess is dropped
        {500, 1, 0},  // one point a frame at most
    };
    for (const Case& c : cases) {
        ReachWorld w;
        w.enter();
        // No player is created here, so nothing adds effort during the frame and the counter read
        // afterwards is purely the keeper's doing.
        w.values.userFatigue.effort = c.counter;
        w.values.opponentFatigue.effort = c.counter - 20;  // the opponent's threshold is 70
        w.frame();
        EXPECT_DOUBLE_EQ(w.values.userFatigue.stamina, 120 - c.lost) << c.counter;
        EXPECT_DOUBLE_EQ(w.values.userFatigue.effort, c.counterAfter) << c.counter;
        EXPECT_DOUBLE_EQ(w.values.opponentFatigue.stamina, 120 - c.lost) << c.counter;
    }
}

TEST(StaminaTest, PenaltyStepsAtTheirExactBoundaries) {
    struct Case {
        double ratio;
        double share;
    };
    // The share rises by 0.2 for each band of five points below 95, and the lower edge belongs to
    // the milder band: 90 still gives 0.2, 89.999 gives 0.4. Below 75 it stays at 1.
    const Case cases[] = {
        {100, 0},      {95, 0},       {94.999, 0.2}, {90, 0.2},     {89.999, 0.4},
        {85, 0.4},     {84.999, 0.6}, {80, 0.6},     {79.999, 0.8}, {75, 0.8},
        {74.999, 1.0}, {5, 1.0},      {0, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(rally::penaltyShare(c.ratio), c.share) << c.ratio;
    }
}

// Stamina points on a pool of 120 and the penalties they give a frame later.
TEST(StaminaTest, KeeperSetsEveryPenaltyFromItsCeiling) {
    struct Case {
        double stamina;  // of 120
        double share;
    };
    const Case cases[] = {
        {120, 0},     {114, 0},  {113.9, 0.2}, {108, 0.2}, {107.9, 0.4}, {102, 0.4},
        {101.9, 0.6}, {96, 0.6}, {95.9, 0.8},  {90, 0.8},  {89.9, 1.0},  {1, 1.0},
    };
    for (const Case& c : cases) {
        ReachWorld w;
        auto& g = w.values;
        g.profile.XP.Clear = 300;
        g.profile.XP.Drop = 200;
        g.profile.XP.Drive = 100;
        g.profile.XP.Serve = 0;
        g.profile.XP.Speed = 1500;
        g.opponentSetup.Clear_ADV = 300;
        g.opponentSetup.A_Drop = 200;
        g.opponentSetup.A_Drive = 100;
        g.opponentSetup.vitesse_ADV = 40;
        w.enter();
        g.userFatigue.stamina = c.stamina;
        g.opponentFatigue.stamina = c.stamina;
        // Two frames are needed: the first one's drawing turns the points into a ratio, and the
        // second one's update turns that ratio into penalties.
        w.frame(2);
        // The ceiling's three quarters times the share. With 101.9 points the ratio is 84.92, the
        // share 0.6 and k 0.45, so a clear skill of 300 loses 135.
        const double k = 0.75 * c.share;
        EXPECT_DOUBLE_EQ(g.userFatigue.clearPenalty, k * 300) << c.stamina;
        EXPECT_DOUBLE_EQ(g.userFatigue.dropPenalty, k * 200) << c.stamina;
        EXPECT_DOUBLE_EQ(g.userFatigue.drivePenalty, k * 100) << c.stamina;
        EXPECT_DOUBLE_EQ(g.userFatigue.servePenalty, 0) << "no skill, no penalty";
        EXPECT_DOUBLE_EQ(g.userFatigue.speedPenalty, k * 1500) << c.stamina;
        EXPECT_DOUBLE_EQ(g.opponentFatigue.clearPenalty, k * 300) << c.stamina;
        EXPECT_DOUBLE_EQ(g.opponentFatigue.dropPenalty, k * 200) << c.stamina;
        EXPECT_DOUBLE_EQ(g.opponentFatigue.drivePenalty, k * 100) << c.stamina;
        EXPECT_DOUBLE_EQ(g.opponentFatigue.speedPenalty, k * 40) << c.stamina;
    }
}

// The opponent has no serve penalty: its keeper leaves the serve members alone, whatever its
// serve skill, and dumps leave them out.
TEST(StaminaTest, OpponentHasNoServePenalty) {
    ReachWorld w;
    auto& g = w.values;
    g.opponentSetup.Clear_ADV = 300;
    g.opponentSetup.A_Serve = 300;
    w.enter();
    // One point of 120 is under 1 %, which calls for the full share, so a serve penalty would be
    // at its largest if the keeper set one.
    g.opponentFatigue.stamina = 1;
    w.frame(2);
    // Shows that the opponent's keeper did run; without this the zeros below would also hold with
    // no keeper at all.
    ASSERT_GT(g.opponentFatigue.clearCeiling, 0);
    EXPECT_DOUBLE_EQ(g.opponentFatigue.serveCeiling, 0);
    EXPECT_DOUBLE_EQ(g.opponentFatigue.servePenalty, 0);
}

TEST(StaminaTest, WholePercentagesAreExact) {
    // 66 / 120 * 100 is 55.00000000000001 in doubles; the ratio must read 55.
    EXPECT_EQ(rally::staminaRatio(66, 120), 55);
    // 95 and 75 are edges of penalty bands, where a ratio a hair too low would pick the next
    // share. That is why these checks use exact equality and not EXPECT_DOUBLE_EQ, which lets a
    // few last-place units pass.
    EXPECT_EQ(rally::staminaRatio(114, 120), 95);
    EXPECT_EQ(rally::staminaRatio(399, 420), 95);
    EXPECT_EQ(rally::staminaRatio(90, 120), 75);
}

TEST(StaminaTest, PenaltiesFollowTheRatioOneFrameLate) {
    ReachWorld w;
    auto& g = w.values;
    g.profile.XP.Clear = 300;
    w.enter();
    w.player(400, 800);
    g.userFatigue.stamina = 113;  // 94.17 %
    w.frame();
    EXPECT_NEAR(g.userFatigue.ratio, 94.1667, 1e-3);
    EXPECT_DOUBLE_EQ(g.userFatigue.clearPenalty, 0) << "this frame's update saw the old ratio";
    ASSERT_EQ(w.canvas.gauges.size(), 1u);
    EXPECT_NEAR(w.canvas.gauges[0].percent, 94.1667, 1e-3);
    w.frame();
    // The ratio of 94.17 stored by the frame before falls in the 0.2 band: 0.2 of the ceiling 225
    // is 45.
    EXPECT_DOUBLE_EQ(g.userFatigue.clearPenalty, 45);
}

TEST(StaminaTest, GaugeShowsTheStaminaBeforeThisFramesLoss) {
    ReachWorld w;
    auto& g = w.values;
    w.enter();
    Tiring& jo = w.player(400, 800);
    // 89 plus the 2 added in the player's step makes 91, just over the user's threshold of 90, so
    // exactly one point goes in this frame.
    g.userFatigue.effort = 89;
    jo.effort = 2;  // this frame's effort is converted in this frame's drawing
    w.frame();
    EXPECT_DOUBLE_EQ(g.userFatigue.stamina, 119);
    EXPECT_DOUBLE_EQ(g.userFatigue.ratio, 100);
    ASSERT_EQ(w.canvas.gauges.size(), 1u);
    EXPECT_DOUBLE_EQ(w.canvas.gauges[0].percent, 100);
    jo.effort = 0;
    w.frame();
    // The gauge catches up a frame later: 119 of 120 points is 99.17 %.
    EXPECT_NEAR(w.canvas.gauges[0].percent, 119.0 / 1.2, 1e-9);
}

TEST(StaminaTest, GaugeColourBands) {
    struct Case {
        double ratio;
        runtime::Color colour;
    };
    // Each colour holds down to and including its lower edge, at 70, 50 and 25.
    const Case cases[] = {
        {100, kGreen}, {70, kGreen}, {69.99, kOrange},  {50, kOrange},
        {49.99, kRed}, {25, kRed},   {24.99, kMagenta}, {0, kMagenta},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rally::staminaColour(c.ratio), c.colour) << c.ratio;
        // And as drawn, from stamina points on a pool of 120.
        ReachWorld w;
        w.enter();
        w.player(400, 800);
        // One percent of the pool is 1.2 points, so 50 % is 60 points. The edge cases must come
        // back from points as whole percentages, or a gauge at 70 could turn orange.
        w.values.userFatigue.stamina = c.ratio * 1.2;
        w.frame();
        ASSERT_EQ(w.canvas.gauges.size(), 1u);
        const auto& gauge = w.canvas.gauges[0];
        // Both ends of the style take the band's colour, so the gauge has one colour at a time and
        // does not blend between two.
        EXPECT_EQ(gauge.style.low, c.colour) << c.ratio;
        EXPECT_EQ(gauge.style.high, c.colour) << c.ratio;
        EXPECT_EQ(gauge.style.back, runtime::kBlack);
        EXPECT_TRUE(gauge.style.showBorder);
        EXPECT_NEAR(gauge.percent, c.ratio, 1e-9);
    }
}

TEST(StaminaTest, GaugesSitBelowTheUserAndAboveTheOpponent) {
    ReachWorld w;
    w.enter();
    w.player(400, 800);
    w.opponent(500, 300);
    w.frame();
    ASSERT_EQ(w.canvas.gauges.size(), 2u);
    // Court layer, in creation order of the keepers: the user's first.
    const runtime::Rect user = w.canvas.gauges[0].at;
    const runtime::Rect adv = w.canvas.gauges[1].at;
    // Both gauges are 60 by 7 pixels and run from x - 20 to x + 40, so they are not centred on the
    // player. The user's top is y + 90, and the opponent's bottom is y - 100.
    EXPECT_DOUBLE_EQ(user.left, 380);
    EXPECT_DOUBLE_EQ(user.top, 890);
    EXPECT_DOUBLE_EQ(user.right, 440);
    EXPECT_DOUBLE_EQ(user.bottom, 897);
    EXPECT_DOUBLE_EQ(adv.left, 480);
    EXPECT_DOUBLE_EQ(adv.top, 193);
    EXPECT_DOUBLE_EQ(adv.right, 540);
    EXPECT_DOUBLE_EQ(adv.bottom, 200);
}

TEST(StaminaTest, WithoutItsPlayerNoGaugeButEffortStillCounts) {
    ReachWorld w;
    w.enter();
    // 95 is above the threshold of 90, so a point is due although there is no player to draw a
    // gauge for.
    w.values.userFatigue.effort = 95;
    w.frame();
    EXPECT_TRUE(w.canvas.gauges.empty());
    EXPECT_DOUBLE_EQ(w.values.userFatigue.stamina, 119);
}

TEST(StaminaTest, SkillsClearedAfterTheKeeperNeverGoBelowZero) {
    // A keeper that came into being before a controller cleared the skills still has the
    // old ceilings; the penalty must not take the cleared skill below 0.
    ReachWorld w;
    auto& g = w.values;
    g.profile.XP.Clear = 300;
    g.profile.XP.Speed = 300;
    g.opponentSetup.Clear_ADV = 300;
    w.enter();
    g.profile.XP.Clear = 0;
    g.profile.XP.Speed = 100;
    g.opponentSetup.Clear_ADV = 0;
    g.userFatigue.stamina = 10;
    g.opponentFatigue.stamina = 10;
    // 10 points of 120 is 8.3 %, so the full share applies and each penalty would be the old
    // ceiling of 225 if nothing held it back.
    w.frame(3);
    EXPECT_DOUBLE_EQ(g.userFatigue.clearPenalty, 0);
    // The penalty is capped at the skill as it stands now: 225 is cut to 100, which leaves a speed
    // of exactly 0.
    EXPECT_DOUBLE_EQ(g.userFatigue.speedPenalty, 100);
    EXPECT_DOUBLE_EQ(g.opponentFatigue.clearPenalty, 0);
    EXPECT_GE(g.profile.XP.Speed - g.userFatigue.speedPenalty, 0);
    // The subtraction has its own floor, so even a penalty that was not capped leaves 0 and not
    // -225.
    EXPECT_DOUBLE_EQ(rally::weakened(0, 225), 0);
}

TEST(StaminaTest, NothingDividesByZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A pool that is zero, negative or not a number gives a ratio of 0, and so does a stamina that
    // is not a number.
    EXPECT_EQ(rally::staminaRatio(50, 0), 0);
    EXPECT_EQ(rally::staminaRatio(50, -10), 0);
    EXPECT_EQ(rally::staminaRatio(50, nan), 0);
    EXPECT_EQ(rally::staminaRatio(nan, 120), 0);
    // A damaged profile with a negative stamina skill still gets a whole pool.
    ReachWorld w;
    // Added as it stands, -120 would cancel the base pool of 120 and leave a divisor of 0; the
    // opponent's -1000 would make its pool negative.
    w.values.profile.XP.Stamina = -120;
    w.values.opponentSetup.A_Stamina = -1000;
    w.enter();
    w.player(400, 800);
    w.frame(2);
    EXPECT_DOUBLE_EQ(w.values.userFatigue.ratio, 100);
    EXPECT_DOUBLE_EQ(w.values.opponentFatigue.ratio, 100);
    EXPECT_TRUE(std::isfinite(w.values.userFatigue.ratio));
}

TEST(StaminaTest, LargeSkillsKeepEveryFormulasDirection) {
    // Skills reached through rewards: as stamina falls a penalty only grows and the
    // weakened skill only shrinks, never below 0; a stronger player is never weaker.
    const double skills[] = {0, 1, 150, 300, 900, 1500};
    double lastWeakened[std::size(skills)] = {};
    // Steps of 0.25 are exact in binary, so the loop lands on each band edge and on 0 without
    // drifting.
    for (double ratio = 100; ratio >= 0; ratio -= 0.25) {
        // Starts again for each ratio, below anything a weakened skill can be, so the first skill
        // passes its comparison.
        double previousSkill = -1;
        for (std::size_t i = 0; i < std::size(skills); ++i) {
            const double s = skills[i];
            const double penalty = rally::penaltyFor(rally::penaltyCeiling(s), ratio, s);
            const double left = rally::weakened(s, penalty);
            EXPECT_GE(left, 0);
            EXPECT_LE(penalty, s);
            // The first pass only fills lastWeakened; from 99.75 down there is an earlier, higher
            // ratio to compare with.
            if (ratio < 100) {
                EXPECT_LE(left, lastWeakened[i]) << s << " at " << ratio;
            }
            EXPECT_GE(left, previousSkill) << s << " at " << ratio;
            previousSkill = left;
            lastWeakened[i] = left;
        }
    }
}

TEST(StaminaTest, MoreStaminaSkillTiresMoreSlowly) {
    // The same effort costs the same points, a smaller share of a larger pool.
    double ratios[2] = {};
    const int skills[2] = {300, 1500};
    const double pools[2] = {420, 1620};
    for (int i = 0; i < 2; ++i) {
        ReachWorld w;
        w.values.profile.XP.Stamina = skills[i];
        w.enter();
        w.player(400, 800).effort = 2;
        // 46 events of 2 cost one point whatever the pool, so 60 runs cost both players 60 points:
        // 360 of 420 is 85.7 %, 1560 of 1620 is 96.3 %.
        w.frame(46 * 60);
        EXPECT_DOUBLE_EQ(w.values.userFatigue.stamina, pools[i] - 60);
        // Worked out afresh from the points, since the stored ratio dates from before the last
        // frame's loss.
        ratios[i] = rally::staminaRatio(w.values.userFatigue.stamina, w.values.userFatigue.start);
    }
    EXPECT_GT(ratios[1], ratios[0]);
}

// The quick help clears the skills in its controller: its stamina keeper must come into
// being after it, so the pool and the ceilings are those of a player without skills.
TEST(StaminaTest, QuickHelpKeeperReadsTheClearedSkills) {
    testing_support::Harness h("en", shell::kStartScreen);
    auto& g = h.values();
    // Skills that would show if they were not cleared in time: the pool would be 420 and both
    // ceilings 225.
    g.profile.XP.Clear = 300;
    g.profile.XP.Speed = 300;
    g.profile.XP.Stamina = 300;
    h.world().goTo(shell::kHelpDemoScreen);
    h.frames(2);
    ASSERT_EQ(h.screen(), shell::kHelpDemoScreen);
    ASSERT_TRUE(h.world().exists("JO_Stamina")) << "the quick help has no stamina keeper";
    EXPECT_DOUBLE_EQ(g.userFatigue.start, 120);
    EXPECT_DOUBLE_EQ(g.userFatigue.clearCeiling, 0);
    EXPECT_DOUBLE_EQ(g.userFatigue.speedCeiling, 0);
}

}  // namespace
