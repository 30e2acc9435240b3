#pragma once

#include <string>
#include <string_view>

namespace challenge {

// The outfit previews of the setup screens: a player's standing picture of that outfit,
// painted larger for its frame. The opponent's preview is drawn turned half a turn.
inline std::string opponentPreview(int outfit) {
    return "ADV" + std::to_string(outfit) + "_Preview";
}
inline std::string presetPreview(int outfit) {
    return "JO" + std::to_string(outfit) + "_Preview";
}

// Stands in for a locked opponent's outfit.
inline constexpr std::string_view kLockedPreview = "Preview_Locked";

}  // namespace challenge
