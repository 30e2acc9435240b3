#include "rally/shuttle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "rally/flight_tables.h"
#include "rally/landing_marker.h"

namespace rally {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
// Below this the shuttle is on its marker and keeps its last heading.
constexpr double kOnMarker = 1e-6;
// A vertical span smaller than this can't carry the progress of a returned shuttle.
constexpr double kMinSpan = 1;
// A shuttle that came down beside its marker slides onto it at this speed.
constexpr double kCreepSpeed = 2.5;
constexpr double kCreepFrames = 8;
// Without pictures (bare test worlds) a shuttle this near touches its marker.
constexpr double kTouching = 0.5;

double distanceTo(double x, double y, const runtime::Object& to) {
    return std::hypot(to.x - x, to.y - y);
}

// Degrees counter-clockwise, 90 up the screen.
double directionTo(double x, double y, const runtime::Object& to) {
    return std::atan2(y - to.y, to.x - x) * kDegrees;
}

}  // namespace

void Shuttle::startFlight() {
    start = {x, y};
    xscale = 1;
    yscale = 1;
    picture = "V1";
}

double Shuttle::progress() const {
    const CO* marker = world().find<CO>();
    if (marker == nullptr) return 1;
    const double m = marker->y;
    if (!returned_ && m > 0 && start.y < m) return y / m;
    if (returned_ && start.y - m >= kMinSpan) return (start.y - y) / (start.y - m);
    const double total = std::hypot(marker->x - start.x, marker->y - start.y);
    if (total < kOnMarker) return 1;
    return 1 - distanceTo(x, y, *marker) / total;
}

bool Shuttle::passed(int hundredths) const {
    const CO* marker = world().find<CO>();
    if (marker == nullptr) return true;
    const double t = hundredths;
    const double m = marker->y;
    // Whole hundredths times court pixels stay exact, so the strict boundaries hold.
    if (!returned_ && m > 0 && start.y < m) return y > t * m / 100;
    if (returned_ && start.y - m >= kMinSpan) return y < start.y - t * (start.y - m) / 100;
    // The marker lies level with or behind the start: measure along the line flown.
    const double total = std::hypot(marker->x - start.x, marker->y - start.y);
    if (total < kOnMarker) return true;
    return distanceTo(x, y, *marker) < total - t * total / 100;
}

void Shuttle::step() {
    state::GameValues& v = values();
    CO* marker = world().find<CO>();
    if (marker == nullptr) {
        speed = 0;
        picture = "Vsol";
        return;
    }
    const double remaining = distanceTo(x, y, *marker);
    // The area depends on this frame's scale, so ask only once the profile has set it.
    auto touching = [&] {
        return remaining <= kTouching ||
               (hasBox() && marker->hasBox() && runtime::overlaps(box(), marker->box()));
    };

    const HoldValue* hold = returned_ ? findHold(state) : nullptr;
    if (hold != nullptr) {
        xscale = yscale = hold->scale;
        speed = hold->speed;
        picture = std::string(hold->heightClass);
    } else {
        const Flight* flight = findFlight(returned_, state);
        // A profile this kind has no table for still has to come down.
        if (flight == nullptr) flight = findFlight(returned_, "CLEAR");
        if (remaining > kOnMarker) direction = directionTo(x, y, *marker);
        angle = direction + 90;
        speed = kLaunchSpeed;
        picture = std::string(initialClass(*flight));
        std::array<FlightRow, kMaxFlightRows> rows{};
        const int n = flightRows(*flight, v.CTE, rows);
        for (int i = 0; i < n; ++i) {
            const FlightRow& row = rows[static_cast<std::size_t>(i)];
            if (!passed(row.threshold)) break;
            xscale = yscale = row.scale;
            speed = row.speed;
            picture = std::string(row.heightClass);
        }
        // Down beside the marker (a flat path stops short in x): glide the rest of the way.
        if (speed == 0 && !touching()) speed = std::max(kCreepSpeed, remaining / kCreepFrames);
        // Never overshoot: a shuttle that would pass its marker this frame lands on it.
        if (speed > remaining) speed = remaining;
    }

    if (v.faute == 1 && !outCalled_ && passed(kOutCallThreshold) && !passed(kLastThreshold)) {
        outCalled_ = true;
        world().sound().play("Snd_FautMan");
    }

    if (touching()) {
        v.st1 = 1;
        if (!landingStarted_) {
            landingStarted_ = true;
            timer[kLandingTimer] = returned_ ? kLandingFramesVOR : kLandingFramesVO;
        }
    }
}

void VO::create() {
    startFlight();
}

void VOR::create() {
    startFlight();
    values().st1 = 0;
    values().CTE = 0;
}

void registerShuttles(runtime::Catalog& catalog) {
    catalog.addKind<VO>();
    catalog.addKind<VOR>();
    catalog.addKind<CO>();
}

}  // namespace rally
