/*
 * Runs the opponent as a state machine, one state handler per frame. step() first renews the line
 * call, reach and shot line, then stepState() hands over to the handler of the current state,
 * which sets picture and speed and may choose the state for the next frame. Idle is the hub: it
 * clears the timers and decides between serving, chasing, recovering and celebrating, and the
 * chase, recovery and poses here come back to it. The handlers share the opponent's values and the
 * timer flags.
 */
#include "rally/opponent/adv.h"

#include <cmath>
#include <numbers>

#include "rally/feedback/aim_cross.h"
#include "rally/opponent/adv_pictures.h"
#include "rally/opponent/adv_tables.h"
#include "rally/optional_kind.h"
#include "rally/player/reach.h"
#include "rally/player/stamina.h"
#include "rally/shuttle/landing.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/line_judge.h"
#include "rally/shuttle/shuttle.h"
#include "state/rally_host.h"

namespace rally {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kBaseRunSpeed = 3.5;
constexpr double kRunSpeedPerSkill = 0.0066;
constexpr double kAdvDepth = 0;
constexpr int kVictoryFrames = 100;
constexpr int kLatePoseFrames = 50;
// Without pictures (bare test worlds) the opponent is on its marker this near.
constexpr double kTouching = 1;

}  // namespace

void ADV::create() {
    state::GameValues& v = values();
    v.opponent.Y_Clear = 1004;
    v.opponent.Y_Drop = 790;
    v.opponent.Y_Smash = 832;
    v.opponent.Y_Drop_serv = 918;
    v.opponent.i_L1 = 20;
    v.opponent.i_L2 = 160;
    v.opponent.i_L3 = 200;
    v.opponent.i_L4 = 340;
    v.opponent.ADV_strategie = 0;
    v.opponent.ADV_DEF_STRATEGIE = 0;
    v.opponent.ADV_SERV_STRATEGIE = 0;
    v.opponent.ADV_SERV_X = 0;
    v.opponent.ADV_SERV_Y = 0;
    v.opponent.fanion_CC = 0;
    v.opponent.JO_Position = 0;
    v.opponent.ADV_Hit_Damage = 2;

    landingMarker(world()).moveTo(x, y);
    if (!world().exists(CF::kKind)) world().create(CF::kKind, x, y);

    state_ = AdvState::IDLE_ADV;

    // Outfits count from 1, so 0 and anything above kAdvOutfits are unknown.
    const bool known = v.opponentSetup.ADV_Color >= 1 && v.opponentSetup.ADV_Color <= kAdvOutfits;
    for (int slot = 0; slot < kAdvSlots; ++slot) {
        std::string& into = v.opponent.ADV_ANIM[static_cast<std::size_t>(slot)];
        if (known) {
            into = advPicture(v.opponentSetup.ADV_Color, slot);
        } else if (into.empty()) {
            // An unknown outfit keeps the last one; the very first match still needs a body.
            into = advPicture(1, slot);
        }
    }
    depth = kAdvDepth;
    show(0, 0.6, 0);
}

bool ADV::setState(std::string_view name) {
    const std::optional<AdvState> s = advStateNamed(name);
    if (!s) return false;
    state_ = *s;
    return true;
}

bool ADV::timerFlag(int index) const {
    if (index < 0 || index >= kAdvTimers) return false;
    return flags_[static_cast<std::size_t>(index)];
}

// A flag stays raised until the next idle step, so a handler can act on it in a later frame.
void ADV::onTimer(int index) {
    if (index >= 0 && index < kAdvTimers) flags_[static_cast<std::size_t>(index)] = true;
}

// Starts the timer only if it is not already running, which a negative value marks. Handlers can
// thus call this every frame without pushing the end back. The index is not checked and must be
// below kAdvTimers.
void ADV::startTimer(int index, int frames) {
    int& t = timer[static_cast<std::size_t>(index)];
    if (t < 0) t = frames;
}

void ADV::step() {
    refreshFlags();
    stepState();
}

// The line call, the reach and the shot line as of now: their own objects may stand after
// the opponent in the update order, and it must not chase a shot on last frame's call.
void ADV::refreshFlags() {
    renewLineCall(world());
    if (world().exists(Hitbox_Circle_ADV::kKind)) renewOpponentReach(world());
    if (world().exists(LineVORCO::kKind)) renewShotLine(world());
}

