#pragma once

#include <memory>
#include <string>
#include <vector>

#include "art/book.h"
#include "rally/aim_cross.h"
#include "rally/jo.h"
#include "rally/landing_marker.h"
#include "rally/reach.h"
#include "rally/shuttle.h"
#include "runtime/assets.h"
#include "runtime/catalog.h"
#include "runtime/input.h"
#include "runtime/null_canvas.h"
#include "runtime/rng.h"
#include "runtime/sound.h"
#include "runtime/world.h"
#include "state/game_values.h"

namespace jo_testing {

// An incoming shuttle that stays where the test puts it, in the class the test gives it.
class StillVO : public rally::Shuttle {
  public:
    StillVO() : Shuttle(false) {}
    void step() override {}
};

// A small court of its own for the user's player: the screen controllers named by the
// test (as bare stand-ins), the player, its aim cross, the reach test and a shadow. The
// game-wide input record is set by the test, as the record object would set it.
class Court {
  public:
    explicit Court(std::vector<std::string> controllers = {}, runtime::Vec2 at = {400, 900},
                   bool stillShuttles = false)
        : assets(sharedAssets()) {
        rally::registerPlayer(catalog);
        rally::registerShuttles(catalog);
        rally::registerReach(catalog);
        if (stillShuttles) {
            catalog.addKind(rally::VO::kKind, [] { return std::make_unique<StillVO>(); });
        }
        for (const std::string& c : controllers) {
            catalog.addKind(c, [] { return std::make_unique<runtime::Object>(); });
        }
        runtime::Screen screen{"JO_COURT", {}, nullptr};
        for (const std::string& c : controllers) screen.objects.push_back({c, 0, 0});
        screen.objects.push_back({rally::JO::kKind, at.x, at.y});
        screen.objects.push_back({rally::CF::kKind, 416, 192});
        screen.objects.push_back({rally::Hitbox_Circle::kKind, 0, 0});
        screen.objects.push_back({"OmbreJO", 0, 0});
        catalog.addScreen(screen);
        runtime::Services services;
        services.sound = &sound;
        services.rng = &rng;
        services.input = &input;
        services.assets = &assets;
        world = std::make_unique<runtime::World>(catalog, services, &values);
        world->enter("JO_COURT");
    }

    rally::JO& jo() const { return *world->find<rally::JO>(); }
    rally::CF& cross() const { return *world->find<rally::CF>(); }
    state::InputRecord& in() { return values.input; }

    // One frame. Released flags last one frame, as the record's do.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            input.beginFrame();
            world->frame(canvas);
            in().W_Size_R = in().X_Size_R = in().C_Size_R = false;
        }
    }
    // A stroke key held from now, and let go of.
    void hold(bool state::InputRecord::*key) { in().*key = true; }
    void release(bool state::InputRecord::*key, bool state::InputRecord::*released) {
        in().*key = false;
        in().*released = true;
    }
    void joystick(bool up, bool down, bool left, bool right) {
        in().up = up;
        in().down = down;
        in().left = left;
        in().right = right;
    }

    // An incoming shuttle flying `profile` from `from` to a marker at `to`, as a feeder sends
    // one: marker moved and profile set in the same update as the creation.
    rally::Shuttle& feed(const char* profile, runtime::Vec2 from, runtime::Vec2 to) {
        rally::moveLandingMarker(*world, to.x, to.y);
        auto& shuttle =
            static_cast<rally::Shuttle&>(world->create(rally::VO::kKind, from.x, from.y));
        shuttle.state = profile;
        return shuttle;
    }
    rally::Shuttle* incoming() const {
        return static_cast<rally::Shuttle*>(world->find(rally::VO::kKind));
    }
    rally::Shuttle* returned() const {
        return static_cast<rally::Shuttle*>(world->find(rally::VOR::kKind));
    }

    // The picture book, made once: many tests build many courts.
    static const runtime::Assets& sharedAssets() {
        static const runtime::Assets book = [] {
            runtime::Assets a;
            art::registerAll(a);
            return a;
        }();
        return book;
    }

    runtime::Catalog catalog;
    const runtime::Assets& assets;
    runtime::Rng rng{7};
    runtime::Input input;
    runtime::RecordingSound sound;
    runtime::NullCanvas canvas;
    state::GameValues values;
    std::unique_ptr<runtime::World> world;
};

}  // namespace jo_testing
