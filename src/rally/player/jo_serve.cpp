/*
 * Carries the user's serve from waiting to the shuttle's flight. Waiting picks the service court
 * and reads the keys, which change the stance, start an aim or move the player within the court.
 * The release poses the player, moves the landing marker to the aim point and, when varjsf is 1,
 * launches one shuttle whose flight depends on the marker's y. i_Serv holds the stance throughout:
 * 0 for long, 1 for short.
 */
#include <cmath>
#include <string_view>

#include "rally/player/jo.h"
#include "rally/player/jo_tables.h"
#include "rally/player/stroke_sounds.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"
#include "state/rally_host.h"

namespace rally {

namespace {

// Aim points compare with whole pixels; this absorbs the rounding of the aim formulas.
constexpr double kTolerance = 1e-9;
// The serve release is over once the shuttle is this far up the screen.
constexpr double kServeAway = 120;

}  // namespace

std::string_view serveProfile(double aimY) {
    // Tested from the net side up the screen: 350 gives DROP_SERVE, 250 MID_SERVE and 100
    // CLEAR_SERVE. The tolerance keeps a y that rounds to a hair under 192 in MID_SERVE.
    if (aimY >= 300 - kTolerance) return "DROP_SERVE";
    if (aimY >= 192 - kTolerance) return "MID_SERVE";
    return "CLEAR_SERVE";
}

void JO::stepWaitServe() {
    state::GameValues& g = values();
    g.match.serviceover = state::ServiceOver::None;
    g.aim.profondeur = 0;
    g.aim.variation = 0;
    hsp = 0;
    vsp = 0;
    show(g.user.i_Serv == 0 ? 9 : 10, 0.6, directionTo(x, y, kFarCourt));

    const state::RallyHost* host = state::rallyHost(world());
    switch (host != nullptr ? host->serveCourt() : state::ServeCourt::AsSet) {
        case state::ServeCourt::ByUserScore:
            // An even score serves from the right court and an odd one from the left; stepRunning
            // picks its bounds by this i_Pair.
            g.aim.i_Pair = g.match.scorej % 2 == 0 ? 1 : 0;
            break;
        case state::ServeCourt::ByDrillSide:
            g.aim.i_Pair = g.practice.loterie_Serve == 0 ? 1 : 0;
            break;
        case state::ServeCourt::AsSet:
            break;
    }

    const state::InputRecord& in = g.controls.input;
    JoState next = state;
    if (in.X_Size) {
        next = g.user.i_Serv == 0 ? JoState::ToShortServeStance : JoState::ToLongServeStance;
    }
    // Each aim key works only in its own stance, so changing the kind of serve takes X first.
    // Directions are tested afterwards and win.
    if (in.C_Size && g.user.i_Serv == 1) next = JoState::ShortServeAim;
    if (in.W_Size && g.user.i_Serv == 0) next = JoState::LongServeAim;
    const unsigned held = heldDirections(in);
    for (unsigned dir : kServeSingles) {
        if (holds(held, dir)) next = runStateFor(dir, true);
    }
    for (unsigned dir : kDiagonals) {
        if (holds(held, dir)) next = runStateFor(dir, true);
    }
    state = next;
}

void JO::stepStanceChange() {
    const bool toShort = state == JoState::ToShortServeStance;
    show(toShort ? 11 : 12, 0.4, directionTo(x, y, kFarCourt));
    values().user.i_Serv = toShort ? 1 : 0;
    if (frame > 15) {
        // Rests on the last of the picture's 17 frames.
        frame = 16;
        state = JoState::WaitServe;
    }
}

void JO::stepServeRelease() {
    state::GameValues& g = values();
    const bool shortServe = state == JoState::ShortServeRelease;
    // The release pictures face up the screen, which directionTo calls 90, so 90 is taken off to
    // leave them unturned when the aim is straight up.
    show(shortServe ? 14 : 16, 0.3, directionTo(x, y, kFarCourt) - 90);
    holdFrame(shortServe ? 6 : 3);
    const runtime::Vec2 aim = aimPoint();
    CO& marker = moveLandingMarker(world(), aim.x, aim.y);

    if (g.user.varjsf == 1) {
        VOR& shuttle = world().create<VOR>(x, y);
        g.rally.derniercoup = 1;
        const std::string_view profile = serveProfile(marker.y);
        shuttle.state = std::string(profile);
        if (profile == "DROP_SERVE") {
            playDropSound(world());
        } else {
            world().sound().play(profile == "MID_SERVE" ? "Snd_Drive" : "Snd_Clear",
                                 kStrokeSoundPriority);
        }
        // Cleared at once, so later frames of the release do not launch another shuttle.
        g.user.varjsf = 0;
        if (effortAllowed()) g.userFatigue.effort += g.user.JO_Hit_Damage;
    }
    if (const runtime::Object* away = world().find(VOR::kKind);
        away != nullptr && y - away->y > kServeAway) {
        state = JoState::Idle;
    }
    // Idle would go straight back to waiting to serve if it still found UserServes here.
    g.match.serviceover = state::ServiceOver::None;
}

}  // namespace rally
