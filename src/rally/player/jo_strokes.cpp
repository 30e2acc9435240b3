/*
 * Carries the player's strokes from aim to impact as steps of a state machine. An aim step moves
 * the landing point and, when its key is released, sets the state that follows. For a rally stroke
 * that is a decision step, which looks up the incoming shuttle in the decision table and picks a
 * swing or a miss. The swing step tests for contact and swaps the incoming shuttle for a returned
 * one. Each step dereferences its table lookup unchecked, so it may run only in a state that its
 * table lists.
 */
#include <cmath>

#include "rally/player/jo.h"
#include "rally/player/jo_aim.h"
#include "rally/player/jo_companions.h"
#include "rally/player/jo_tables.h"
#include "rally/player/stamina.h"
#include "rally/player/stroke_sounds.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"
#include "state/joystick_direction.h"

namespace rally {

namespace {

// Nearer the net than this the drop aim shows the low swing's end, further back the clear's
// preparation.
constexpr double kDropAimNetY = 800;

bool keyHeld(const state::InputRecord& in, int key) {
    return key == kKeyW ? in.W_Size : key == kKeyX ? in.X_Size : in.C_Size;
}

bool keyReleased(const state::InputRecord& in, int key) {
    return key == kKeyW ? in.W_Size_R : key == kKeyX ? in.X_Size_R : in.C_Size_R;
}

// The lateral aim reads the arrow keys and the joystick afresh, as the record does.
bool aimRight(const runtime::World& w, state::JoyDirection d) {
    return w.input().keyHeld(runtime::keys::Right) || state::arrowsOf(d).right;
}
bool aimLeft(const runtime::World& w, state::JoyDirection d) {
    return w.input().keyHeld(runtime::keys::Left) || state::arrowsOf(d).left;
}

}  // namespace

void JO::stepAim() {
    const AimState& aim = *findAim(state);
    const state::InputRecord& in = values().controls.input;
    int slot = aim.slot;
    int hold = aim.holdFrame;
    double turn = 0;
    // The bound is inclusive, so y = 800 already shows the low pose. Only the picture changes: the
    // aim's kind still drives the depth formulas.
    if (aim.kind == AimKind::Drop && y <= kDropAimNetY) {
        slot = 5;
        hold = 5;
    }
    // A target in direction 90 gives a turn of 0, the same as an upright pose.
    if (aim.facing == Facing::TowardAim) turn = directionTo(x, y, aimPoint()) - 90;
    if (aim.facing == Facing::TowardFarCourt) turn = directionTo(x, y, kFarCourt) - 90;
    show(slot, 0.3, turn);
    holdFrame(hold);

    const bool serve = aim.kind == AimKind::ShortServe || aim.kind == AimKind::LongServe;
    if (serve) values().user.varjsf = 1;
    // A serve's aim moves only while its key is down; the others move on every step spent in the
    // state. This must come before the release check, which replaces the state that updateAim
    // looks up.
    if (!serve || keyHeld(in, aim.key)) updateAim(state);
    if (keyReleased(in, aim.key)) state = aim.onRelease;
}

void JO::updateAim(JoState aimState) {
    state::GameValues& g = values();
    const AimKind kind = findAim(aimState)->kind;
    g.aim.profondeur += aimDepthStep(kind, g.aim.profondeur, g);
    // With both directions held both steps apply, so only their difference moves the aim.
    if (aimRight(world(), g.controls.Joystick_Val))
        g.aim.variation += aimLateralStep(kind, true, g);
    if (aimLeft(world(), g.controls.Joystick_Val))
        g.aim.variation -= aimLateralStep(kind, false, g);
    g.aim.variation = boundVariation(g.aim.variation, x);
    // The raw point is stored unclamped; only the aim point handed on below is limited.
    g.user.i_CFx = x + g.aim.variation * kLateralPixels;
    g.user.i_CFy = aimRawY(kind, g.aim.profondeur, g);
    putAimPoint({clampAimX(g.user.i_CFx), clampAimY(kind, g.user.i_CFy)});
}

void JO::stepDecision() {
    const Stroke stroke = *decisionStroke(state);
    const state::GameValues& g = values();
    // Any shuttle of the incoming kind will do, whatever drives its flight.
    auto* incoming = static_cast<Shuttle*>(world().find(VO::kKind));
    // The flag is the user's reach test from Hitbox_Circle. No shuttle, or none in reach, turns
    // the stroke into its miss.
    if (incoming == nullptr || g.rally.fanion_Hitbox_Circle == 0) {
        state = missSwing(stroke);
        return;
    }
    const JoState cell = decide(stroke, incoming->state, incoming->heightClass());
    // Leaving the state alone repeats the lookup next step. A drive against "DROP" waits at V18
    // and becomes DriveSwing at V28.
    if (cell == kWait) return;
    // This cell is a marker and must never be stored as a state. At a ratio of 55 the smash goes
    // ahead; just below, it becomes DriveMiss.
    if (cell == kSmash) {
        state = g.userFatigue.ratio >= kSmashRatio ? JoState::SmashSwing : missSwing(Stroke::Drive);
        return;
    }
    state = cell;
}

void JO::stepSwing() {
    const Swing& swing = *findSwing(state);
    show(swing.slot, swing.animSpeed, 0);
    // Parks the animation one frame past the end, so an end frame of 4 stops at 5. The zero speed
    // is what ends the swing at the bottom.
    if (frame > swing.endFrame) {
        frame = swing.endFrame + 1;
        animSpeed = 0;
    }
    if (swing.marksStroke) values().rally.derniercoup = 1;
    // Still tested on the parked last step: a smash ends at frame 8, which is above 6.
    const bool mayHit = swing.hit == HitRule::EveryFrame ||
                        (swing.hit == HitRule::FramesAbove && frame > swing.hitAbove);
    if (mayHit) {
        auto* incoming = static_cast<Shuttle*>(world().find(VO::kKind));
        if (incoming != nullptr && hasBox() && incoming->hasBox() &&
            runtime::overlaps(box(), incoming->box())) {
            strike(swing, *incoming);
        }
    }
    // Kept last so that the final step can still hit.
    if (animSpeed == 0) state = JoState::Idle;
}

void JO::strike(const Swing& swing, Shuttle& incoming) {
    state::GameValues& g = values();
    const bool smash = swing.sound == StrokeSound::Smash;
    if (smash) world().create<Vibrations>(x, y);
    // Created before the incoming shuttle is destroyed, because it takes over its position.
    VOR& returned = world().create<VOR>(incoming.x, incoming.y);
    g.rally.derniercoup = 1;
    returned.state = std::string(swing.profile);
    // Struck shuttles are gone for good: nothing tells them from ones kept out of play.
    world().destroy(incoming);
    const runtime::Vec2 aim = aimPoint();
    moveLandingMarker(world(), aim.x, aim.y);
    switch (swing.sound) {
        case StrokeSound::Drop:
            playDropSound(world());
            break;
        case StrokeSound::Drive:
            world().sound().play("Snd_Drive", kStrokeSoundPriority);
            break;
        case StrokeSound::Clear:
            world().sound().play("Snd_Clear", kStrokeSoundPriority);
            break;
        case StrokeSound::Smash:
            world().sound().play("Snd_Smash", kStrokeSoundPriority);
            break;
        case StrokeSound::None:
            break;
    }
    if (!effortAllowed()) return;
    // A smash costs a stamina point at once. Other hits add effort, which the stamina keeper turns
    // into a point when it passes the threshold.
    if (smash) {
        g.userFatigue.stamina -= 1;
    } else {
        g.userFatigue.effort += g.user.JO_Hit_Damage;
    }
}

}  // namespace rally
