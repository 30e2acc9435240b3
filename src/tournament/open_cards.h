#pragma once

#include <array>
#include <string_view>

#include "state/values/tournament.h"

namespace tournament {

// The venue pictures, one for each floor 0 to 6: the floors share four halls.
inline constexpr std::array<std::string_view, 7> kVenueOfFloor{
    "Venue_Arena",    "Venue_Hall", "Venue_Hall",  "Venue_Hall",
    "Venue_Pavilion", "Venue_Dome", "Venue_Arena",
};

// The badges group the Opens otherwise than the tiers do: 0 to 4, 5 to 11, 12 to 15.
struct BadgeGroup {
    int firstOpen;
    std::string_view picture;
};
inline constexpr std::array<BadgeGroup, 3> kBadges{{
    {.firstOpen = 0, .picture = "Badge_Bronze"},
    {.firstOpen = 5, .picture = "Badge_Silver"},
    {.firstOpen = 12, .picture = "Badge_Gold"},
}};

std::string_view venueOf(int open);
std::string_view badgeOf(int open);

// The card of Open i as a selection screen shows it, open or locked.
state::Open_Card openCard(int open);
state::Open_Card lockedCard(int open);

}  // namespace tournament
