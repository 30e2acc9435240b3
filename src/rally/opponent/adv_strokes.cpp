/*
 * Carries a rally stroke of the opponent from waiting to recovery. On the line or the marker, each
 * step refreshes the user's cell and asks for a choice; a stroke then passes through its target,
 * wind-up and follow-through states, all driven by one AdvStroke row. The target step draws the
 * lane into i_Coup, the wind-up aims the marker with it and swaps the returned VOR for a new VO,
 * and the follow-through waits for that VO to pass. If the VOR vanishes before the release, the
 * opponent goes idle.
 */
#include <cmath>
#include <numbers>

#include "rally/opponent/adv.h"
#include "rally/opponent/adv_choice.h"
#include "rally/opponent/adv_tables.h"
#include "rally/player/jo.h"
#include "rally/player/reach.h"
#include "rally/player/stamina.h"
#include "rally/player/stroke_sounds.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"

namespace rally {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr const char* kUserKind = JO::kKind;
// Below this y the marker lies in the back part of the opponent's court.
constexpr double kBackCourtUpTo = 350;

void playStrokeSound(runtime::World& world, std::string_view profile) {
    if (profile == "DROP") {
        playDropSound(world);
    } else if (profile == "SMASH") {
        world.sound().play("Snd_Smash", kStrokeSoundPriority);
    } else if (profile == "DRIVE2") {
        world.sound().play("Snd_Drive", kStrokeSoundPriority);
    } else {
        world.sound().play("Snd_Clear", kStrokeSoundPriority);
    }
}

AdvSituation situation(const state::GameValues& v, const Shuttle& returned) {
    AdvSituation s;
    s.level = v.opponentSetup.niveau_ADV;
    s.heightClass = returned.heightClass();
    s.inReach = v.rally.fanion_Hitbox_Circle_ADV == 1;
    s.cell = v.opponent.JO_Position;
    s.coin = v.opponent.ADV_strategie;
    s.staminaRatio = v.opponentFatigue.ratio;
    s.faute = v.match.faute;
    return s;
}

}  // namespace

// JO_Position keeps its last value when the user is missing or stands beyond the grid, so later
// choices and landings work from the last known cell.
void ADV::updateUserCell() {
    const runtime::Object* user = world().find(kUserKind);
    if (user == nullptr) return;
    if (const std::optional<int> cell = userCell(user->x, user->y))
        values().opponent.JO_Position = *cell;
}

void ADV::stepOnLine() {
    const state::GameValues& v = values();
    speed = 0;
    direction = 0;
    show(v.rally.fanion_Hitbox_Circle_ADV == 1 ? 16 : 0, 0.6, 0);
    holdFrame(2);
    updateUserCell();
    const auto* returned = world().find<VOR>();
    if (returned == nullptr) {
        state_ = AdvState::IDLE_ADV;
        return;
    }
    chooseOnLine(*returned);
}

void ADV::stepOnMarker() {
    state::GameValues& v = values();
    const CO& marker = landingMarker(world());
    x = marker.x;
    y = marker.y;
    // Reach as of the marker: on the frame after it arrives the opponent still stood where
    // it first touched the marker, and a shuttle whose last step ended on the marker would
    // fall out of a reach that one stopping short of it is within.
    if (world().exists(Hitbox_Circle_ADV::kKind)) renewOpponentReach(world());
    speed = 0;
    picture = v.opponent.ADV_ANIM[y < kBackCourtUpTo ? 0 : 13];
    angle = 0;
    updateUserCell();
    // Drawn again on each step spent on the marker, so the value from the last of these steps is
    // the one left for the recovery.
    v.opponent.ADV_DEF_STRATEGIE =
        drawRecovery(world().rng(), v.opponentSetup.niveau_ADV, v.opponent.ADV_DEF_STRATEGIE);
    const auto* returned = world().find<VOR>();
    if (returned == nullptr) {
        state_ = AdvState::IDLE_ADV;
        return;
    }
    chooseOnMarker(*returned);
}

void ADV::chooseOnLine(const Shuttle& returned) {
    // The rally:: prefix is required: inside the class the member of the same name hides the free
    // function. Wait matches none of the tests below, so state_ stays and the choice is made
    // afresh on the next step.
    const AdvChoice choice = rally::chooseOnLine(situation(values(), returned));
    if (const AdvStroke* stroke = strokeFor(choice)) return startStroke(*stroke);
    if (choice == AdvChoice::Late) state_ = AdvState::ADV_FLASH;
    if (choice == AdvChoice::Idle) state_ = AdvState::IDLE_ADV;
}

void ADV::chooseOnMarker(const Shuttle& returned) {
    const AdvChoice choice = rally::chooseOnMarker(situation(values(), returned));
    if (const AdvStroke* stroke = strokeFor(choice)) return startStroke(*stroke);
    if (choice == AdvChoice::Late) state_ = AdvState::ADV_FLASH;
    if (choice == AdvChoice::Idle) state_ = AdvState::IDLE_ADV;
}

