/*
 * Checks that picture roles have animations and that art::animate turns an animation, a frame and
 * a frame count into the right pose and trail. The first tests walk the slot tables of both
 * figures, which ties the art to the rally code by role name. The later ones use three small keys
 * whose angles only rise, so a pose's place in the stroke can be read from one number.
 */
#include "art/figure_motion.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "art/opponent_poses.h"
#include "art/player_poses.h"
#include "rally/opponent/adv_pictures.h"
#include "rally/player/jo_pictures.h"

namespace {

using art::Animation;
using art::Key;
using art::Pose;

// The tolerance absorbs rounding from blending between keys, while the racketOver flag must match
// exactly. A NaN in a compared number makes the poses differ, since a comparison with NaN is
// false. A field added to Pose needs a term here, or differences in it go unseen.
bool samePose(const Pose& a, const Pose& b) {
    const auto near = [](double x, double y) { return std::abs(x - y) < 1e-9; };
    return near(a.twist, b.twist) && near(a.handAngle, b.handAngle) &&
           near(a.handReach, b.handReach) && near(a.racketAngle, b.racketAngle) &&
           near(a.racketLength, b.racketLength) && near(a.freeAngle, b.freeAngle) &&
           near(a.freeReach, b.freeReach) && near(a.leftFoot.x, b.leftFoot.x) &&
           near(a.leftFoot.y, b.leftFoot.y) && near(a.rightFoot.x, b.rightFoot.x) &&
           near(a.rightFoot.y, b.rightFoot.y) && near(a.lift, b.lift) &&
           near(a.shuttle, b.shuttle) && a.racketOver == b.racketOver;
}

bool finite(const Pose& p) {
    return std::isfinite(p.twist) && std::isfinite(p.handAngle) && std::isfinite(p.handReach) &&
           std::isfinite(p.racketAngle) && std::isfinite(p.freeAngle) &&
           std::isfinite(p.leftFoot.x) && std::isfinite(p.rightFoot.y) && std::isfinite(p.lift);
}

// A picture whose role has no row would quietly show the player standing.
TEST(FigureMotion, EveryPictureRoleHasItsOwnAnimation) {
    for (const rally::JoSlot& slot : rally::kJoSlotTable) {
        SCOPED_TRACE("JO " + std::string(slot.role));
        EXPECT_NE(art::findAnimation(art::playerAnimations(), slot.role), nullptr);
    }
    for (int s = 0; s < rally::kAdvSlots; ++s) {
        // The victory slot is exempt from needing a row among the opponent's animations.
        if (s == rally::kAdvVictorySlot) continue;
        const rally::AdvSlot& slot = rally::kAdvSlotTable[static_cast<std::size_t>(s)];
        SCOPED_TRACE("ADV " + std::string(slot.role));
        EXPECT_NE(art::findAnimation(art::opponentAnimations(), slot.role), nullptr);
    }
    // An unknown role must give null, otherwise the checks above would prove nothing.
    EXPECT_EQ(art::findAnimation(art::opponentAnimations(), "No_Such_Role"), nullptr);
}

// The counter rests on a stroke's last key: that frame must exist, or the follow-through
// would never show.
TEST(FigureMotion, OpponentStrokesRestOnAFrameTheirPictureHas) {
    for (const rally::AdvSlot& slot : rally::kAdvSlotTable) {
        const Animation* a = art::findAnimation(art::opponentAnimations(), slot.role);
        // Without a row or without keys there is no last key to rest on.
        if (a == nullptr || a->keys.empty()) continue;
        SCOPED_TRACE(std::string(slot.role));
        // Frames count from 0, so a picture with 6 frames can rest on frame 5 at the latest.
        EXPECT_LT(a->restsOn, slot.frames);
        const Pose last = art::animate(*a, slot.frames - 1, slot.frames).pose;
        EXPECT_TRUE(samePose(last, a->keys.back().pose));
    }
}

// Twist and racket angle both rise from key to key. Only the last key sets racketOver, so a match
// with kTo also proves that the flag has switched.
constexpr Pose kFrom{.twist = -40, .racketAngle = -100};
constexpr Pose kMid{.twist = 0, .racketAngle = 0};
constexpr Pose kTo{.twist = 40, .racketAngle = 160, .racketOver = true};
// The key times are fractions of the stroke, from 0 at its start to 1 at its rest.
constexpr std::array<Key, 3> kKeys{{{0, kFrom}, {0.5, kMid}, {1, kTo}}};

struct StrokeCase {
    const char* name;
    Animation animation;
    int frames;
    int restsOn;  // where the last key should show
};
// With no rest frame given, a swing over 6 frames ends on frame 5. Given 3 out of 8, it must show
// the last key on frames 3 to 7.
const StrokeCase kStrokes[] = {
    {"rests on the last frame", art::swing(kKeys), 6, 5},
    {"rests early, then holds", art::swing(kKeys, 3), 8, 3},
    {"slow shift", art::shift(kKeys, 2), 4, 2},
};

TEST(FigureMotion, StrokesRunFromFirstKeyToLastAndHoldIt) {
    for (const StrokeCase& c : kStrokes) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(samePose(art::animate(c.animation, 0, c.frames).pose, kFrom));
        // Frame 1 lies strictly between the ends in each case, because the earliest rest frame in
        // the table is 2. A case resting on frame 1 would fail here.
        const Pose middle = art::animate(c.animation, 1, c.frames).pose;
        EXPECT_GT(middle.twist, kFrom.twist);
        EXPECT_LT(middle.twist, kTo.twist);
        for (int f = c.restsOn; f < c.frames; ++f) {
            EXPECT_TRUE(samePose(art::animate(c.animation, f, c.frames).pose, kTo)) << f;
        }
    }
}

