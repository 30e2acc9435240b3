#pragma once

#include <functional>
#include <optional>
#include <string_view>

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

    // The shuttle's collision area at this point.
    runtime::Box box() const;
};

// Flies the incoming shuttle ahead the way its table flies it, straight at its marker, and
// gives the first point that `wanted` accepts; none when it comes down first. A person
// reads the same thing off the shuttle's rise and fall.
std::optional<FlightPoint> forecast(const rally::Shuttle& shuttle, const runtime::Object& marker,
                                    double cte,
                                    const std::function<bool(const FlightPoint&)>& wanted);

// The longest flight looked ahead, in frames.
constexpr int kForecastHorizon = 900;

}  // namespace game
