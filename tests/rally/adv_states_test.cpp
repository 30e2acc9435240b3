/*
 * Drives the opponent's state machine on a test court and checks what each state leaves behind:
 * the next state, its position and speed, the shuttles in play, the score and the match flags.
 * Most tests build a Quiet court, put a returned shuttle or a state in place by hand, run a
 * counted number of frames and then read the results. The order matters, since the opponent reacts
 * to whatever shuttle, marker and flags exist when a frame runs. Timed states are checked from
 * both sides, once just before they end and again just after. The stroke tables and pictures are
 * checked apart from play, because the wind-ups rely on their frame counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "adv_court.h"
#include "rally/opponent/adv.h"
#include "rally/opponent/adv_pictures.h"
#include "rally/opponent/adv_tables.h"
#include "rally/shuttle/shuttle.h"

using state::code;

namespace {

using adv_testing::AdvCourt;
using rally::AdvState;

// A court with the opponent idle and the user standing still at the back.
struct Quiet : AdvCourt {
    // The user neither returns nor runs, so any later change of score, shuttle or marker comes
    // from the opponent, the shuttle or the judge. The closing frame lets the opponent settle in
    // idle before a test changes anything.
    Quiet() {
        enter();
        user().returns = false;
        user().runs = false;
        frame();
    }
    // Puts a shuttle already struck by the user in flight towards the opponent's half. The second
    // point is where it will land, which is the point the opponent chases.
    rally::Shuttle& returned(const char* profile, runtime::Vec2 from, runtime::Vec2 to) {
        return launch(rally::VOR::kKind, profile, from, to);
    }
};

// Walks the names by index, so the enumerators must run from 0 without gaps in the same order as
// kAdvStateNames. Two states sharing a text would fail here, since the lookup could give back just
// one of them.
TEST(AdvStates, EveryStateHasItsOwnText) {
    for (std::size_t i = 0; i < rally::kAdvStateNames.size(); ++i) {
        const auto s = static_cast<AdvState>(i);
        EXPECT_EQ(rally::advStateNamed(rally::stateName(s)), s);
    }
    EXPECT_EQ(rally::stateName(AdvState::IDLE_ADV), "IDLE_ADV");
    EXPECT_EQ(rally::stateName(AdvState::ADV_FRAP_END_DRIVE), "ADV_FRAP_END_DRIVE");
    EXPECT_FALSE(rally::advStateNamed("NOT_A_STATE").has_value());

    // Setting a state by text reports whether the text was known. A refused text must leave the
    // current state as it was, hence the second look at ADV_BEGIN_SERV after "nonsense".
    Quiet court;
    EXPECT_TRUE(court.adv().setState("ADV_BEGIN_SERV"));
    EXPECT_TRUE(court.adv().is(AdvState::ADV_BEGIN_SERV));
    EXPECT_EQ(court.adv().stateLabel(), "ADV_BEGIN_SERV");
    EXPECT_FALSE(court.adv().setState("nonsense"));
    EXPECT_TRUE(court.adv().is(AdvState::ADV_BEGIN_SERV));
}

TEST(AdvStates, CreationSetsItsValuesMarkerAndOutfit) {
    AdvCourt court;
    // Strategy and position start at nonzero values so that the zeros expected below prove a reset
    // on creation and not merely a default.
    court.values.opponentSetup.ADV_Color = 3;
    court.values.opponent.ADV_DEF_STRATEGIE = 4;
    court.values.opponent.JO_Position = 7;
    court.enter();
    const auto& v = court.values;
    EXPECT_EQ(v.opponent.Y_Clear, 1004);
    EXPECT_EQ(v.opponent.Y_Drop, 790);
    EXPECT_EQ(v.opponent.Y_Smash, 832);
    EXPECT_EQ(v.opponent.Y_Drop_serv, 918);
    EXPECT_EQ(v.opponent.ADV_DEF_STRATEGIE, 0);
    EXPECT_EQ(v.opponent.JO_Position, 0);
    EXPECT_EQ(v.opponent.ADV_Hit_Damage, 2);
    EXPECT_EQ(court.world->count(rally::CO::kKind), 1);
    EXPECT_TRUE(court.adv().is(AdvState::IDLE_ADV));
    EXPECT_EQ(v.opponent.ADV_ANIM[0], rally::advOutfitPreview(3));
    EXPECT_EQ(v.opponent.ADV_ANIM[17], rally::victoryPicture(3));
    // Every slot has to name a picture the assets can find, whichever outfit filled it.
    for (const std::string& slot : v.opponent.ADV_ANIM) {
        EXPECT_NE(court.assets.picture(slot), nullptr) << slot;
    }
}

// On fresh values the unknown outfit 9 leaves outfit 1 in place. After outfit 5 has been worn, the
// unknown 0 leaves 5, so the fallback is the last valid outfit and not a fixed one. This works
// because the picture slots live in the game values, which outlast each entry to the court.
TEST(AdvStates, AnUnknownOutfitKeepsTheLastOne) {
    AdvCourt court;
    court.values.opponentSetup.ADV_Color = 9;
    court.enter();
    EXPECT_EQ(court.values.opponent.ADV_ANIM[0], rally::advOutfitPreview(1));
    court.values.opponentSetup.ADV_Color = 5;
    court.enter();
    court.values.opponentSetup.ADV_Color = 0;
    court.enter();
    EXPECT_EQ(court.values.opponent.ADV_ANIM[0], rally::advOutfitPreview(5));
}

// Every wind-up releases within this many frames, whatever counter it starts from.
constexpr int kWindUpBound = 20;

TEST(AdvStates, EveryWindUpReleasesInBoundedTimeFromAnyCounter) {
    for (const rally::AdvStroke& stroke : rally::kAdvStrokes) {
        // Starts the counter at each tenth from 0 to just under 16, since a stroke may be entered
        // with a counter left anywhere by the previous picture.
        for (double start = 0; start < 16; start += 0.1) {
            Quiet court;
            court.values.opponent.JO_Position = 5;
            court.returned("CLEAR", {500, 300}, {500, 200});
            court.adv().setState(stroke.windUp);
            court.adv().frame = start;
            int frames = 0;
            // The limit lets the loop run one frame past the bound: a release on frame 20 leaves
            // the count at 20 and passes, while a stroke that never releases stops at 21 and fails
            // the assertion instead of hanging.
            while (!court.adv().is(stroke.followThrough) && frames <= kWindUpBound) {
                court.frame();
                ++frames;
            }
            ASSERT_LE(frames, kWindUpBound)
                << rally::stateName(stroke.windUp) << " from counter " << start;
            // A release turns the shuttle round: the returned one is gone and one flying at the
            // user has taken its place.
            EXPECT_TRUE(court.world->exists(rally::VO::kKind));
            EXPECT_FALSE(court.world->exists(rally::VOR::kKind));
        }
    }
}

TEST(AdvStates, StrokePicturesHaveRoomForTheirStopsAndCaps) {
    AdvCourt court;
    for (int outfit = 1; outfit <= rally::kAdvOutfits; ++outfit) {
        // A missing picture counts as 0 frames, so it fails the comparisons below rather than
        // being dereferenced.
        auto frames = [&](int slot) {
            const runtime::Picture* p = court.assets.picture(rally::advPicture(outfit, slot));
            return p == nullptr ? 0 : p->info.frames;
        };
        for (const rally::AdvStroke& stroke : rally::kAdvStrokes) {
            // The counter can climb past the stop (and so the release) without wrapping.
            EXPECT_GE(frames(stroke.slot), stroke.stopAbove + 2) << outfit << " " << stroke.slot;
            // Frames count from 0, so holding at frame n takes at least n + 1 of them.
            EXPECT_GT(frames(stroke.slot), stroke.heldAt);
        }
        // Caps "set to n whenever above n - 1" need frame n.
        EXPECT_GE(frames(0), 3);   // on the line, out of reach
        EXPECT_GE(frames(16), 3);  // on the line, within reach
        EXPECT_GE(frames(12), 3);  // smash stance
        EXPECT_GE(frames(5), 3);   // long serve wind-up
        EXPECT_GE(frames(7), 4);   // short serve wind-up
        EXPECT_GE(frames(6), 4);   // long serve strike
        EXPECT_GE(frames(8), 6);   // short serve strike
    }
}

TEST(AdvStates, ALandingCountedDuringTheWindUpCallsTheStrokeOff) {
    Quiet court;
    court.values.opponent.JO_Position = 5;
    // On its marker already: its landing timer runs out before the wind-up releases.
    court.returned("CLEAR", {500, 150}, {500, 150});
    // The timer takes 40 frames in all, so after these 30 the landing falls about 10 frames into
    // the wind-up.
    court.frame(30);
    court.adv().setState(AdvState::ADV_FRAP_CLEARDROP_V28);
    court.adv().frame = 0;
    court.frame(20);
    // The sum shows that exactly one point was given, whichever side got it. A stroke released
    // after that would send a shuttle into a finished rally.
    EXPECT_EQ(court.values.match.scorej + court.values.match.scoreadv, 1);
    EXPECT_TRUE(court.adv().is(AdvState::IDLE_ADV));
    EXPECT_FALSE(court.world->exists(rally::VO::kKind));
}

TEST(AdvStates, TheWindUpHoldsTheReturnAndMovesTheMarker) {
    Quiet court;
    court.values.opponent.JO_Position = 2;  // fixed lane 512
    court.values.opponentSetup.Clear_ADV = 200;
    auto& r = court.returned("CLEAR", {500, 300}, {500, 200});
    court.adv().setState(AdvState::ADV_FRAP_CLEARDROP_V28);
    court.adv().frame = 0;
    court.frame();
    // The incoming flight is swapped for its hold value, which keeps the shuttle waiting at the
    // racket until the release.
    EXPECT_EQ(r.state, "P_CLEAR");
    EXPECT_DOUBLE_EQ(court.marker().x, 512);
    // The depth is the base 1004 plus half the clear skill: 200 / 2 = 100, giving 1104.
    EXPECT_DOUBLE_EQ(court.marker().y, 1004 + 100);
    EXPECT_EQ(court.values.match.faute, 0);  // the hold is not judged against the new marker
}

TEST(AdvStates, ASnappedOpponentStopsOnTheMarker) {
    Quiet court;
    court.returned("CLEAR", {500, 900}, {420, 250});
    court.adv().x = 520;
    court.adv().y = 380;
    court.frame();
    ASSERT_TRUE(court.adv().is(AdvState::DEF_ADV));
    int frames = 0;
    // The limit of 100 frames makes a chase that overshoots its marker fail the assertion below
    // instead of looping for ever.
    while (!court.adv().is(AdvState::ADV_PREPA_FRAP) && frames < 100) {
        court.frame();
        ++frames;
    }
    ASSERT_TRUE(court.adv().is(AdvState::ADV_PREPA_FRAP));
    EXPECT_EQ(court.adv().speed, 0);
    // One more frame shows that the stance does not start the run again and that the opponent
    // rests on the marker itself, not just near it.
    court.frame();
    EXPECT_EQ(court.adv().speed, 0);
    EXPECT_DOUBLE_EQ(court.adv().x, court.marker().x);
    EXPECT_DOUBLE_EQ(court.adv().y, court.marker().y);
}

TEST(AdvStates, TheRecoveryRunEndsWhenNoShuttleIsLeft) {
    Quiet court;
    court.values.opponent.ADV_DEF_STRATEGIE = 3;
    court.adv().x = 600;
    court.adv().y = 150;
    court.adv().setState(AdvState::REPLACE_ADV_CENTER);
    // The leftover speed is the point of the test: ending the run must also clear it, or the idle
    // opponent would go on sliding during the ten frames below.
    court.adv().speed = 5;
    court.frame();
    EXPECT_TRUE(court.adv().is(AdvState::IDLE_ADV));
    const double x = court.adv().x;
    court.frame(10);
    EXPECT_EQ(court.adv().speed, 0);
    EXPECT_DOUBLE_EQ(court.adv().x, x);
}

TEST(AdvStates, TheRecoveryRunReachesTheZoneOncePerFlight) {
    Quiet court;
    court.values.opponentSetup.niveau_ADV = 4;
    court.values.opponent.ADV_DEF_STRATEGIE = 2;
    court.adv().x = 650;
    court.adv().y = 120;
    court.launch(rally::VO::kKind, "CLEAR", {650, 120}, {500, 1100});
    court.frame();
    ASSERT_TRUE(court.adv().is(AdvState::REPLACE_ADV_CENTER));
    int frames = 0;
    while (!court.adv().is(AdvState::IDLE_ADV) && frames < 200) {
        court.frame();
        ++frames;
    }
    // The flag records that this flight's recovery has been done. Without it the opponent, idle
    // again while the shuttle still flies, could set off once more.
    EXPECT_EQ(court.values.opponent.fanion_CC, 1);
    court.frame(5);
    EXPECT_TRUE(court.adv().is(AdvState::IDLE_ADV));  // no second run in the same flight
}

struct SpeedCase {
    int skill;
    double penalty;
    double speed;
};

TEST(AdvStates, RunningSpeedBySkillAndFatigue) {
    // The expected speeds follow 3.5 + 0.0066 * (skill - penalty). Skill 300 gives 3.5 + 1.98 =
    // 5.48, and a penalty of 225 takes off 1.485, leaving 3.995.
    const SpeedCase cases[] = {{0, 0, 3.5}, {300, 0, 5.48}, {300, 225, 3.995}, {150, 0, 4.49}};
    for (const SpeedCase& c : cases) {
        Quiet court;
        court.values.opponentSetup.vitesse_ADV = c.skill;
        court.values.opponentFatigue.speedPenalty = c.penalty;
        court.world->find(rally::Stamina_ADV::kKind)->visible = false;  // keep the penalty
        court.world->deactivate(*court.world->find(rally::Stamina_ADV::kKind));
        court.returned("CLEAR", {500, 900}, {400, 100});
        // One frame takes the opponent from idle into the chase and the next runs the chase at its
        // speed.
        court.frame(2);
        ASSERT_TRUE(court.adv().is(AdvState::DEF_ADV));
        EXPECT_NEAR(court.adv().speed, c.speed, 1e-9) << c.skill;
    }
}

TEST(AdvStates, AShotCalledOutIsNeverChasedEvenOnAStaleCall) {
    Quiet court;
    // A 0 here reads as a shot called in, so an opponent that trusted it before the new shot was
    // judged would set off at once. The call must already be 1 after a single frame.
    court.values.match.faute = 0;                     // the last rally's call
    court.returned("CLEAR", {500, 900}, {250, 300});  // wide of the left side line
    court.frame();
    EXPECT_TRUE(court.adv().is(AdvState::IDLE_ADV));
    EXPECT_EQ(court.values.match.faute, 1);
    court.frame(20);
    EXPECT_TRUE(court.adv().is(AdvState::IDLE_ADV));
}

TEST(AdvStates, TheChaseStopsOnTheLineOfADriveOnTheFirstFrame) {
    Quiet court;
    court.adv().x = 500;
    court.adv().y = 300;
    court.adv().setState(AdvState::DEF_ADV);
    // Clears the line flag, so the stop has to come from this frame's own meeting with the drive's
    // line and not from one noted earlier.
    court.values.rally.fanion_Hitbox_LineVORCO = 0;
    court.returned("DRIVE", {500, 800}, {500, 100});
    court.frame();
    EXPECT_TRUE(court.adv().is(AdvState::ADV_PREPA));
    EXPECT_EQ(court.adv().speed, 0);
}

TEST(AdvStates, TheLatePoseGivesTheUserThePointWhenTheLandingIsStillToCome) {
    Quiet court;
    // A return that has not touched its marker yet and never will while it is held.
    auto& r = court.returned("P_LOW", {500, 600}, {500, 100});
    r.direction = 270;
    court.adv().setState(AdvState::ADV_FLASH);
    // The pose lasts about 50 frames: still held after 49, over by 51, and the point comes only at
    // its end.
    court.frame(49);
    EXPECT_TRUE(court.adv().is(AdvState::ADV_FLASH));
    EXPECT_EQ(court.values.match.scorej, 0);
    court.frame(2);
    EXPECT_TRUE(court.adv().is(AdvState::IDLE_ADV));
    EXPECT_EQ(court.values.match.scorej, 1);
    EXPECT_EQ(court.values.match.scoreadv, 0);
    EXPECT_EQ(code(court.values.match.serviceover), 2);
    // The pose has to remove the held shuttle itself, as no landing will do it.
    EXPECT_FALSE(court.world->exists(rally::VOR::kKind));
}

TEST(AdvStates, TheLatePoseAddsNothingOnceTheLandingHasScored) {
    Quiet court;
    court.returned("CLEAR", {500, 150}, {500, 150});  // on its marker: lands in 40 frames
    court.adv().setState(AdvState::ADV_FLASH);
    court.frame(45);
    EXPECT_EQ(court.values.match.scorej, 1);
    // With the flag cleared by hand, a second award at the end of the pose would show both in the
    // score and in this flag.
    court.values.match.serviceover = state::ServiceOver::None;  // the user has taken its stance
    court.frame(10);
    EXPECT_TRUE(court.adv().is(AdvState::IDLE_ADV));
    EXPECT_EQ(court.values.match.scorej, 1);
    EXPECT_EQ(code(court.values.match.serviceover), 0);
}

TEST(AdvStates, TheVictoryPoseEndsTheGame) {
    Quiet court;
    court.values.match.victory = state::Victory::OpponentWon;
    court.frame();
    EXPECT_TRUE(court.adv().is(AdvState::VICTORY));
    court.frame();
    EXPECT_EQ(court.adv().picture, rally::victoryPicture(court.values.opponentSetup.ADV_Color));
    // Counting from the frame that first shows the picture, the pose still stands after 100 frames
    // and is over by 102. Leaving it clears the victory, which would otherwise start the pose
    // again from idle.
    court.frame(99);
    EXPECT_TRUE(court.adv().is(AdvState::VICTORY));
    court.frame(2);
    EXPECT_TRUE(court.adv().is(AdvState::IDLE_ADV));
    EXPECT_EQ(code(court.values.match.victory), 0);
    EXPECT_EQ(code(court.values.match.serviceover), 0);
}

TEST(AdvStates, EffortCostsStaminaOnlyAboveTheFloor) {
    Quiet court;
    // The stamina object is switched off so that the ratios written below are the ones the chase
    // reads.
    court.world->deactivate(*court.world->find(rally::Stamina_ADV::kKind));
    court.returned("CLEAR", {500, 900}, {400, 100});
    court.values.opponentFatigue.ratio = 50;
    court.frame(3);
    // The first of the three frames only enters the chase, and the other two cost 2 each. At a
    // ratio of 5 the same run adds nothing, so the total stays at 4.
    EXPECT_EQ(court.values.opponentFatigue.effort, 4);  // two frames of the chase
    court.values.opponentFatigue.ratio = 5;
    court.frame(3);
    EXPECT_EQ(court.values.opponentFatigue.effort, 4);
}

}  // namespace