TEST(FigureMotion, OnlySwingsLeaveATrailAndNotBeforeTheyMove) {
    const Animation swing = art::swing(kKeys, 4);
    // On frame 0 the racket has no earlier positions to trail behind it.
    EXPECT_TRUE(art::animate(swing, 0, 6).trail.empty());
    const art::AnimationFrame f = art::animate(swing, 2, 6);
    // There are four trail poses although only two frames have passed, so the trail is sampled
    // between frames and not taken from whole ones.
    ASSERT_EQ(f.trail.size(), 4u);
    // Oldest first, each one nearer the present pose.
    for (std::size_t i = 1; i < f.trail.size(); ++i) {
        EXPECT_LT(f.trail[i - 1].racketAngle, f.trail[i].racketAngle);
    }
    EXPECT_LT(f.trail.back().racketAngle, f.pose.racketAngle);
    // The same keys as a shift move the body without a trail.
    EXPECT_TRUE(art::animate(art::shift(kKeys, 4), 2, 6).trail.empty());
}

TEST(FigureMotion, LoopsComeBackToTheirPose) {
    // With no motion given, a loop repeats its pose unchanged on every frame.
    const Animation still = art::loop(kMid, {});
    for (int f = 0; f < 8; ++f) EXPECT_TRUE(samePose(art::animate(still, f, 8).pose, kMid));
    const Animation rocking = art::steady(kMid, 4);
    // Frame 2 of 8 is a quarter of the cycle, where a sine peaks: twist reaches its full 4 and the
    // racket angle 6. Half way round, on frame 4, the twist is back at 0.
    const Pose quarter = art::animate(rocking, 2, 8).pose;
    EXPECT_NEAR(quarter.twist, 4, 1e-9);
    EXPECT_NEAR(quarter.racketAngle, 6, 1e-9);
    EXPECT_NEAR(art::animate(rocking, 4, 8).pose.twist, 0, 1e-9);
}

// Damaged tables (no frames, a rest frame of nothing) still give a pose to paint.
TEST(FigureMotion, DegenerateFrameCountsGiveAFinitePose) {
    const Animation cases[] = {art::swing(kKeys), art::shift(kKeys), art::steady(kMid, 3),
                               art::swing({})};
    for (const Animation& a : cases) {
        // A count of 1 makes frames - 1 zero, and dividing by that would give NaN or infinity. The
        // frame numbers also fall before and after the valid range.
        for (int frames : {-3, 0, 1}) {
            for (int frame : {-1, 0, 5}) {
                const art::AnimationFrame f = art::animate(a, frame, frames);
                EXPECT_TRUE(finite(f.pose)) << frames << " " << frame;
                for (const Pose& p : f.trail) EXPECT_TRUE(finite(p));
            }
        }
    }
}

}  // namespace
