/*
 * Fills the cards that present an Open, either open with its venue, badge and reward or locked
 * with the experience it needs. The table's host codes and floors are checked while compiling, so
 * the lookups here need no checks for them. The index itself is not checked and must be 0 to 15.
 */
#include "tournament/open_cards.h"

#include <string>

#include "shell/countries.h"
#include "tournament/open_table.h"

namespace tournament {

namespace {

constexpr bool everyHostHasAFlag() {
    for (const Open& o : kOpenTable) {
        if (shell::flagOf(o.hostCode) == shell::kDefaultFlag) return false;
    }
    return true;
}
static_assert(everyHostHasAFlag(), "a host code is not in the Country_Table");

constexpr bool floorsHaveVenues() {
    for (const Open& o : kOpenTable) {
        if (o.floor < 0 || o.floor >= static_cast<int>(kVenueOfFloor.size())) return false;
    }
    return true;
}
static_assert(floorsHaveVenues(), "an Open plays on a floor without a venue picture");

}  // namespace

std::string_view venueOf(int i) {
    return kVenueOfFloor[static_cast<std::size_t>(open(i).floor)];
}

// The last group whose first Open is not above i wins, so kBadges must stay in ascending order.
// Open 7 passes 0 and 5 but not 12 and gets Badge_Silver.
std::string_view badgeOf(int i) {
    std::string_view picture = kBadges.front().picture;
    for (const BadgeGroup& b : kBadges) {
        if (i >= b.firstOpen) picture = b.picture;
    }
    return picture;
}

state::Open_Card openCard(int i) {
    const Open& o = open(i);
    state::Open_Card c;
    c.venue = venueOf(i);
    c.badge = badgeOf(i);
    c.name = o.cardName;
    c.flag = shell::flagOf(o.hostCode);
    c.entry = "32 players";
    c.reward = std::to_string(o.firstWinXP) + " EXP";
    return c;
}

state::Open_Card lockedCard(int i) {
    const Open& o = open(i);
    state::Open_Card c;
    c.venue = shell::kLockedFlagPicture;
    c.badge = shell::kLockedFlagPicture;
    c.name = o.cardName;
    c.flag = shell::kLockedFlag;
    c.entry = "Not Available";
    c.reward = "NEEDS " + std::to_string(o.unlockXP) + " EXP";
    return c;
}

}  // namespace tournament