void ADV::stepState() {
    // Stroke states go first and share three handlers; a stroke state that is neither target nor
    // wind-up counts as the follow-through.
    if (const AdvStroke* stroke = advStrokeOf(state_)) {
        if (state_ == stroke->target) return stepTarget(*stroke);
        if (state_ == stroke->windUp) return stepWindUp(*stroke);
        return stepFollowThrough(*stroke);
    }
    switch (state_) {
        case AdvState::IDLE_ADV:
            return stepIdle();
        case AdvState::VICTORY:
            return stepVictory();
        case AdvState::REPLACE_ADV_CENTER:
            return stepRecovery();
        case AdvState::DEF_ADV:
            return stepChase();
        case AdvState::ADV_FLASH:
            return stepLatePose();
        case AdvState::ADV_BEGIN_SERV:
            return stepServeStance();
        case AdvState::ADV_BEGIN2_SERV:
            return stepServeChoice();
        case AdvState::ADV_SERV_LONG_BEGIN:
            return stepServeWindUp(true);
        case AdvState::ADV_SERV_COURT_BEGIN:
            return stepServeWindUp(false);
        case AdvState::ADV_SERV_LONG_FRAPPE:
            return stepServeStrike(true);
        case AdvState::ADV_SERV_COURT_FRAPPE:
            return stepServeStrike(false);
        case AdvState::ADV_SERV_END:
            return stepServeEnd();
        case AdvState::ADV_PREPA:
            return stepOnLine();
        case AdvState::ADV_PREPA_FRAP:
            return stepOnMarker();
        default:
            // A state without a handler falls back to idle, whose step runs in the next frame.
            state_ = AdvState::IDLE_ADV;
    }
}

void ADV::show(int slot, double rate, double turn) {
    picture = values().opponent.ADV_ANIM[static_cast<std::size_t>(slot)];
    animSpeed = rate;
    angle = turn;
}

// Called once per frame of chasing or recovering. At the 2 set by create(), 50 such frames add 100
// to the effort, as long as the ratio stays above the floor.
void ADV::addEffort() {
    state::GameValues& v = values();
    if (v.opponentFatigue.ratio > kEffortFloorRatio)
        v.opponentFatigue.effort += v.opponent.ADV_Hit_Damage;
}

// Without a box on either side this is false; unlike overlapsMarker() it has no distance to fall
// back on.
bool ADV::onZone() const {
    const runtime::Object* zone = world().find(Center_Court::kKind);
    if (zone == nullptr || !hasBox() || !zone->hasBox()) return false;
    return runtime::overlaps(box(), zone->box());
}

bool ADV::overlapsMarker() const {
    const CO* marker = world().find<CO>();
    if (marker == nullptr) return false;
    if (hasBox() && marker->hasBox()) return runtime::overlaps(box(), marker->box());
    return std::hypot(marker->x - x, marker->y - y) <= kTouching;
}

void ADV::stepIdle() {
    state::GameValues& v = values();
    speed = 0;
    direction = 0;
    show(0, 0.6, 0);
    flags_.fill(false);
    // A pose cut short from outside must not end the next one early.
    for (int t = 0; t < kAdvTimers; ++t) timer[static_cast<std::size_t>(t)] = -1;

    runtime::Rng& rng = world().rng();
    rng.reseed();
    v.opponent.ADV_strategie = rng.range(0, 1);

    // The checks below run from weakest to strongest, each overwriting the one before: serve,
    // chase, out-call, recovery, victory. With the opponent due to serve and a good return in the
    // air, next ends as DEF_ADV and no serve marker appears.
    AdvState next = state_;
    if (v.match.serviceover == state::ServiceOver::OpponentServes) {
        rng.reseed();
        v.opponent.ADV_SERV_STRATEGIE = rng.range(0, 1);
        next = AdvState::ADV_BEGIN_SERV;
    }
    const bool incoming = world().exists(VO::kKind);
    const bool returned = world().exists(VOR::kKind);
    // fanion_CC limits recovery to one completed run per incoming flight: stepRecovery() sets it
    // on reaching the zone, and it drops only once no shuttle is incoming. While ADV_DEF_STRATEGIE
    // is 0, as create() leaves it, no recovery starts at all.
    if (!incoming) v.opponent.fanion_CC = 0;
    if (returned && v.match.faute == 0) {
        next = AdvState::DEF_ADV;
        angle = 0;
    }
    // A return called out is never chased.
    if (returned && v.match.faute == 1) next = AdvState::IDLE_ADV;
    if (incoming && v.opponent.fanion_CC == 0 && !onZone() && v.opponent.ADV_DEF_STRATEGIE > 0) {
        next = AdvState::REPLACE_ADV_CENTER;
    }
    if (v.match.victory == state::Victory::OpponentWon) next = AdvState::VICTORY;
    // The serve marker shows only for a serve that is really taken.
    if (next == AdvState::ADV_BEGIN_SERV) {
        // At the start place, y 370, the marker goes to y 520.
        if (const state::RallyHost* host = state::rallyHost(world())) {
            createIfNamed(world(), host->serverMarker(state::Side::Opponent), x, y + 150);
        }
    }
    state_ = next;
}

