#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/pictures_shuttle.h"
#include "rally/landing_marker.h"
#include "rally/shuttle.h"
#include "runtime/null_canvas.h"
#include "runtime/world.h"
#include "state/game_values.h"

namespace rally_test {

// A bare court: only the shuttles, their marker and the game-wide values.
class ShuttleWorld : public ::testing::Test {
  protected:
    ShuttleWorld() {
        rally::registerShuttles(catalog);
        art::addShuttlePictures(assets);
        catalog.addScreen({"COURT", {}, nullptr});
        runtime::Services s;
        s.sound = &sound;
        s.rng = &rng;
        s.input = &input;
        s.assets = &assets;
        world = std::make_unique<runtime::World>(catalog, s, &values);
        world->enter("COURT");
    }

    // Puts the marker down and launches a shuttle as a striker does, in one update.
    rally::Shuttle& launch(const std::string& kind, const std::string& profile, runtime::Vec2 from,
                           runtime::Vec2 to) {
        rally::moveLandingMarker(*world, to.x, to.y);
        auto& shuttle = static_cast<rally::Shuttle&>(world->create(kind, from.x, from.y));
        shuttle.state = profile;
        return shuttle;
    }
    rally::CO& marker() { return rally::landingMarker(*world); }

    void frame() {
        input.beginFrame();
        world->frame(canvas);
    }

    runtime::Catalog catalog;
    runtime::Assets assets;
    runtime::RecordingSound sound;
    runtime::Rng rng;
    runtime::Input input;
    runtime::NullCanvas canvas;
    state::GameValues values;
    std::unique_ptr<runtime::World> world;
};

}  // namespace rally_test
