#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "drills/drill_host.h"
#include "drills/practice_targets.h"
#include "play/match_host.h"
#include "rally/shuttle/landing.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/line_judge.h"
#include "rally/shuttle/shuttle.h"
#include "state/game_object.h"
#include "support/rally_world.h"

namespace landing_testing {

// Test pictures: the marker is a 20 x 20 square and every target a 100 x 60 one, both
// centred on their place.
constexpr double kTargetHalfWidth = 50;
constexpr double kTargetHalfHeight = 30;

class TargetDouble : public state::GameObject {
  public:
    void create() override { picture = "Target_Test"; }
};

// A court hosting the landing: the real shuttles, marker and line judge under a drill's
// rules (or a match's, once `match()` is called), with stand-ins for the targets, the start
// spot and the flyers.
class LandingWorld : public testing_support::RallyWorld {
  public:
    // `later` registers the kinds that come with later parts (start spot, flyers).
    explicit LandingWorld(bool later = true) : RallyWorld("COURT") {
        rally::registerShuttles(catalog);
        rally::registerLineJudges(catalog);
        for (const drills::TargetFamily* family : drills::kTargetFamilies) {
            for (std::string_view kind : family->targets) {
                catalog.addKind(std::string(kind), [] { return std::make_unique<TargetDouble>(); });
            }
        }
        if (later) {
            testing_support::addStands(catalog,
                                       {"SL", "Message_Serviceover", "Message_Serviceover_Pink"});
        }
        catalog.addScreen({"COURT", {}, nullptr});
        ownPictures.addPicture("CO", {20, 20, {10, 10}, 1, {}}, nullptr);
        ownPictures.addPicture("Target_Test", {100, 60, {50, 30}, 1, {}}, nullptr);
        enter();
        host(drillRules);
    }

    // The court hosts a match from now on, not a drill.
    void match() { host(matchRules); }
    // A shuttle in play with the marker under it, as it lies once it has come down.
    rally::Shuttle& landed(std::string_view kind, const std::string& profile = "CLEAR") {
        const rally::CO& co = marker();
        return shuttle(kind, profile, co.x, co.y);
    }
    runtime::Object& target(std::string_view kind, double x = 400, double y = 300) {
        return world->create(kind, x, y);
    }

    drills::DrillHost drillRules{state::kAllStrokes, state::ServeCourt::ByDrillSide};
    play::MatchHost matchRules{values};
};

}  // namespace landing_testing