void ADV::startStroke(const AdvStroke& stroke) {
    state_ = stroke.target;
    // Only the smash has a stance picture of its own before the wind-up; the other strokes keep
    // the current picture for the target step.
    if (stroke.kind == AdvStrokeKind::Smash) {
        picture = values().opponent.ADV_ANIM[12];
        holdFrame(2);
    }
}

void ADV::stepTarget(const AdvStroke& stroke) {
    state::GameValues& v = values();
    speed = 0;
    if (!world().exists(VOR::kKind)) {
        state_ = AdvState::IDLE_ADV;
        return;
    }
    const runtime::Object* user = world().find(kUserKind);
    // Without a user, the opponent's own x stands in, so a draw of the user's lane still gives a
    // usable value.
    const double userX = user != nullptr ? user->x : x;
    // Drawn once per stroke, since the wind-up moves the marker on each of its steps and a draw
    // there would make the target jump about. The result can be ignored: cells that draw nothing
    // have a fixed lane, which landingX() prefers.
    drawLane(world().rng(), stroke.kind, v.opponent.JO_Position, userX, v.match.i_Coup);
    state_ = stroke.windUp;
}

void ADV::stepWindUp(const AdvStroke& stroke) {
    state::GameValues& v = values();
    speed = 0;
    double turn = 0;
    if (stroke.facesUser) {
        if (const runtime::Object* user = world().find(kUserKind)) {
            // Screen y grows downward, hence y - user->y. A user straight below gives -90 + 90 =
            // 0, the unturned picture; one equally far below and to the right gives -45 + 90 = 45.
            turn = std::atan2(y - user->y, user->x - x) * kDegrees + 90;
        }
    }
    show(stroke.slot, stroke.rate, turn);
    // The stop comes before the release test and must leave the counter above releaseAbove. For
    // the middle stroke both limits are 7: a counter of 7.2 is set to 8, which then releases.
    if (frame > stroke.stopAbove) {
        frame = stroke.stopAbove + 1;
        animSpeed = 0;
    }
    auto* returned = world().find<VOR>();
    // A shuttle whose landing has been counted while the racket came round is gone for good:
    // striking it would give the rally a second point.
    if (returned == nullptr) {
        state_ = AdvState::IDLE_ADV;
        return;
    }
    returned->state = std::string(stroke.hold);

    const AdvSkills skills{weakened(v.opponentSetup.Clear_ADV, v.opponentFatigue.clearPenalty),
                           weakened(v.opponentSetup.A_Drop, v.opponentFatigue.dropPenalty),
                           weakened(v.opponentSetup.A_Drive, v.opponentFatigue.drivePenalty)};
    const AdvBaseDepths base{v.opponent.Y_Clear, v.opponent.Y_Drop, v.opponent.Y_Smash};
    // Repeated on each wind-up step, so the landing depth follows the current skills and fatigue
    // until the shuttle leaves.
    moveLandingMarker(
        world(), landingX(v.opponent.JO_Position, v.match.i_Coup),
        landingY(stroke.kind, v.opponent.JO_Position, v.opponent.ADV_strategie, skills, base));

    if (frame > stroke.releaseAbove) {
        const std::string_view profile = strokeProfile(stroke.kind, v.opponent.JO_Position);
        VO& shot = world().create<VO>(x, y);
        shot.state = std::string(profile);
        playStrokeSound(world(), profile);
        // Nothing brings a returned shuttle back: it goes, so no frame walks past it again.
        world().destroy(*returned);
        // Leaving the wind-up in the step that creates the shot keeps one stroke from launching a
        // second shuttle.
        state_ = stroke.followThrough;
    }
}

void ADV::stepFollowThrough(const AdvStroke& stroke) {
    state::GameValues& v = values();
    speed = 0;
    show(stroke.slot, 0, angle);
    // Jumps to the end of the swing even if the release came early: a smash let go just above 6 is
    // held at 13.
    frame = stroke.heldAt;
    if (stroke.smashEffort) {
        // Taken on each follow-through step, not once per smash, so a longer follow-through costs
        // more stamina.
        if (v.opponentFatigue.ratio > kEffortFloorRatio) v.opponentFatigue.stamina -= 1;
    } else {
        addEffort();
    }
    const runtime::Object* shot = world().find(VO::kKind);
    // Ends at the first of three events: the shot is gone, it is past YM, or it is passBy below
    // the opponent. From y 200 a smash needs the shot beyond 250, the other strokes beyond 450,
    // unless YM comes first.
    if (shot == nullptr || shot->y > v.court.YM || shot->y > y + stroke.passBy) {
        state_ = AdvState::IDLE_ADV;
    }
}

}  // namespace rally
