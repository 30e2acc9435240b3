/*
 * Decides whether the shot in flight will land in or out, and keeps the answer in match.faute,
 * which the landing code reads to award the point. FAULT renews the call at every step, and
 * renewLineCall does so on request. Both go through judge, which tests the landing marker, not the
 * shuttle, against the zone from callZone. The zones are built from the court lines in the game
 * values, so setCourtLines has to run first.
 */
#include "rally/shuttle/line_judge.h"

#include <array>

#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"

namespace rally {

namespace {

// Names a court line without its position, so that kZones can be constant while the positions are
// read from the game values at each call.
enum class Line { XL, XM, XR, YH1, YH2, YM, YL2, YL1 };

double at(const state::GameValues& v, Line line) {
    switch (line) {
        case Line::XL:
            return v.court.XL;
        case Line::XM:
            return v.court.XM;
        case Line::XR:
            return v.court.XR;
        case Line::YH1:
            return v.court.YH1;
        case Line::YH2:
            return v.court.YH2;
        case Line::YM:
            return v.court.YM;
        case Line::YL2:
            return v.court.YL2;
        case Line::YL1:
            return v.court.YL1;
    }
    return 0;
}

enum class Flight { Serve, Rally };
enum class Parity { Even, Odd, Any };

struct ZoneRow {
    bool returned;
    Flight flight;
    Parity parity;
    Line left, right, top, bottom;
};

// Serves go into the box diagonal to the server's court; rally shots anywhere in the far half.
constexpr std::array<ZoneRow, 6> kZones{{
    {true, Flight::Serve, Parity::Even, Line::XL, Line::XM, Line::YH1, Line::YH2},
    {true, Flight::Serve, Parity::Odd, Line::XM, Line::XR, Line::YH1, Line::YH2},
    {true, Flight::Rally, Parity::Any, Line::XL, Line::XR, Line::YH1, Line::YM},
    {false, Flight::Serve, Parity::Even, Line::XM, Line::XR, Line::YL2, Line::YL1},
    {false, Flight::Serve, Parity::Odd, Line::XL, Line::XM, Line::YL2, Line::YL1},
    {false, Flight::Rally, Parity::Any, Line::XL, Line::XR, Line::YM, Line::YL1},
}};

// The two flags limit a profile to one shuttle kind: DRIVE is judged when returned, while an
// incoming DRIVE leaves the earlier call standing.
struct JudgedProfile {
    std::string_view name;
    bool onReturned;
    bool onIncoming;
    Flight flight;
};

// The opponent's hold values and its smash are left out on purpose: while they fly, the
// call of the shot before them stands.
constexpr std::array<JudgedProfile, 7> kJudged{{
    {"CLEAR_SERVE", true, true, Flight::Serve},
    {"MID_SERVE", true, true, Flight::Serve},
    {"DROP_SERVE", true, true, Flight::Serve},
    {"CLEAR", true, true, Flight::Rally},
    {"DROP", true, true, Flight::Rally},
    {"DRIVE", true, false, Flight::Rally},
    {"DRIVE2", true, true, Flight::Rally},
}};

// Without a shuttle, a marker or a zone, faute keeps its last value. The kind must name a Shuttle
// class, because the cast isn't checked.
void judge(runtime::World& world, const char* kind, bool returned, int serverScore) {
    const auto* shuttle = static_cast<const Shuttle*>(world.find(kind));
    if (shuttle == nullptr) return;
    const CO* marker = world.find<CO>();
    if (marker == nullptr) return;
    state::GameValues& v = world.values<state::GameValues>();
    const std::optional<Zone> zone = callZone(v, returned, shuttle->state, serverScore);
    if (zone) v.match.faute = zone->contains(marker->x, marker->y) ? 0 : 1;
}

// Each shuttle is judged with its striker's own score, since a serve's box depends on the server's
// points.
void renew(runtime::World& world) {
    const state::GameValues& v = world.values<state::GameValues>();
    // The incoming shuttle is judged last, so its call is the one that stays.
    judge(world, VOR::kKind, true, v.match.scorej);
    judge(world, VO::kKind, false, v.match.scoreadv);
}

}  // namespace

// Screen pixels, with y growing downward: YH1 is the far end, YM the middle and YL1 the near end.
// Zones need left below right and top below bottom.
void setCourtLines(state::GameValues& v) {
    v.court.XL = 309;
    v.court.XR = 705;
    v.court.XM = 511;
    v.court.YH1 = 40;
    v.court.YH2 = 433;
    v.court.YM = 597;
    v.court.YL2 = 755;
    v.court.YL1 = 1154;
}

// A returned CLEAR_SERVE at score 4 is an even serve, so its zone runs from XL to XM and YH1 to
// YH2: x 309 to 511, y 40 to 433. Rally shots ignore the score. An empty result means that no call
// is made, which is not the same as out.
std::optional<Zone> callZone(const state::GameValues& v, bool returned, std::string_view profile,
                             int serverScore) {
    const JudgedProfile* judged = nullptr;
    for (const JudgedProfile& p : kJudged) {
        if (p.name == profile && (returned ? p.onReturned : p.onIncoming)) judged = &p;
    }
    if (judged == nullptr) return std::nullopt;
    const Parity parity = serverScore % 2 == 0 ? Parity::Even : Parity::Odd;
    for (const ZoneRow& row : kZones) {
        if (row.returned != returned || row.flight != judged->flight) continue;
        if (row.parity != Parity::Any && row.parity != parity) continue;
        return Zone{at(v, row.left), at(v, row.right), at(v, row.top), at(v, row.bottom)};
    }
    // The six rows cover both kinds with even serves, odd serves and rally shots, so this is
    // reached only if one is removed.
    return std::nullopt;
}

// Starts the screen with an in-call, which holds until a judged shuttle and a marker are both
// present.
void FAULT::create() {
    values().match.faute = 0;
    setCourtLines(values());
}

void FAULT::step() {
    renew(world());
}

// Does nothing on a screen without a FAULT, so a host that makes its own calls there isn't
// overruled.
void renewLineCall(runtime::World& world) {
    if (world.exists(FAULT::kKind)) renew(world);
}

void registerLineJudges(runtime::Catalog& catalog) {
    catalog.addKind<FAULT>();
}

}  // namespace rally