void ADV::stepVictory() {
    state::GameValues& v = values();
    speed = 0;
    show(kAdvVictorySlot, 0.6, 0);
    if (flags_[kVictoryTimer]) {
        // The result must be cleared before going idle, because stepIdle() picks VICTORY again for
        // as long as it reads OpponentWon.
        v.match.clearResult();
        state_ = AdvState::IDLE_ADV;
        return;
    }
    startTimer(kVictoryTimer, kVictoryFrames);
}

void ADV::runningPicture(runtime::Vec2 target) {
    const state::GameValues& v = values();
    // Screen y grows downward, so the y difference is reversed to make up 90 degrees. A target
    // straight above gives 90 and, with limits 20 and 160, slot 1; one straight below gives -90,
    // turned into 270, and slot 2. Sideways runs, angles exactly on a limit and a target already
    // reached use slot 3 and keep the present angle.
    double d = std::round(std::atan2(y - target.y, target.x - x) * kDegrees);
    if (d < 0) d += 360;
    if (d > v.opponent.i_L1 && d < v.opponent.i_L2) {
        show(1, 1, d);
    } else if (d > v.opponent.i_L3 && d < v.opponent.i_L4) {
        show(2, 1, d);
    } else {
        show(3, 0.3, angle);
    }
}

void ADV::runToward(runtime::Vec2 target) {
    const state::GameValues& v = values();
    // On the target itself there is no direction to take, so the last one stays.
    if (std::hypot(target.x - x, target.y - y) > 0) {
        direction = std::atan2(y - target.y, target.x - x) * kDegrees;
    }
    // A skill of 100 after weakening gives 3.5 + 0.66 = 4.16.
    speed = kBaseRunSpeed + kRunSpeedPerSkill * weakened(v.opponentSetup.vitesse_ADV,
                                                         v.opponentFatigue.speedPenalty);
}

void ADV::stepChase() {
    state::GameValues& v = values();
    addEffort();
    const CO& marker = landingMarker(world());
    runningPicture({marker.x, marker.y});
    const auto* returned = world().find<VOR>();
    if (returned != nullptr) {
        // A drive is met on its line as soon as the line flag is up, without running to the
        // marker. The checks after this one override it: touching the marker turns to
        // ADV_PREPA_FRAP, and a vanished return goes to idle whatever was chosen. Each sets speed
        // to 0 at once, since the next state's handler runs only in the next frame.
        if (returned->state == "DRIVE" && v.rally.fanion_Hitbox_LineVORCO == 1) {
            state_ = AdvState::ADV_PREPA;
            speed = 0;
        } else {
            runToward({marker.x, marker.y});
        }
    }
    if (overlapsMarker()) {
        state_ = AdvState::ADV_PREPA_FRAP;
        speed = 0;
    }
    if (returned == nullptr) {
        state_ = AdvState::IDLE_ADV;
        speed = 0;
    }
}

void ADV::stepRecovery() {
    state::GameValues& v = values();
    addEffort();
    const runtime::Object* zone = world().find(Center_Court::kKind);
    const bool incoming = world().exists(VO::kKind);
    if (zone != nullptr) {
        runningPicture({zone->x, zone->y});
        // Once the shuttle is no longer incoming the run is not renewed, and the check further
        // down ends the recovery in this same frame.
        if (incoming) runToward({zone->x, zone->y});
    }
    if (onZone()) {
        v.opponent.fanion_CC = 1;
        state_ = AdvState::IDLE_ADV;
    }
    // The user has returned the shot, its own shot is down, or there is nowhere to go.
    if (world().exists(VOR::kKind) || !incoming || zone == nullptr) state_ = AdvState::IDLE_ADV;
    if (state_ == AdvState::IDLE_ADV) speed = 0;
}

void ADV::stepLatePose() {
    speed = 0;
    show(4, 0.4, 0);
    if (flags_[kLatePoseTimer]) {
        // A shot that beat the opponent is the user's point even when the pose ends before
        // its landing was counted.
        scorePendingReturn(world());
        // scorePendingReturn() settles one return at most; whatever else is left goes without a
        // score, so that idle does not start chasing it.
        for (runtime::Object* left : world().all(VOR::kKind)) world().destroy(*left);
        state_ = AdvState::IDLE_ADV;
        return;
    }
    startTimer(kLatePoseTimer, kLatePoseFrames);
}

void registerOpponent(runtime::Catalog& catalog) {
    catalog.addKind<ADV>();
    catalog.addKind<Center_Court>();
    catalog.addKind<OmbreADV>();
}

}  // namespace rally
