/*
 * Gives a rally the kind names of its match's flyer and server marker.
 */
#include "play/match_host.h"

#include "play/match_rules.h"
#include "play/server_markers.h"

namespace play {

std::string_view MatchHost::serviceOverFlyer() const {
    // A floor outside 0 to 6 gives an empty name.
    return flyerFor(kServiceOverFlyer, values_->match.Open_Floor).value_or(std::string_view{});
}

std::string_view MatchHost::serverMarker(state::Side side) const {
    return side == state::Side::User ? Message_Service_Bas::kKind : Message_Service_Haut::kKind;
}

}  // namespace play
