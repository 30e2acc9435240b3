#include "rally/shuttle/shuttle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "rally/shuttle/flight_tables.h"
#include "rally/shuttle/landing_marker.h"

namespace rally {

namespace {

using runtime::Vec2;

constexpr double kDegrees = 180.0 / std::numbers::pi;
// Below this the shuttle is on its marker and keeps its last heading.
constexpr double kOnMarker = 1e-6;
// A vertical span smaller than this can't carry the progress of a returned shuttle.
constexpr double kMinSpan = 1;
// A shuttle that came down beside its marker slides onto it: an eighth of the way a frame,
// never slower than this.
constexpr double kCreepSpeed = 2.5;
constexpr double kCreepFrames = 8;
// Without pictures (bare test worlds) a shuttle this near touches its marker.
constexpr double kTouching = 0.5;
// In the air above the players; on the floor under them, over their shadows.
constexpr double kFlightDepth = -10;
constexpr double kFloorDepth = 10;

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

// How a flight's progress is measured against its marker, worked out once a frame.
struct Shuttle::Measure {
    enum class Kind { Marker, Span, Distance, Done } kind = Kind::Done;
    double markerY = 0;
    double total = 0;  // the span or the distance from the start to the marker
    Vec2 marker;
};

Shuttle::Measure Shuttle::measure() const {
    Measure m;
    const CO* marker = world().find<CO>();
    if (marker == nullptr) return m;
    m.marker = {marker->x, marker->y};
    m.markerY = marker->y;
    if (!returned_ && m.markerY > 0 && start.y < m.markerY) {
        m.kind = Measure::Kind::Marker;
    } else if (returned_ && start.y - m.markerY >= kMinSpan) {
        m.kind = Measure::Kind::Span;
        m.total = start.y - m.markerY;
    } else {
        // The marker lies level with or behind the start: measure along the line flown.
        m.total = std::hypot(marker->x - start.x, marker->y - start.y);
        m.kind = m.total < kOnMarker ? Measure::Kind::Done : Measure::Kind::Distance;
    }
    return m;
}

bool Shuttle::passed(const Measure& m, int hundredths) const {
    const double t = hundredths;
    // Whole hundredths times court pixels stay exact, so the strict boundaries hold.
    switch (m.kind) {
        case Measure::Kind::Marker:
            return y > t * m.markerY / 100;
        case Measure::Kind::Span:
            return y < start.y - t * m.total / 100;
        case Measure::Kind::Distance:
            return std::hypot(m.marker.x - x, m.marker.y - y) < m.total - t * m.total / 100;
        case Measure::Kind::Done:
            break;
    }
    return true;
}

bool Shuttle::passed(int hundredths) const {
    return passed(measure(), hundredths);
}

double Shuttle::progress() const {
    const Measure m = measure();
    switch (m.kind) {
        case Measure::Kind::Marker:
            return y / m.markerY;
        case Measure::Kind::Span:
            return (start.y - y) / m.total;
        case Measure::Kind::Distance:
            return 1 - std::hypot(m.marker.x - x, m.marker.y - y) / m.total;
        case Measure::Kind::Done:
            break;
    }
    return 1;
}

void Shuttle::step() {
    state::GameValues& v = values();
    CO* marker = world().find<CO>();
    if (marker == nullptr) {
        speed = 0;
        picture = "Vsol";
        return;
    }
    const Measure m = measure();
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
        picture.assign(hold->heightClass);
    } else {
        const Flight* flight = findFlight(returned_, state);
        // A profile this kind has no table for still has to come down.
        if (flight == nullptr) flight = findFlight(returned_, "CLEAR");
        if (remaining > kOnMarker) direction = directionTo(x, y, *marker);
        angle = direction + 90;
        speed = kLaunchSpeed;
        // The picture of the last row passed; named once, as rows pass many a frame.
        std::string_view shown = initialClass(*flight);
        std::array<FlightRow, kMaxFlightRows> rows{};
        const int n = flightRows(*flight, v.shuttle.CTE, rows);
        for (int i = 0; i < n; ++i) {
            const FlightRow& row = rows[static_cast<std::size_t>(i)];
            if (!passed(m, row.threshold)) break;
            xscale = yscale = row.scale;
            speed = row.speed;
            shown = row.heightClass;
        }
        picture.assign(shown);
        // Down beside the marker (a flat path stops short in x): glide the rest of the way.
        if (speed == 0 && !touching()) speed = std::max(kCreepSpeed, remaining / kCreepFrames);
        // Never overshoot: a shuttle that would pass its marker this frame lands on it.
        if (speed > remaining) speed = remaining;
    }

    depth = picture == "Vsol" ? kFloorDepth : kFlightDepth;

    if (v.match.faute == 1 && !outCalled_ && passed(m, kOutCallThreshold) &&
        !passed(m, kLastThreshold)) {
        outCalled_ = true;
        world().sound().play("Snd_FautMan");
    }

    if (touching()) {
        v.rally.st1 = 1;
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
    values().rally.st1 = 0;
    values().shuttle.CTE = 0;
}

void registerShuttles(runtime::Catalog& catalog) {
    catalog.addKind<VO>();
    catalog.addKind<VOR>();
    catalog.addKind<CO>();
}

}  // namespace rally
