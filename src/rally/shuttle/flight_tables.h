#pragma once

#include <array>
#include <span>
#include <string_view>

namespace rally {

// One cell of a flight table: the apparent height (picture scale), the speed in pixels per
// frame and the height class. An empty class is a dash: that table has no row there.
struct FlightCell {
    double scale = 0;
    double speed = 0;
    std::string_view heightClass;
    constexpr bool present() const { return !heightClass.empty(); }
};

// A table row as the shuttle applies it; thresholds are whole hundredths of progress.
struct FlightRow {
    int threshold = 0;
    double scale = 0;
    double speed = 0;
    std::string_view heightClass;
};

// A height class swapped for another at one threshold: how some flights differ from the
// table they borrow.
struct ClassSwap {
    int threshold = 0;
    std::string_view heightClass;
};

enum class FlightGroup { High, Low };

// Which table a shuttle kind flies under a profile.
struct Flight {
    std::string_view profile;
    bool returned = false;  // VOR rather than VO
    FlightGroup group = FlightGroup::High;
    int column = 0;
    std::array<ClassSwap, 3> swaps{};
    int cteUpTo = 0;  // rows up to this threshold add CTE to their speed; 0 for none
};

// The hold values that the opponent puts on a returned shuttle while it swings.
struct HoldValue {
    std::string_view value;
    double scale = 0;
    double speed = 0;
    std::string_view heightClass;
};

// The flight of a kind under a profile; nullptr when that kind has no table for it.
const Flight* findFlight(bool returned, std::string_view profile);
const HoldValue* findHold(std::string_view value);

std::string_view initialClass(const Flight& flight);
// The rows of a flight in rising order, swaps applied, dashes left out; `cte` is added to
// the speeds of the rows that take it.
int flightRows(const Flight& flight, double cte, std::span<FlightRow> into);

constexpr int kMaxFlightRows = 28;
constexpr int kLastThreshold = 99;
constexpr int kOutCallThreshold = 98;
// Before its first row a shuttle flies at this speed.
constexpr double kLaunchSpeed = 20;

}  // namespace rally
