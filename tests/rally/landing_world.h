#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rally/landing.h"
#include "rally/landing_marker.h"
#include "rally/line_judge.h"
#include "rally/practice_targets.h"
#include "rally/shuttle.h"
#include "runtime/catalog.h"
#include "runtime/null_canvas.h"
#include "runtime/world.h"
#include "state/game_object.h"
#include "state/game_values.h"

namespace landing_testing {

// Test pictures: the marker is a 20 x 20 square and every target a 100 x 60 one, both
// centred on their place.
constexpr double kTargetHalfWidth = 50;
constexpr double kTargetHalfHeight = 30;

// Stands for an object of a later part of the game: it only has to exist.
class Stand : public state::GameObject {};

class TargetDouble : public state::GameObject {
  public:
    void create() override { picture = "Target_Test"; }
};

// A court hosting the landing: the real shuttles, marker and line judge, with stand-ins for
// the scoreboard, the targets, the start spot and the flyers.
class LandingWorld {
  public:
    // `later` registers the kinds that come with later parts (start spot, flyers).
    explicit LandingWorld(bool later = true) {
        rally::registerShuttles(catalog);
        rally::registerLineJudges(catalog);
        catalog.addKind("Scoreboard_M", [] { return std::make_unique<Stand>(); });
        for (const rally::TargetFamily* family : rally::kTargetFamilies) {
            for (std::string_view kind : family->targets) {
                catalog.addKind(std::string(kind), [] { return std::make_unique<TargetDouble>(); });
            }
        }
        if (later) {
            for (const char* kind : {"SL", "Message_Serviceover", "Message_Serviceover_Pink"}) {
                catalog.addKind(kind, [] { return std::make_unique<Stand>(); });
            }
        }
        catalog.addScreen({"COURT", {}, nullptr});
        assets.addPicture("CO", {20, 20, {10, 10}, 1, {}}, nullptr);
        assets.addPicture("Target_Test", {100, 60, {50, 30}, 1, {}}, nullptr);
        runtime::Services s;
        s.sound = &sound;
        s.rng = &rng;
        s.input = &input;
        s.assets = &assets;
        world = std::make_unique<runtime::World>(catalog, s, &values);
        world->enter("COURT");
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            input.beginFrame();
            world->frame(canvas);
        }
    }
    void match() { world->create("Scoreboard_M", 115, 597); }
    rally::CO& marker(double x, double y) { return rally::moveLandingMarker(*world, x, y); }
    // A shuttle in play with the marker under it, as it lies once it has come down.
    rally::Shuttle& landed(std::string_view kind, const std::string& profile = "CLEAR") {
        const rally::CO& co = rally::landingMarker(*world);
        auto& shuttle = static_cast<rally::Shuttle&>(world->create(kind, co.x, co.y));
        shuttle.state = profile;
        return shuttle;
    }
    runtime::Object& target(std::string_view kind, double x = 400, double y = 300) {
        return world->create(kind, x, y);
    }
    int count(std::string_view kind) const { return world->count(kind); }

    runtime::Catalog catalog;
    runtime::Assets assets;
    runtime::RecordingSound sound;
    runtime::Rng rng;
    runtime::Input input;
    runtime::NullCanvas canvas;
    state::GameValues values;
    std::unique_ptr<runtime::World> world;
};

}  // namespace landing_testing
