#pragma once

#include <string_view>

#include "play/match_controller.h"
#include "runtime/catalog.h"
#include "runtime/geometry.h"

namespace play {

// The quit button of the single match, top left, clear of the court and of the restart
// corner.
constexpr runtime::Vec2 kMatchQuitAt{124, 52};

inline constexpr const char* kSingleMatchScreen = "MATCH_CHALLENGE";
inline constexpr const char* kTournamentMatchScreen = "MATCH";

// The venue, name tags, scoreboards, flyers and server markers of both match screens.
void registerMatch(runtime::Catalog& catalog);

// Each match screen with its controller, registered by the part that hands the match over,
// with the kinds of its results: the single match by the challenge, with its quit button,
// the tournament match by the tournament.
void registerSingleMatch(runtime::Catalog& catalog, const MatchResults& results,
                         std::string_view quitButton);
void registerTournamentMatch(runtime::Catalog& catalog, const MatchResults& results);

}  // namespace play
