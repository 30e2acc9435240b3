/*
 * Works out whether each player can reach a shuttle and whether the opponent stands on the line of
 * the shot, and keeps the answers as 0 or 1 in the rally values. Both reach objects use one shared
 * test and differ only in the kinds they look up and the function that places the circle. Stroke
 * decisions read the user's flag, so it has to be renewed while a rally runs.
 */
#include "rally/player/reach.h"

#include "rally/player/jo.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"
#include "runtime/world.h"

namespace rally {

namespace {

constexpr runtime::Color kShotLine{255, 0, 0, 255};
constexpr double kShotLineWidth = 2;
// The shot line lies on the floor, under the players and the shuttle.
constexpr double kShotLineDepth = 90;

int reachFlag(const runtime::World& world, const char* shuttleKind, const char* playerKind,
              runtime::Vec2 (*centre)(const runtime::Object&)) {
    return shuttleWithinReach(world, shuttleKind, playerKind, centre) ? 1 : 0;
}

// The returned shuttle's start point; a stand-in object without one starts where it is.
runtime::Vec2 startOf(const runtime::Object& shuttle) {
    // The cast yields null for an object that is not a Shuttle, which then falls through to its
    // current position.
    if (const auto* s = dynamic_cast<const Shuttle*>(&shuttle)) return s->start;
    return {shuttle.x, shuttle.y};
}

}  // namespace

runtime::Vec2 userReachCentre(const runtime::Object& player) {
    // Screen y grows downward, so subtracting moves toward the net. A player at y = 900 has its
    // centre at 880 and reaches from 820 to 940.
    return {player.x, player.y - kReachOffset};
}

runtime::Vec2 opponentReachCentre(const runtime::Object& player) {
    // Mirrored for the far side: an opponent at y = 300 has its centre at 320 and reaches from 260
    // to 380.
    return {player.x, player.y + kReachOffset};
}

bool withinReach(const runtime::Object& shuttle, runtime::Vec2 centre) {
    if (!shuttle.active()) return false;
    return runtime::circleOverlaps(centre, kReachRadius, shuttle.box());
}

bool shuttleWithinReach(const runtime::World& world, const char* shuttleKind,
                        const char* playerKind, runtime::Vec2 (*centre)(const runtime::Object&)) {
    const runtime::Object* player = world.find(playerKind);
    if (player == nullptr) return false;
    const runtime::Vec2 c = centre(*player);
    // Goes on past shuttles out of reach, so one within reach is enough wherever it comes in the
    // list.
    for (const runtime::Object* shuttle : world.all(shuttleKind)) {
        if (withinReach(*shuttle, c)) return true;
    }
    return false;
}

void Hitbox_Circle::create() {
    // Until the first step the flag reads as out of reach, whatever an earlier screen left in it.
    values().rally.fanion_Hitbox_Circle = 0;
}

void Hitbox_Circle::step() {
    values().rally.fanion_Hitbox_Circle = reachFlag(world(), VO::kKind, JO::kKind, userReachCentre);
}

void Hitbox_Circle_ADV::create() {
    values().rally.fanion_Hitbox_Circle_ADV = 0;
}

void renewOpponentReach(runtime::World& world) {
    world.values<state::GameValues>().rally.fanion_Hitbox_Circle_ADV =
        reachFlag(world, VOR::kKind, kOpponentKind, opponentReachCentre);
}

void Hitbox_Circle_ADV::step() {
    renewOpponentReach(world());
}

void LineVORCO::create() {
    depth = kShotLineDepth;
}

void renewShotLine(runtime::World& world) {
    const runtime::Object* shuttle = world.find(VOR::kKind);
    if (shuttle == nullptr) return;  // the flag keeps the last rally's answer
    const runtime::Object* marker = world.find(CO::kKind);
    const runtime::Object* opponent = world.find(kOpponentKind);
    int on = 0;
    // A missing marker or opponent writes 0, unlike a missing shuttle, which leaves the flag
    // untouched.
    if (marker != nullptr && opponent != nullptr) {
        // The segment runs to the shuttle's start point, not its present position, so it does not
        // shrink as the shuttle flies.
        on = runtime::segmentOverlaps({marker->x, marker->y}, startOf(*shuttle), opponent->box())
                 ? 1
                 : 0;
    }
    world.values<state::GameValues>().rally.fanion_Hitbox_LineVORCO = on;
}

void LineVORCO::step() {
    renewShotLine(world());
}

void LineVORCO::draw(runtime::Canvas& canvas) const {
    const runtime::Object* shuttle = world().find(VOR::kKind);
    const runtime::Object* marker = world().find(CO::kKind);
    // The line needs both ends but not the opponent, so it is drawn even when the test has nobody
    // to check.
    if (shuttle == nullptr || marker == nullptr) return;
    const runtime::Vec2 from = startOf(*shuttle);
    canvas.line(marker->x, marker->y, from.x, from.y, kShotLineWidth, kShotLine);
}

void registerReach(runtime::Catalog& catalog) {
    catalog.addKind<Hitbox_Circle>();
    catalog.addKind<Hitbox_Circle_ADV>();
    catalog.addKind<LineVORCO>();
}

}  // namespace rally
