#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rally/feedback/aim_cross.h"
#include "rally/player/jo.h"
#include "rally/player/reach.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"
#include "runtime/catalog.h"
#include "runtime/geometry.h"
#include "state/game_values.h"
#include "support/host_stand_in.h"
#include "support/rally_world.h"

namespace jo_testing {

// A small court of its own for the user's player: the screen controllers named by the
// test (as stand-ins that offer their host rules), the player, its aim cross, the reach test and a
// shadow. The game-wide input record is set by the test, as the record object would set it; with
// `stillShuttles` an incoming shuttle stays where the test puts it, in the class the test
// gives it.
class Court : public testing_support::RallyWorld {
  public:
    explicit Court(std::vector<std::string> controllers = {}, runtime::Vec2 at = {400, 900},
                   bool stillShuttles = false)
        : RallyWorld("JO_COURT", &testing_support::pictureBook(), 7) {
        rally::registerPlayer(catalog);
        rally::registerShuttles(catalog);
        rally::registerReach(catalog);
        if (stillShuttles) {
            catalog.addKind(rally::VO::kKind,
                            [] { return std::make_unique<testing_support::StillShuttle>(false); });
        }
        for (const std::string& c : controllers) {
            catalog.addKind(c, [c] { return std::make_unique<testing_support::HostStandIn>(c); });
        }
        runtime::Screen screen{"JO_COURT", {}, nullptr};
        for (const std::string& c : controllers) screen.objects.push_back({c, 0, 0});
        screen.objects.push_back({rally::JO::kKind, at.x, at.y});
        screen.objects.push_back({rally::CF::kKind, 416, 192});
        screen.objects.push_back({rally::Hitbox_Circle::kKind, 0, 0});
        screen.objects.push_back({"OmbreJO", 0, 0});
        catalog.addScreen(screen);
        enter();
    }

    rally::JO& jo() const { return *world->find<rally::JO>(); }
    rally::CF& cross() const { return *world->find<rally::CF>(); }

    // An incoming shuttle flying `profile` from `from` to a marker at `to`, as a feeder sends
    // one.
    rally::Shuttle& feed(const char* profile, runtime::Vec2 from, runtime::Vec2 to) {
        return launch(rally::VO::kKind, profile, from, to);
    }
    rally::Shuttle* incoming() const {
        return static_cast<rally::Shuttle*>(world->find(rally::VO::kKind));
    }
    rally::Shuttle* returned() const {
        return static_cast<rally::Shuttle*>(world->find(rally::VOR::kKind));
    }
};

}  // namespace jo_testing
