#include "rally/shuttle/landing_marker.h"

#include "state/rally_host.h"

namespace rally {

namespace {

// On the floor, under the shuttle, its shadow and the players.
constexpr double kMarkerDepth = 500;

}  // namespace

// Stays where it was placed: every screen and maker places it at rest, out of sight.
void CO::create() {
    picture = "CO";
    depth = kMarkerDepth;
}

void CO::step() {
    if (const state::RallyHost* host = state::rallyHost(world())) host->countMarker(world(), *this);
}

CO& landingMarker(runtime::World& world) {
    if (CO* marker = world.find<CO>()) return *marker;
    return world.create<CO>(kMarkerAtRest.x, kMarkerAtRest.y);
}

CO& moveLandingMarker(runtime::World& world, double x, double y) {
    CO& marker = landingMarker(world);
    marker.moveTo(x, y);
    return marker;
}

}  // namespace rally
