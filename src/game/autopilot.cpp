#include "game/autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/autopilot_aim.h"
#include "game/autopilot_drill.h"
#include "game/autopilot_forecast.h"
#include "rally/player/reach.h"
#include "rally/player/stamina.h"
#include "rally/shuttle/landing_marker.h"
#include "state/rally_host.h"

namespace game {

namespace {

using runtime::Vec2;

// Where the player waits for the next shot, in the middle of its half.
constexpr Vec2 kHome{511, 920};
// The player's free running keeps it within these bounds.
constexpr double kLeftmost = 190;
constexpr double kRightmost = 816;
constexpr double kTopmost = 648;
constexpr double kBottommost = 1176;
// On its spot, near enough to take its time over the aim.
constexpr double kThere = 8;
// Near enough: the player stops within this many pixels, plus its braking way.
constexpr double kArrive = 3;
// Under a smash the reach should meet the red shuttle this far before its centre.
constexpr double kSmashStandBehind = 40;
// A smash wants stamina to spare: below this the next one might be refused.
constexpr double kSmashStamina = rally::kSmashRatio + 5;
// Frames from the stroke key going down to the aim's first frame: the player reads the
// keys a frame late, and a running player first has to stop.
constexpr int kLeadStanding = 1;
constexpr int kLeadRunning = 4;
// The frames of aim that still follow the key's release.
constexpr int kAimAfterRelease = 2;
// After tapping DROP to change stance, before holding the serve key.
constexpr int kStanceTapPause = 3;
// Frames a running player takes to start and to stop, over its way at top speed.
constexpr int kSettle = 12;
// A mistimed swing goes this many frames before the shuttle can be met.
constexpr int kEarlySwing = 20;

struct Band {
    double lo;
    double hi;
};
// Where a return's cross should end: across the far court, and deep by the stroke.
constexpr Band kAimAcross{345, 670};
constexpr Band kClearDepth{95, 210};
constexpr Band kDriveDepth{130, 320};
constexpr Band kSmashDepth{200, 380};
constexpr Band kDropDepth{440, 545};
// Serves: the box diagonal to the server's court, high, middling or short.
constexpr Band kServeRightBox{350, 470};  // the user serving from its right court
constexpr Band kServeLeftBox{552, 665};
constexpr std::array<Band, 3> kServeDepths{{{70, 165}, {205, 285}, {315, 405}}};
// Stop the serve's aim before the cross leaves its box, whatever the sideways aim.
constexpr Band kServeBoxDepth{45, 428};

bool isFree(rally::JoState state) {
    if (state == rally::JoState::Idle) return true;
    const auto run = rally::findRunState(state);
    return run && !run->court;
}

bool highArc(std::string_view profile) {
    return profile == "CLEAR" || profile == "CLEAR_SERVE";
}

bool rising(std::string_view c) {
    return c == "V5" || c == "V6" || c == "V7" || c == "V8";
}

// Whether a stroke let go now meets the shuttle in a class that suits it.
bool suitsClass(std::string_view profile, std::string_view c, bool smash) {
    if (smash) return c == "V18" || c == "V8";
    if (c == "V28") return profile != "DROP_SERVE";
    if (c == "V38") return true;
    return !highArc(profile) && rising(c);
}

Vec2 onHalf(Vec2 at) {
    return {std::clamp(at.x, kLeftmost, kRightmost), std::clamp(at.y, kTopmost, kBottommost)};
}

void steer(KeySet& keys, const rally::JO& jo, Vec2 to) {
    const double dx = to.x - jo.x;
    const double dy = to.y - jo.y;
    const double slackX = kArrive + 2 * std::abs(jo.hsp);
    const double slackY = kArrive + 2 * std::abs(jo.vsp);
    if (dx > slackX) keys.hold(PilotKey::Right);
    if (dx < -slackX) keys.hold(PilotKey::Left);
    if (dy > slackY) keys.hold(PilotKey::Down);
    if (dy < -slackY) keys.hold(PilotKey::Up);
}

double within(runtime::Rng& rng, Band b) {
    return rng.real(b.lo, b.hi);
}

const runtime::Object* marker(const runtime::World& world) {
    return world.find(rally::CO::kKind);
}

// Only the strokes whose keys the screen lays: a drill offers its own.
bool allowed(const runtime::World& world, PilotKey stroke) {
    const state::RallyHost* host = state::rallyHost(world);
    if (host == nullptr) return true;
    const state::Strokes bit = stroke == PilotKey::Clear  ? state::kStrokeClear
                               : stroke == PilotKey::Drop ? state::kStrokeDrop
                                                          : state::kStrokeDrive;
    return (host->strokes() & bit) != 0;
}

}  // namespace

// Its own stream, apart from the game's, yet fixed by the same seed.
Autopilot::Autopilot(std::uint64_t seed, AutopilotStyle style)
    : rng_(seed ^ 0x5ca1ab1e0ddba11ULL), style_(style) {}

void Autopilot::play(runtime::World& world, runtime::Input& input) {
    bracket_.play(world, input);
    const auto* jo = dynamic_cast<const rally::JO*>(world.find(rally::JO::kKind));
    if (jo == nullptr) {
        hands_.letGo(input);
        playerId_ = 0;
        return;
    }
    if (jo->id() != playerId_) {
        playerId_ = jo->id();
        return_ = {};
        serve_ = {};
    }
    hands_.press(decide(world, *jo), input);
}

KeySet Autopilot::decide(runtime::World& world, const rally::JO& jo) {
    const auto& v = world.values<state::GameValues>();
    using rally::JoState;
    if (v.match.victory != state::Victory::Running) return {};
    const JoState state = jo.state;
    if (state == JoState::WaitServe || state == JoState::ToShortServeStance ||
        state == JoState::ToLongServeStance) {
        return serve(world, jo);
    }
    if (state == JoState::ShortServeAim || state == JoState::LongServeAim) {
        return serveAim(world, jo);
    }
    serve_ = {};
    if (state == JoState::ShortServeRelease || state == JoState::LongServeRelease) return {};
    const auto* incoming = dynamic_cast<const rally::Shuttle*>(world.find(rally::VO::kKind));
    if (incoming != nullptr && incoming->heightClass() != "Vsol") {
        return chase(world, jo, *incoming);
    }
    KeySet keys;
    if (!isFree(state)) return keys;
    if (onDrill(world)) {
        // Between shuttles: onto the start spot to ask for the next; none stands once the
        // drill has ended.
        if (const auto step = startSpotStep(world, jo)) steer(keys, jo, *step);
        return keys;
    }
    if (v.match.serviceover == state::ServiceOver::None) steer(keys, jo, kHome);
    return keys;
}

void Autopilot::planServe(const runtime::World& world, double playerX) {
    const auto& v = world.values<state::GameValues>();
    serve_.planned = true;
    serve_.wait = rng_.range(12, 40);
    serve_.changeStance = rng_.real(0, 1) < style_.stanceChance;
    // Into the box across the centre line from where the player stands.
    const Band across = playerX > v.court.XM ? kServeRightBox : kServeLeftBox;
    serve_.aim.x = within(rng_, across);
    serve_.aim.y = within(rng_, kServeDepths[static_cast<std::size_t>(rng_.range(0, 2))]);
    if (const auto target = practiceTarget(world)) serve_.aim = *target;
}

KeySet Autopilot::serve(runtime::World& world, const rally::JO& jo) {
    const auto& v = world.values<state::GameValues>();
    if (jo.state != rally::JoState::WaitServe) return {};  // changing stance
    if (!serve_.planned) planServe(world, jo.x);
    if (serve_.wait > 0) {
        --serve_.wait;
        return {};
    }
    KeySet keys;
    if (serve_.changeStance && !serve_.stanceChanged) {
        serve_.stanceChanged = true;
        // A tap: the serve key waits until the new stance has been taken.
        serve_.wait = kStanceTapPause;
        keys.hold(PilotKey::Drop);
        return keys;
    }
    // The long-serve stance serves with CLEAR, the short-serve stance with DRIVE.
    keys.hold(v.user.i_Serv == 0 ? PilotKey::Clear : PilotKey::Drive);
    return keys;
}

KeySet Autopilot::serveAim(runtime::World& world, const rally::JO& jo) {
    const auto& v = world.values<state::GameValues>();
    if (serve_.released) return {};
    const bool longServe = jo.state == rally::JoState::LongServeAim;
    const rally::AimKind kind = longServe ? rally::AimKind::LongServe : rally::AimKind::ShortServe;
    KeySet keys;
    keys.hold(longServe ? PilotKey::Clear : PilotKey::Drive);
    steerAim(keys, aimXNow(jo.x, v), serve_.aim.x, aimSideStep(kind, v));
    const bool across = !keys.holds(PilotKey::Left) && !keys.holds(PilotKey::Right);
    // One more frame of aim follows the release: let go where that frame lands nearest.
    const double now = aimYAfter(kind, 1, v);
    const double later = aimYAfter(kind, 2, v);
    const bool deepEnough = std::abs(now - serve_.aim.y) <= std::abs(later - serve_.aim.y);
    const bool leavingBox = later <= kServeBoxDepth.lo || later >= kServeBoxDepth.hi;
    if (deepEnough && (across || leavingBox)) {
        ++tally_.serves;
        serve_.released = true;
        return {};
    }
    return keys;
}

PilotKey Autopilot::chooseStroke(runtime::World& world, bool high) {
    // Under a high shuttle a clear or a drop; under a low one any of the three.
    const PilotKey wish = high ? rng_.choose({PilotKey::Clear, PilotKey::Clear, PilotKey::Drop})
                               : rng_.choose({PilotKey::Clear, PilotKey::Drop, PilotKey::Drive});
    if (allowed(world, wish)) return wish;
    for (PilotKey k : {PilotKey::Clear, PilotKey::Drop, PilotKey::Drive}) {
        if (allowed(world, k)) return k;
    }
    return wish;
}

void Autopilot::planReturn(runtime::World& world, const rally::JO& jo,
                           const rally::Shuttle& incoming) {
    const auto& v = world.values<state::GameValues>();
    ReturnPlan& p = return_;
    p = {};
    p.shuttle = incoming.id();
    if (rng_.real(0, 1) < style_.missChance) {
        p.mistake = rng_.range(0, 1) == 0 ? Mistake::Stand : Mistake::Early;
        ++tally_.letGo;
    }
    const bool high = highArc(incoming.state);
    p.stroke = chooseStroke(world, high);
    const runtime::Object* co = marker(world);
    const Vec2 landing = co != nullptr ? Vec2{co->x, co->y} : Vec2{incoming.x, jo.y};
    p.spot = onHalf({landing.x + rng_.real(-12, 12), landing.y + rng_.real(-10, 10)});

    // Under a red shuttle, with stamina to spare: stand forward and smash it.
    const bool smashing = high && co != nullptr && allowed(world, PilotKey::Drive) &&
                          v.userFatigue.ratio >= kSmashStamina &&
                          rng_.real(0, 1) < style_.smashChance;
    if (smashing) {
        const auto red = flightAhead(world, incoming, *co).first([](const FlightPoint& f) {
            return f.heightClass == "V18";
        });
        if (red && red->at.y + kSmashStandBehind >= kTopmost) {
            p.smash = true;
            p.stroke = PilotKey::Drive;
            p.spot = onHalf({red->at.x, red->at.y + kSmashStandBehind});
        }
    }

    if (!p.smash && co != nullptr && onDrill(world)) {
        if (const auto target = practiceTarget(world)) {
            p.spot = meetingSpot(world, jo, incoming, *co,
                                 aimFramesTo(strokeAim(p.stroke), target->y, v))
                         .value_or(p.spot);
        }
    }

    p.aim.x = within(rng_, kAimAcross);
    switch (p.stroke) {
        case PilotKey::Drop:
            p.aim.y = within(rng_, kDropDepth);
            break;
        case PilotKey::Drive:
            p.aim.y = within(rng_, p.smash ? kSmashDepth : kDriveDepth);
            break;
        default:
            p.aim.y = within(rng_, kClearDepth);
            break;
    }
    const rally::AimKind kind = strokeAim(p.stroke);
    const auto target = practiceTarget(world);
    if (target) p.aim = *target;
    p.aimFrames = std::max(0, aimFramesTo(kind, p.aim.y, v) - kAimAfterRelease);
    if (target) {
        // The cross starts over the player: a target off to the side takes its frames too.
        const double side = std::abs(p.aim.x - p.spot.x) / std::max(1.0, aimSideStep(kind, v));
        p.aimFrames = std::max(p.aimFrames, static_cast<int>(std::ceil(side)));
    }
}

std::optional<Vec2> Autopilot::meetingSpot(runtime::World& world, const rally::JO& jo,
                                           const rally::Shuttle& incoming,
                                           const runtime::Object& co, int aimFrames) const {
    const double speed = std::max(1.0, jo.maxSpeed);
    const auto meetAt = [&](int spare) {
        return flightAhead(world, incoming, co).first([&](const FlightPoint& f) {
            if (!suitsClass(incoming.state, f.heightClass, false)) return false;
            const Vec2 stand{f.at.x, f.at.y + rally::kReachOffset};
            if (onHalf(stand).x != stand.x || onHalf(stand).y != stand.y) return false;
            const double way = std::max(std::abs(stand.x - jo.x), std::abs(stand.y - jo.y));
            return f.frames >= static_cast<int>(std::ceil(way / speed)) + kSettle + spare;
        });
    };
    // Early enough to aim all the way, else at least to be there.
    auto met = meetAt(aimFrames + kLeadStanding);
    if (!met) met = meetAt(0);
    if (!met) return std::nullopt;
    return Vec2{met->at.x, met->at.y + rally::kReachOffset};
}

int Autopilot::framesToReach(runtime::World& world, const rally::Shuttle& incoming,
                             Vec2 standing) const {
    const runtime::Object* co = marker(world);
    if (co == nullptr) return -1;
    const Vec2 reach{standing.x, standing.y - rally::kReachOffset};
    const bool smash = return_.smash;
    const auto met = flightAhead(world, incoming, *co).first([&](const FlightPoint& f) {
        return suitsClass(incoming.state, f.heightClass, smash) &&
               f.meets(reach, rally::kReachRadius);
    });
    return met ? met->frames : -1;
}

FlightAhead& Autopilot::flightAhead(const runtime::World& world, const rally::Shuttle& incoming,
                                    const runtime::Object& co) const {
    const double cte = world.values<state::GameValues>().shuttle.CTE;
    if (!ahead_ || !ahead_->followedAt(incoming, co, cte, world.frameNumber())) {
        ahead_.emplace(incoming, co, cte, world.frameNumber());
    }
    return *ahead_;
}

KeySet Autopilot::chase(runtime::World& world, const rally::JO& jo,
                        const rally::Shuttle& incoming) {
    if (return_.shuttle != incoming.id()) planReturn(world, jo, incoming);
    ReturnPlan& p = return_;
    if (p.mistake == Mistake::Stand) return {};
    if (p.released) {
        if (!isFree(jo.state)) return {};
        // The swing is over and the shuttle still flies: it was missed. Try once more.
        if (p.mistake != Mistake::None || p.retries > 0) return {};
        p.released = false;
        p.aiming = false;
        ++p.retries;
    }
    if (!p.aiming) {
        const bool standing = jo.state == rally::JoState::Idle && jo.hsp == 0 && jo.vsp == 0;
        const bool there =
            std::abs(jo.x - p.spot.x) <= kThere && std::abs(jo.y - p.spot.y) <= kThere;
        // On the spot, the aim may take its time; still on the way, it waits for the last
        // moment, when the shuttle is nearly there: a shorter aim only keeps the cross in.
        const int lead = standing ? kLeadStanding : kLeadRunning;
        const int aim = there ? p.aimFrames : 0;
        const int early = p.mistake == Mistake::Early ? kEarlySwing : 0;
        const int atSpot = framesToReach(world, incoming, p.spot);
        const int whereItIs = there ? atSpot : framesToReach(world, incoming, {jo.x, jo.y});
        const bool inTime = atSpot >= 0 && atSpot <= aim + lead + early;
        const bool comesHere = whereItIs >= 0 && whereItIs <= lead + early;
        if (inTime || comesHere) {
            p.aiming = true;
        } else {
            KeySet keys;
            if (isFree(jo.state)) steer(keys, jo, p.spot);
            return keys;
        }
    }
    return aimStroke(world, jo, incoming);
}

KeySet Autopilot::aimStroke(runtime::World& world, const rally::JO& jo,
                            const rally::Shuttle& incoming) {
    const auto& v = world.values<state::GameValues>();
    ReturnPlan& p = return_;
    KeySet keys;
    keys.hold(p.stroke);
    // Until the player has stopped and taken the aim, only the stroke key is held.
    if (jo.state != strokeAimState(p.stroke)) return keys;
    const rally::AimKind kind = strokeAim(p.stroke);
    steerAim(keys, aimXNow(jo.x, v), p.aim.x, aimSideStep(kind, v));
    const std::string_view c = incoming.heightClass();
    // Too tired now, or the red moment gone by: the same key drives it instead.
    if (p.smash && (v.userFatigue.ratio < kSmashStamina || c == "V28" || c == "V38")) {
        p.smash = false;
    }
    const bool now = v.rally.fanion_Hitbox_Circle == 1 && suitsClass(incoming.state, c, p.smash);
    if (p.mistake == Mistake::Early || now) {
        if (p.mistake == Mistake::None) ++tally_.swings;
        p.released = true;
        return {};
    }
    return keys;
}

}  // namespace game
