#include "game/autopilot_forecast.h"

#include <array>
#include <cmath>

#include "rally/shuttle/flight_tables.h"

namespace game {

namespace {

// How far the flight has come at a point, in the measure its table thresholds use.
class Progress {
  public:
    Progress(const rally::Shuttle& shuttle, runtime::Vec2 marker)
        : marker_(marker),
          byMarkerY_(!shuttle.returned() && marker.y > 0 && shuttle.start.y < marker.y),
          total_(std::hypot(marker.x - shuttle.start.x, marker.y - shuttle.start.y)) {}

    // `left`: the way still to the marker from `at`, measured once for every row.
    bool passed(runtime::Vec2 at, double left, int hundredths) const {
        const double t = hundredths;
        if (byMarkerY_) return at.y > t * marker_.y / 100;
        return left < total_ - t * total_ / 100;
    }

  private:
    runtime::Vec2 marker_;
    bool byMarkerY_;
    double total_;
};

}  // namespace

runtime::Box FlightPoint::box() const {
    const runtime::PictureInfo& info = *shuttle->pictureInfo();
    const runtime::Rect area = info.box.right > info.box.left
                                   ? info.box
                                   : runtime::Rect{0, 0, static_cast<double>(info.width),
                                                   static_cast<double>(info.height)};
    return runtime::placeBox(area, info.origin, at.x, at.y, scale, scale, shuttle->angle);
}

std::optional<FlightPoint> forecast(const rally::Shuttle& shuttle, const runtime::Object& marker,
                                    double cte,
                                    const std::function<bool(const FlightPoint&)>& wanted) {
    const rally::Flight* flight = rally::findFlight(shuttle.returned(), shuttle.state);
    if (flight == nullptr) flight = rally::findFlight(shuttle.returned(), "CLEAR");
    if (flight == nullptr || !shuttle.hasBox()) return std::nullopt;
    std::array<rally::FlightRow, rally::kMaxFlightRows> rows{};
    const int n = rally::flightRows(*flight, cte, rows);
    const runtime::Vec2 to{marker.x, marker.y};
    const Progress progress(shuttle, to);

    runtime::Vec2 at{shuttle.x, shuttle.y};
    double scale = shuttle.xscale;
    for (int f = 1; f <= kForecastHorizon; ++f) {
        double speed = rally::kLaunchSpeed;
        std::string_view heightClass = rally::initialClass(*flight);
        const double remaining = std::hypot(to.x - at.x, to.y - at.y);
        for (int i = 0; i < n; ++i) {
            const rally::FlightRow& row = rows[static_cast<std::size_t>(i)];
            if (!progress.passed(at, remaining, row.threshold)) break;
            scale = row.scale;
            speed = row.speed;
            heightClass = row.heightClass;
        }
        if (speed <= 0) return std::nullopt;  // down on the floor
        const double move = std::min(speed, remaining);
        if (remaining > 0) {
            at.x += (to.x - at.x) / remaining * move;
            at.y += (to.y - at.y) / remaining * move;
        }
        const FlightPoint point{f, at, heightClass, scale, &shuttle};
        if (wanted(point)) return point;
        if (remaining <= move) return std::nullopt;  // on the marker
    }
    return std::nullopt;
}

}  // namespace game
