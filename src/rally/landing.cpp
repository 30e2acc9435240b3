#include "rally/landing.h"

#include <array>
#include <string_view>

#include "rally/game_end.h"
#include "rally/optional_kind.h"
#include "rally/practice_targets.h"
#include "rally/shuttle.h"
#include "state/game_values.h"

namespace rally {

namespace {

// Kinds that tell a match screen and that the landing puts on the court.
constexpr std::string_view kMatchScoreboard = "Scoreboard_M";
constexpr std::string_view kStartSpot = "SL";
constexpr double kFlyerX = 410;
constexpr double kFlyerY = 612;

// The service-over flyer by venue floor 0..6: the pink venues have their own.
constexpr std::array<std::string_view, 7> kServiceOverFlyer{
    "Message_Serviceover",      "Message_Serviceover", "Message_Serviceover_Pink",
    "Message_Serviceover_Pink", "Message_Serviceover", "Message_Serviceover_Pink",
    "Message_Serviceover"};

// The next server is the rally's winner. The flyer tells a change of server, but only while
// the game goes on: at a game's end the result takes over.
void scorePoint(runtime::World& world, state::GameValues& v, bool userWins) {
    v.match.serviceover =
        userWins ? state::ServiceOver::UserServes : state::ServiceOver::OpponentServes;
    ++(userWins ? v.match.scorej : v.match.scoreadv);
    if (state::code(v.match.serviceover) == v.match.Old_Cligno) return;
    v.match.Old_Cligno = state::code(v.match.serviceover);
    if (gameEnds(v.match.scorej, v.match.scoreadv, v.match.PointsMAX)) return;
    if (v.match.Open_Floor < 0 || v.match.Open_Floor >= static_cast<int>(kServiceOverFlyer.size()))
        return;
    createIfKnown(world, kServiceOverFlyer[static_cast<std::size_t>(v.match.Open_Floor)], kFlyerX,
                  kFlyerY);
}

void countShuttle(state::GameValues& v, bool onTarget) {
    if (onTarget) {
        v.match.Cligno = 2;
        ++v.practice.scoreIN;
    } else {
        v.match.Cligno = 1;
        ++v.practice.scoreOUT;
    }
}

bool returnOnTarget(const state::GameValues& v) {
    return v.rally.fanion > 1 && v.rally.derniercoup == 1;
}

// The common tail of every counted drill shuttle. fanion starts again from nothing, so the
// next target can't inherit this one's count.
void closeShuttle(runtime::World& world, state::GameValues& v, const TargetFamily& family) {
    for (std::string_view kind : family.targets) world.deactivateAll(kind);
    world.deactivateAll(VO::kKind);
    if (v.practice.NB_LEVEL >= 0 && v.practice.NB_LEVEL < kDrillLevels) {
        createIfKnown(world, kStartSpot, kStartSpotX,
                      family.startSpotY[static_cast<std::size_t>(v.practice.NB_LEVEL)]);
    }
    v.rally.st1 = 0;
    v.rally.fanion = 0;
}

// A fed shuttle that was not returned is off target.
void countIncoming(runtime::World& world, state::GameValues& v) {
    for (const TargetFamily* family : {&kDriveFamily, &kDropFamily, &kClearFamily}) {
        if (v.rally.st1 != 1 || !familyPresent(world, *family)) continue;
        countShuttle(v, false);
        closeShuttle(world, v, *family);
    }
}

void countReturned(runtime::World& world, state::GameValues& v) {
    if (familyPresent(world, kServeFamily)) {
        // A serve called out is off target whatever the marker counted.
        if (v.match.faute == 1) {
            countShuttle(v, false);
            closeShuttle(world, v, kServeFamily);
        } else if (v.match.faute == 0 && v.rally.st1 == 1) {
            countShuttle(v, returnOnTarget(v));
            closeShuttle(world, v, kServeFamily);
        }
    }
    for (const TargetFamily* family : {&kDriveFamily, &kClearFamily, &kDropFamily}) {
        if (v.rally.st1 != 1 || !familyPresent(world, *family)) continue;
        countShuttle(v, returnOnTarget(v));
        closeShuttle(world, v, *family);
    }
}

}  // namespace

void onLandingTimer(runtime::World& world, Shuttle& shuttle) {
    state::GameValues& v = world.values<state::GameValues>();
    const bool returned = shuttle.returned();
    if (world.exists(kMatchScoreboard)) {
        // The striker wins an in-call; an out-call gives the point to the other side.
        const bool strikerWins = v.match.faute == 0;
        scorePoint(world, v, returned == strikerWins);
    }
    if (returned) {
        countReturned(world, v);
    } else {
        countIncoming(world, v);
    }
    world.destroy(shuttle);
}

void scorePendingReturn(runtime::World& world) {
    if (auto* pending = static_cast<Shuttle*>(world.find(VOR::kKind))) {
        onLandingTimer(world, *pending);
    }
}

}  // namespace rally
