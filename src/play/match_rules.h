#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "rally/rally.h"
#include "runtime/geometry.h"
#include "runtime/world.h"
#include "state/values/match_state.h"

namespace play {

// Where both players wait for a serve. The server stands in its right court on an even
// score and in its left on an odd one; the opponent faces down the screen, so its right
// court is on the screen's left.
struct ServePlaces {
    runtime::Vec2 adv;
    runtime::Vec2 jo;
};
// By server (the opponent, the user), then by the parity of the server's score.
constexpr std::array<std::array<ServePlaces, 2>, 2> kServePlaces{{
    {{{{462, 370}, {561, 864}}, {{552, 370}, {401, 864}}}},
    {{{{401, 288}, {561, 864}}, {{561, 288}, {401, 864}}}},
}};

constexpr const ServePlaces& servePlaces(state::ServiceOver server, int serverScore) {
    const bool odd = serverScore % 2 != 0;
    return kServePlaces[server == state::ServiceOver::UserServes ? 1 : 0][odd ? 1 : 0];
}

// Where a match opens.
constexpr runtime::Vec2 kAdvAt{462, 370};
constexpr runtime::Vec2 kJoAt{561, 864};
constexpr runtime::Vec2 kScoreboardAt{115, 597};
constexpr runtime::Vec2 kLoveAllAt{497, 612};
constexpr runtime::Vec2 kPlayAt{410, 612};
constexpr runtime::Vec2 kEndFlyerAt{497, 582};
constexpr runtime::Vec2 kSingleResultAt{497, 272};
constexpr runtime::Vec2 kTournamentResultAt{497, 712};
// The opponent's first target, in the middle of the user's court.
constexpr int kFirstCoup = 425;
constexpr int kIntroFrames = 4 * runtime::kFramesPerSecond;
constexpr int kSingleResultDelay = 30;

// The venue floors 0 to 6; the floors 2, 3 and 5 take the pink flyers.
constexpr int kFloors = 7;
constexpr std::array<bool, kFloors> kPinkFloor{false, false, true, true, false, true, false};

constexpr bool validFloor(int floor) {
    return floor >= 0 && floor < kFloors;
}

// A flyer in its two colours.
struct FlyerColours {
    std::string_view normal;
    std::string_view pink;
};
constexpr FlyerColours kLoveAllFlyer{"Message_Gameone", "Message_Gameone_Pink"};
constexpr FlyerColours kPlayFlyer{"Message_Play", "Message_Play_Pink"};
constexpr FlyerColours kServiceOverFlyer{"Message_Serviceover", "Message_Serviceover_Pink"};
constexpr FlyerColours kLoseFlyer{"Message_Lose", "Message_Lose_Pink"};
constexpr FlyerColours kWinFlyer{"Message_Victory0", "Message_Victory0_Pink"};

// The flyer for a venue floor; none for a floor that does not exist.
constexpr std::optional<std::string_view> flyerFor(const FlyerColours& flyer, int floor) {
    if (!validFloor(floor)) return std::nullopt;
    return kPinkFloor[static_cast<std::size_t>(floor)] ? flyer.pink : flyer.normal;
}

}  // namespace play
