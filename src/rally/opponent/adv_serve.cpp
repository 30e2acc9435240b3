/*
 * Plays the opponent's serve as a chain of states, each step setting state_ when its part is over.
 * A timed stance leads to the choice between long and short serve, then to a timed wind-up that
 * draws the landing offsets, and to a strike that places the marker and launches the shuttle. The
 * offsets travel from wind-up to strike in the shared game values, so the wind-up must have run
 * first.
 */
#include "rally/opponent/adv_serve.h"

#include "rally/opponent/adv.h"
#include "rally/player/stroke_sounds.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"

namespace rally {

namespace {

constexpr int kStanceFrames = 60;
constexpr int kServeWindUpFrames = 40;
// The opponent waits until its serve is this far below it before it stands down.
constexpr double kServeAway = 180;

// One sound for a serve, by how it flies.
void playServeSound(runtime::World& world, std::string_view profile) {
    if (profile == "DROP_SERVE") {
        playDropSound(world);
    } else if (profile == "MID_SERVE") {
        world.sound().play("Snd_Drive", kStrokeSoundPriority);
    } else {
        world.sound().play("Snd_Clear", kStrokeSoundPriority);
    }
}

}  // namespace

void ADV::stepServeStance() {
    values().match.serviceover = state::ServiceOver::None;
    speed = 0;
    show(0, 0.3, 0);
    if (flags_[kStanceTimer]) {
        state_ = AdvState::ADV_BEGIN2_SERV;
        return;
    }
    startTimer(kStanceTimer, kStanceFrames);
}

void ADV::stepServeChoice() {
    speed = 0;
    state_ = values().opponent.ADV_SERV_STRATEGIE == 0 ? AdvState::ADV_SERV_LONG_BEGIN
                                                       : AdvState::ADV_SERV_COURT_BEGIN;
}

// The offsets are drawn anew on each step, and before the timer flag is tested, so the strike uses
// the pair from the wind-up's last step.
void ADV::stepServeWindUp(bool longServe) {
    state::GameValues& v = values();
    speed = 0;
    show(longServe ? 5 : 7, 0.3, 0);
    holdFrame(longServe ? 2 : 3);
    runtime::Rng& rng = world().rng();
    rng.reseed();
    v.opponent.ADV_SERV_X = rng.range(0, kServeXSpread);
    rng.reseed();
    v.opponent.ADV_SERV_Y = rng.range(0, kServeYSpread);
    if (flags_[kServeWindUpTimer]) {
        state_ = longServe ? AdvState::ADV_SERV_LONG_FRAPPE : AdvState::ADV_SERV_COURT_FRAPPE;
        return;
    }
    startTimer(kServeWindUpTimer, kServeWindUpFrames);
}

void ADV::stepServeStrike(bool longServe) {
    state::GameValues& v = values();
    speed = 0;
    show(longServe ? 6 : 8, 0.3, 0);
    holdFrame(longServe ? 3 : 5);
    const ServeLanding landing =
        serveLanding(v, longServe, v.opponent.ADV_SERV_X, v.opponent.ADV_SERV_Y);
    moveLandingMarker(world(), landing.at.x, landing.at.y);
    VO& serve = world().create<VO>(x, y);
    serve.state = std::string(landing.profile);
    playServeSound(world(), landing.profile);
    // The step changes state below, so one serve launches one shuttle and costs effort once.
    addEffort();
    state_ = AdvState::ADV_SERV_END;
}

void ADV::stepServeEnd() {
    speed = 0;
    const runtime::Object* serve = world().find(VO::kKind);
    // The serve flies toward larger y. With the opponent at y 300 it stands down once the shuttle
    // is past 480, or at once if the shuttle no longer exists, so it cannot get stuck here.
    if (serve == nullptr || serve->y > y + kServeAway) state_ = AdvState::IDLE_ADV;
}

}  // namespace rally
