#pragma once

#include <optional>
#include <string_view>

#include "runtime/color.h"

namespace rally {

class Shuttle;

// The words that grade a stroke's timing.
enum class TimingWord { Soon, Good, Perfect, Late };

// The timing measure of an incoming shuttle: its y as a whole percentage of its landing
// marker's y, about 100 at the landing. None without a marker below the top of the screen.
std::optional<int> timingMeasure(double shuttleY, double markerY);

// The colour of the disc under the player for an incoming flight at a measure, or none
// where no disc shows.
std::optional<runtime::Color> discColour(std::string_view profile, int measure);

// The word a stroke earns when it met a shuttle of this profile at this measure; none for
// a profile that is not graded.
std::optional<TimingWord> gradeTiming(std::string_view profile, int measure);

}  // namespace rally
