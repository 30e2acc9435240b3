#include "rally/shuttle/landing.h"

#include "rally/game_end.h"
#include "rally/optional_kind.h"
#include "rally/shuttle/shuttle.h"
#include "state/game_code.h"
#include "state/game_values.h"
#include "state/rally_host.h"

namespace rally {

namespace {

// Where the service-over flyer shows, over the net.
constexpr double kFlyerX = 410;
constexpr double kFlyerY = 612;

// The next server is the rally's winner. The flyer tells a change of server, but only while
// the game goes on: at a game's end the result takes over.
void scorePoint(runtime::World& world, const state::RallyHost& host, state::GameValues& v,
                bool userWins) {
    v.match.serviceover =
        userWins ? state::ServiceOver::UserServes : state::ServiceOver::OpponentServes;
    ++(userWins ? v.match.scorej : v.match.scoreadv);
    if (state::code(v.match.serviceover) == v.match.Old_Cligno) return;
    v.match.Old_Cligno = state::code(v.match.serviceover);
    if (gameEnds(v.match.scorej, v.match.scoreadv, v.match.PointsMAX)) return;
    createIfNamed(world, host.serviceOverFlyer(), kFlyerX, kFlyerY);
}

}  // namespace

void onLandingTimer(runtime::World& world, Shuttle& shuttle) {
    state::GameValues& v = world.values<state::GameValues>();
    const bool returned = shuttle.returned();
    if (const state::RallyHost* host = state::rallyHost(world)) {
        switch (host->landing()) {
            case state::Landing::Point:
                // The striker wins an in-call; an out-call gives the point to the other side.
                scorePoint(world, *host, v, returned == (v.match.faute == 0));
                break;
            case state::Landing::DrillShuttle:
                host->countShuttle(world, returned);
                break;
            case state::Landing::Nothing:
                break;
        }
    }
    world.destroy(shuttle);
}

void scorePendingReturn(runtime::World& world) {
    if (auto* pending = static_cast<Shuttle*>(world.find(VOR::kKind))) {
        onLandingTimer(world, *pending);
    }
}

}  // namespace rally
