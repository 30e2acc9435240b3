#include "game/autopilot_forecast.h"

#include <algorithm>
#include <cmath>

#include "runtime/assets.h"

namespace game {

namespace {

// Far beyond the rounding of a placed box, far below a pixel.
constexpr double kSureMiss = 1e-3;
// The shuttle keeps to the reading while it stands this near where the reading put it: the
// two fly the same line, rounded apart.
constexpr double kKeptTo = 1e-6;

runtime::Rect areaOf(const runtime::PictureInfo& info) {
    return info.box.right > info.box.left ? info.box
                                          : runtime::Rect{0, 0, static_cast<double>(info.width),
                                                          static_cast<double>(info.height)};
}

}  // namespace

runtime::Box FlightPoint::box() const {
    const runtime::PictureInfo& info = *picture;
    return runtime::placeBox(areaOf(info), info.origin, at.x, at.y, scale, scale, shuttle->angle);
}

bool FlightPoint::meets(runtime::Vec2 center, double radius) const {
    const double reach = radius + spread + kSureMiss;
    const double dx = center.x - at.x;
    const double dy = center.y - at.y;
    if (dx * dx + dy * dy > reach * reach) return false;
    return runtime::circleOverlaps(center, radius, box());
}

FlightAhead::FlightAhead(const rally::Shuttle& shuttle, const runtime::Object& marker, double cte,
                         std::uint64_t frame)
    : shuttle_(&shuttle),
      shuttleId_(shuttle.id()),
      profile_(shuttle.state),
      start_(shuttle.start),
      cte_(cte),
      readAt_(frame),
      to_{marker.x, marker.y},
      at_{shuttle.x, shuttle.y},
      scale_(shuttle.xscale) {
    flight_ = rally::findFlight(shuttle.returned(), shuttle.state);
    if (flight_ == nullptr) flight_ = rally::findFlight(shuttle.returned(), "CLEAR");
    picture_ = shuttle.pictureInfo();
    if (flight_ == nullptr || picture_ == nullptr) return;
    rowCount_ = rally::flightRows(*flight_, cte, rows_);
    // How far the flight has come, in the measure its table thresholds use.
    byMarkerY_ = !shuttle.returned() && to_.y > 0 && shuttle.start.y < to_.y;
    const double total = std::hypot(to_.x - shuttle.start.x, to_.y - shuttle.start.y);
    for (int i = 0; i < rowCount_; ++i) {
        const double t = rows_[static_cast<std::size_t>(i)].threshold;
        limits_[static_cast<std::size_t>(i)] =
            byMarkerY_ ? t * to_.y / 100 : total - t * total / 100;
    }
    ended_ = false;
    points_.reserve(128);
}

bool FlightAhead::followedAt(const rally::Shuttle& shuttle, const runtime::Object& marker,
                             double cte, std::uint64_t frame) {
    if (&shuttle != shuttle_ || shuttle.id() != shuttleId_ || shuttle.state != profile_ ||
        shuttle.start.x != start_.x || shuttle.start.y != start_.y || cte != cte_ ||
        marker.x != to_.x || marker.y != to_.y || frame < readAt_) {
        return false;
    }
    const std::uint64_t flown = frame - readAt_;
    if (flown > 0) {
        // Where the reading put the shuttle after the frames flown, it should stand now,
        // showing what the reading said and at the same scale.
        while (points_.size() < flown && readOn()) {
        }
        if (points_.size() < flown) return false;
        const FlightPoint& there = points_[static_cast<std::size_t>(flown - 1)];
        if (std::abs(there.at.x - shuttle.x) > kKeptTo ||
            std::abs(there.at.y - shuttle.y) > kKeptTo || there.scale != shuttle.xscale ||
            there.heightClass != shuttle.heightClass()) {
            return false;
        }
    }
    now_ = static_cast<std::size_t>(flown);
    picture_ = shuttle.pictureInfo();
    return picture_ != nullptr;
}

double FlightAhead::spreadOf(const runtime::PictureInfo& picture, double scale) {
    // The box's centre lies within `offset` of the point whatever the turn, and every part of
    // it within `half` of its centre.
    const runtime::Rect area = areaOf(picture);
    const double offsetX = ((area.left + area.right) / 2 - picture.origin.x) * scale;
    const double offsetY = ((area.top + area.bottom) / 2 - picture.origin.y) * scale;
    const double halfX = (area.right - area.left) / 2 * scale;
    const double halfY = (area.bottom - area.top) / 2 * scale;
    return std::sqrt(offsetX * offsetX + offsetY * offsetY) +
           std::sqrt(halfX * halfX + halfY * halfY);
}

bool FlightAhead::readOn() {
    const int f = static_cast<int>(points_.size()) + 1;
    if (ended_ || f > static_cast<int>(now_) + kForecastHorizon) return false;
    double speed = rally::kLaunchSpeed;
    std::string_view heightClass = rally::initialClass(*flight_);
    // `remaining`: the way still to the marker, measured once for every row.
    const double remaining = std::hypot(to_.x - at_.x, to_.y - at_.y);
    for (int i = 0; i < rowCount_; ++i) {
        const double limit = limits_[static_cast<std::size_t>(i)];
        if (byMarkerY_ ? !(at_.y > limit) : !(remaining < limit)) break;
        const rally::FlightRow& row = rows_[static_cast<std::size_t>(i)];
        scale_ = row.scale;
        speed = row.speed;
        heightClass = row.heightClass;
    }
    if (speed <= 0) {  // down on the floor
        ended_ = true;
        return false;
    }
    const double move = std::min(speed, remaining);
    if (remaining > 0) {
        at_.x += (to_.x - at_.x) / remaining * move;
        at_.y += (to_.y - at_.y) / remaining * move;
    }
    points_.push_back(FlightPoint{f, at_, heightClass, scale_, shuttle_, picture_});
    if (remaining <= move) ended_ = true;  // on the marker
    return true;
}

}  // namespace game
