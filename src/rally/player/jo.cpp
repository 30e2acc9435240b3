/*
 * Runs the user's player one frame at a time. step() hands the frame to the handler of the current
 * state, moves the player by the hsp and vsp that handler left, then refreshes the top speed.
 * Handlers read the input record and the shared game values and choose the next state, which acts
 * from the following frame. create() has to run first, because the pictures that show() looks up
 * are filled there.
 */
#include "rally/player/jo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rally/feedback/aim_cross.h"
#include "rally/optional_kind.h"
#include "rally/player/jo_companions.h"
#include "rally/player/jo_pictures.h"
#include "rally/player/jo_tables.h"
#include "rally/player/stamina.h"
#include "state/rally_host.h"

namespace rally {

namespace {

constexpr double kBaseSpeed = 3.5;
// Past this the court bounds' 11-pixel push could no longer hold a running player in.
constexpr double kSpeedCap = 10.5;
// Slowing down shrinks the speed by a factor and would never land on zero by itself, yet
// stepRunning leaves a run only when the speed is exactly 0.
constexpr double kStopBelow = 0.09;
constexpr int kVictoryFrames = 100;

// Free running keeps the player on its half; the service courts are tighter.
struct Bounds {
    double left;
    double right;
    double top;
    double bottom;
};
constexpr Bounds kHalfCourt{183, 823, 640, 1184};
constexpr Bounds kRightServiceCourt{549, 650, 813, 1100};
constexpr Bounds kLeftServiceCourt{356, 459, 813, 1100};

// One axis of the speed model.
double axisSpeed(double speed, bool positive, bool negative, double acc, double top) {
    if (!positive && !negative) {
        // With acc at 0.6 this removes nine tenths of the speed: 3.5 becomes 0.35, then 0.035,
        // which snaps to 0, so a released run stops in two frames.
        speed += (0 - speed) * (1.5 * acc);
        if (speed > -kStopBelow && speed < kStopBelow) speed = 0;
    }
    // Both directions held cancel out, except at the top: with a top of 3.5 the gain is clamped
    // away and the loss still counts, leaving 2.9.
    if (positive) {
        speed += acc;
        if (speed >= top) speed = top;
    }
    if (negative) {
        speed -= acc;
        if (speed <= -top) speed = -top;
    }
    return speed;
}

int sign(double v) {
    return (v > 0) - (v < 0);
}

}  // namespace

// The y difference is taken the other way round because screen y grows downward. The result lies
// between -180 and 180.
double directionTo(double fromX, double fromY, runtime::Vec2 to) {
    return std::atan2(fromY - to.y, to.x - fromX) * 180.0 / std::numbers::pi;
}

void JO::create() {
    state::GameValues& g = values();
    g.user.Rplus = 0.6;
    g.user.Rmoins = 0.6;
    g.user.JO_Y_Drop = 404;
    g.user.JO_Y_Smash = 350;
    g.user.JO_Y_Clear = 288;
    g.user.i_CFx = 0;
    g.user.i_CFy = 0;
    g.user.JO_Lim = 11;
    g.user.i_Serv = 0;
    g.rally.derniercoup = 0;
    g.user.JO_Hit_Damage = 2;
    // Only outfits 1 and 2 exist for the user; anything else wears the career outfit.
    const int outfit = g.profile.JO_Color == 1 ? 1 : 2;
    // Must come before the show() call below, which takes its picture from this array.
    for (int slot = 0; slot < kJoSlots; ++slot) {
        g.user.JO_ANIM[static_cast<std::size_t>(slot)] = joPicture(outfit, slot);
    }
    state = JoState::Idle;
    hsp = 0;
    vsp = 0;
    var_flash = 0;
    maxSpeed = topSpeed();
    const state::RallyHost* host = state::rallyHost(world());
    const bool overPage =
        host != nullptr && host->playerStand() == state::PlayerStand::OverHelpPage;
    depth = overPage ? kJoHelpDepth : kJoDepth;
    show(0, 0.6, 0);
}

double JO::topSpeed() const {
    const state::GameValues& g = values();
    const double skill = weakened(g.profile.XP.Speed, g.userFatigue.speedPenalty);
    // A weakened skill of 50 gives 3.5 + 1 = 4.5 pixels a frame; the cap takes hold from 350.
    return std::min(kSpeedCap, kBaseSpeed + skill * 2 / 100);
}

void JO::step() {
    stepState();
    collision_and_moving(kJoObstacle);
    // Refreshed after the move, so a change in skill or fatigue is felt from the next frame.
    maxSpeed = topSpeed();
}

void JO::stepState() {
    if (state == JoState::Idle) return stepIdle();
    if (state == JoState::WaitServe) return stepWaitServe();
    if (state == JoState::ToShortServeStance || state == JoState::ToLongServeStance) {
        return stepStanceChange();
    }
    if (state == JoState::ShortServeRelease || state == JoState::LongServeRelease) {
        return stepServeRelease();
    }
    if (state == JoState::Victory) return stepVictory();
    if (findRunState(state)) return stepRunning();
    if (findAim(state) != nullptr) return stepAim();
    if (decisionStroke(state)) return stepDecision();
    if (findSwing(state) != nullptr) return stepSwing();
    // A value no state owns: stand.
    state = JoState::Idle;
}

void JO::onTimer(int index) {
    if (index == kVictoryTimer) var_flash = 1;
}

void JO::show(int slot, double rate, double turn) {
    picture = values().user.JO_ANIM[static_cast<std::size_t>(slot)];
    animSpeed = rate;
    angle = turn;
}

bool JO::effortAllowed() const {
    return values().userFatigue.ratio > kEffortFloorRatio;
}

void JO::stepIdle() {
    state::GameValues& g = values();
    g.user.varjsf = 0;
    g.aim.profondeur = 0;
    g.aim.variation = 0;
    hsp = 0;
    vsp = 0;
    var_flash = 0;
    show(0, 0.6, 0);

    const state::InputRecord& in = g.controls.input;
    // The tests below run from weakest to strongest, each overwriting the last: serve, victory,
    // aim keys, single directions, diagonals. A held direction therefore wins over an aim key.
    JoState next = state;
    if (g.match.serviceover == state::ServiceOver::UserServes) {
        next = JoState::WaitServe;
        if (const state::RallyHost* host = state::rallyHost(world())) {
            createIfNamed(world(), host->serverMarker(state::Side::User), x, y - 150);
        }
    }
    if (g.match.victory == state::Victory::UserWon) next = JoState::Victory;
    // An aim starts only with exactly one of the three keys down; two together choose none.
    if (in.W_Size && !in.X_Size && !in.C_Size) next = JoState::ClearAim;
    if (in.X_Size && !in.C_Size && !in.W_Size) next = JoState::DropAim;
    if (in.C_Size && !in.X_Size && !in.W_Size) next = JoState::DriveAim;
    const unsigned held = heldDirections(in);
    for (unsigned dir : kIdleSingles) {
        if (holds(held, dir)) next = runStateFor(dir, false);
    }
    for (unsigned dir : kDiagonals) {
        if (holds(held, dir)) next = runStateFor(dir, false);
    }
    // A pose begins afresh, whatever an earlier one left on the timer.
    if (next == JoState::Victory) timer[kVictoryTimer] = -1;
    state = next;
}

void JO::stepVictory() {
    state::GameValues& g = values();
    show(kVictorySlot, 0.6, 0);
    // Arms the timer once. When it runs out, onTimer raises var_flash, which both ends the pose
    // and prevents a second arming.
    if (timer[kVictoryTimer] < 0 && var_flash == 0) timer[kVictoryTimer] = kVictoryFrames;
    if (var_flash == 1) {
        // Cleared before idling, since stepIdle would start the pose again for a victory still on
        // record.
        g.match.clearResult();
        state = JoState::Idle;
    }
}

void JO::allow_player_movement() {
    const state::InputRecord& in = values().controls.input;
    hsp = axisSpeed(hsp, in.right, in.left, acc, maxSpeed);
    vsp = axisSpeed(vsp, in.down, in.up, acc, maxSpeed);
}

// Call only in a run state: the lookup is dereferenced without a test, and stepState has already
// made it.
void JO::stepRunning() {
    state::GameValues& g = values();
    const RunPlace place = *findRunState(state);
    const RunState& row = *place.row;
    show(row.slot, animSpeed, row.angle);
    allow_player_movement();
    // One axis per run state decides both how fast the legs move and when the run ends.
    const double along = row.stopsOnVsp ? vsp : hsp;
    animSpeed = maxSpeed > 0 ? std::abs(along) / maxSpeed * animationSpeed : 0;
    // Running inside a service court costs no effort.
    if (!place.court && effortAllowed()) g.userFatigue.effort += g.user.JO_Hit_Damage;

    // The bounds read the position before this frame's move, each by itself.
    const Bounds b = !place.court        ? kHalfCourt
                     : g.aim.i_Pair == 1 ? kRightServiceCourt
                                         : kLeftServiceCourt;
    // The player may stand past a bound by about one frame's move. At x 833.5 with hsp 10.5, the
    // push gives 822.5 and the move then brings it to 833.
    const double push = g.user.JO_Lim;
    if (y > b.bottom) y -= push;
    if (y < b.top) y += push;
    if (x < b.left) x += push;
    if (x > b.right) x -= push;

    const state::InputRecord& in = g.controls.input;
    const unsigned held = heldDirections(in);
    JoState next = state;
    for (unsigned dir : row.singles) {
        if (dir != 0 && holds(held, dir)) next = runStateFor(dir, place.court);
    }
    // Placed between the two loops on purpose: a standstill overrides a single direction, but a
    // held diagonal overrides the standstill.
    if (along == 0) next = place.court ? JoState::WaitServe : JoState::Idle;
    for (unsigned dir : kDiagonals) {
        if (holds(held, dir)) next = runStateFor(dir, place.court);
    }
    state = next;
}

bool JO::blockedAt(double atX, double atY, const std::string& kind) const {
    if (!hasBox()) return false;
    const runtime::Box mine = boxAt(atX, atY);
    for (const runtime::Object* other : world().all(kind)) {
        if (other != this && other->hasBox() && runtime::overlaps(mine, other->box())) {
            return true;
        }
    }
    return false;
}

// Resolves x first, then y from the new x, so a player stopped on one axis can still slide along
// the other.
void JO::collision_and_moving(const std::string& obstacleKind) {
    // Never more pixel steps than the move is long, so a player already inside an
    // obstacle still moves on.
    if (hsp != 0 && blockedAt(x + hsp, y, obstacleKind)) {
        const int dir = sign(hsp);
        // An hsp of 3.5 allows up to four one-pixel steps, ending before the first blocked one.
        // Zeroing hsp afterwards keeps the plain move below from adding to them.
        for (int i = 0; i < static_cast<int>(std::ceil(std::abs(hsp))); ++i) {
            if (blockedAt(x + dir, y, obstacleKind)) break;
            x += dir;
        }
        hsp = 0;
    }
    x += hsp;
    if (vsp != 0 && blockedAt(x, y + vsp, obstacleKind)) {
        const int dir = sign(vsp);
        for (int i = 0; i < static_cast<int>(std::ceil(std::abs(vsp))); ++i) {
            if (blockedAt(x, y + dir, obstacleKind)) break;
            y += dir;
        }
        vsp = 0;
    }
    y += vsp;
}

// A standing cross is the authority on the aim; aim_ answers only in its absence.
runtime::Vec2 JO::aimPoint() const {
    if (const runtime::Object* cross = world().find(CF::kKind)) return {cross->x, cross->y};
    return aim_;
}

void JO::putAimPoint(runtime::Vec2 at) {
    // Stored even while a cross stands, so the last point put here remains once the cross is gone.
    aim_ = at;
    if (runtime::Object* cross = world().find(CF::kKind)) {
        cross->x = at.x;
        cross->y = at.y;
    }
}

void registerPlayer(runtime::Catalog& catalog) {
    catalog.addKind<JO>();
    catalog.addKind<CF>();
    catalog.addKind<Ligne_Trajectoire>();
    catalog.addKind<OmbreJO>();
    catalog.addKind<Vibrations>();
}

}  // namespace rally
