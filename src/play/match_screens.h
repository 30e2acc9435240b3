#pragma once

#include "runtime/catalog.h"
#include "runtime/geometry.h"

namespace play {

// The quit button of the single match, top left, clear of the court and of the restart
// corner.
constexpr runtime::Vec2 kMatchQuitAt{124, 52};

// The match controllers with the screens MATCH_CHALLENGE and MATCH, the venue, name tags,
// scoreboards, flyers and server markers.
void registerMatch(runtime::Catalog& catalog);

}  // namespace play
