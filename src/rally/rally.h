#pragma once

// What the screens that host a rally (matches, drills, the controls help) may use of it:
// the builders of their screens, the players and reach tests their controllers make and
// place, the shuttles and landing marker a feeder sends, the court lines and open zones a
// line call judges by (the serve drill calls its serves with its own zones), the meeting
// markers a drill stands up, and the game's end. Everything else under rally/ is the rally's own.

#include "rally/feedback/timing_markers.h"
#include "rally/game_end.h"
#include "rally/opponent/adv.h"
#include "rally/player/jo.h"
#include "rally/player/reach.h"
#include "rally/rally_screens.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/line_judge.h"
#include "rally/shuttle/shuttle.h"
#include "runtime/catalog.h"

namespace rally {

// Every kind of the rally.
void registerRally(runtime::Catalog& catalog);

}  // namespace rally
