#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rally/shuttle/flight_tables.h"
#include "rally/shuttle/shuttle.h"
#include "runtime/geometry.h"
#include "runtime/object.h"

namespace game {

// One frame of an incoming shuttle's flight, as the scripted user reads it ahead: where it
// will be at the end of that frame, the height class it shows and its collision area there.
struct FlightPoint {
    int frames = 0;  // from now
    runtime::Vec2 at;
    std::string_view heightClass;
    double scale = 1;
    const rally::Shuttle* shuttle = nullptr;
    const runtime::PictureInfo* picture = nullptr;  // the shuttle's picture as it stands now
    // Within this of `at` lies every part of that area, whatever its turn.
    double spread = 0;

    // The shuttle's collision area at this point.
    runtime::Box box() const;
    // Whether that area meets the circle, as runtime::circleOverlaps tells of box(); a
    // point plainly out of the circle's reach is told without placing the box.
    bool meets(runtime::Vec2 center, double radius) const;
};

// The longest flight looked ahead, in frames.
constexpr int kForecastHorizon = 900;

// Flies the incoming shuttle ahead the way its table flies it, straight at its marker, one
// point a frame and only as far as the questions asked of it need. A person reads the same
// thing off the shuttle's rise and fall, and once read, a flight need not be read again
// while the shuttle keeps to it: later frames take up the same reading further along.
class FlightAhead {
  public:
    FlightAhead(const rally::Shuttle& shuttle, const runtime::Object& marker, double cte,
                std::uint64_t frame);

    // Takes the reading up at `frame`, when the shuttle still flies the flight read, to its
    // marker, and stands where the reading put it; false when it must be read again.
    bool followedAt(const rally::Shuttle& shuttle, const runtime::Object& marker, double cte,
                    std::uint64_t frame);

    // The first point from now that `wanted` accepts; none when the shuttle comes down first.
    template <class Wanted>
    std::optional<FlightPoint> first(Wanted&& wanted) {
        for (std::size_t i = now_;; ++i) {
            if (i == points_.size() && !readOn()) return std::nullopt;
            FlightPoint point = points_[i];
            point.frames -= static_cast<int>(now_);
            point.picture = picture_;
            point.spread = spreadAt(point.scale);
            if (wanted(point)) return point;
        }
    }

  private:
    // Reads one more point; false once the flight has ended.
    bool readOn();
    // The spread of the picture as it stands at a scale; a flight keeps few scales, so the
    // last one is kept.
    double spreadAt(double scale) {
        if (scale != spreadScale_ || picture_ != spreadPicture_) {
            spreadScale_ = scale;
            spreadPicture_ = picture_;
            spread_ = spreadOf(*picture_, scale);
        }
        return spread_;
    }
    static double spreadOf(const runtime::PictureInfo& picture, double scale);

    // What the reading was made for.
    const rally::Shuttle* shuttle_;
    int shuttleId_ = 0;
    std::string profile_;
    runtime::Vec2 start_;
    double cte_ = 0;
    std::uint64_t readAt_ = 0;

    const runtime::PictureInfo* picture_ = nullptr;
    const rally::Flight* flight_ = nullptr;
    std::array<rally::FlightRow, rally::kMaxFlightRows> rows_{};
    // Each row's threshold in the measure the flight's progress takes, worked out once.
    std::array<double, rally::kMaxFlightRows> limits_{};
    int rowCount_ = 0;
    runtime::Vec2 to_;
    bool byMarkerY_ = false;
    runtime::Vec2 at_;
    double scale_ = 1;
    bool ended_ = true;
    std::vector<FlightPoint> points_;
    std::size_t now_ = 0;  // the points already flown since the reading
    double spreadScale_ = 0;
    const runtime::PictureInfo* spreadPicture_ = nullptr;
    double spread_ = 0;
};

}  // namespace game
