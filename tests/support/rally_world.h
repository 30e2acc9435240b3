#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"
#include "runtime/assets.h"
#include "runtime/catalog.h"
#include "runtime/geometry.h"
#include "runtime/input.h"
#include "runtime/rng.h"
#include "runtime/sound.h"
#include "runtime/world.h"
#include "state/game_object.h"
#include "state/game_values.h"
#include "state/rally_host.h"
#include "support/shape_canvas.h"

namespace testing_support {

// Stands for an object of another part of the game: it only has to exist.
class Stand : public state::GameObject {};

// A shuttle that stays where the test puts it, struck where it was created.
class StillShuttle : public rally::Shuttle {
  public:
    explicit StillShuttle(bool returned) : Shuttle(returned) {}
    void create() override { start = {x, y}; }
    void step() override {}
};

// Registers each kind as a stand-in.
void addStands(runtime::Catalog& catalog, std::initializer_list<std::string_view> kinds);

// The whole picture book, painted once: many tests build many courts.
const runtime::Assets& pictureBook();

// A shuttle of `kind` created at (x, y) flying `profile`; the marker stays where it is.
rally::Shuttle& createShuttle(runtime::World& world, std::string_view kind,
                              std::string_view profile, double x, double y);
// As a striker sends one: the marker moved to `to`, then the shuttle created at `from` with
// its profile, all in the same update.
rally::Shuttle& launch(runtime::World& world, std::string_view kind, std::string_view profile,
                       runtime::Vec2 from, runtime::Vec2 to);

// A small court of its own for the rally tests: the catalog the test fills, the game-wide
// values, the input and its record, a recording sound, a shape canvas and the world over
// them. Kinds and screens may be added after the world is made; `home` is the screen
// `enter()` goes to.
class RallyWorld {
  public:
    // `pictures`: a book shared with other worlds; without one the world reads `ownPictures`.
    explicit RallyWorld(std::string home = {}, const runtime::Assets* pictures = nullptr,
                        std::uint64_t seed = 1);
    RallyWorld(const RallyWorld&) = delete;
    RallyWorld& operator=(const RallyWorld&) = delete;

    void enter() { world->enter(home_); }
    void enter(std::string_view screen) { world->enter(screen); }
    // Frames in the game's order. The released flags of the input record last one frame,
    // as the record's do.
    void frame(int n = 1);
    int count(std::string_view kind) const { return world->count(kind); }

    // The input record, set by the test as the record object would set it.
    state::InputRecord& in() { return values.controls.input; }
    void hold(bool state::InputRecord::*key) { in().*key = true; }
    // A held stroke key let go: its released flag stands for the next frame.
    void release(bool state::InputRecord::*key, bool state::InputRecord::*released);
    void joystick(bool up, bool down, bool left, bool right);

    // Stands a host on the court that offers `rules` until the screen is left; the rules
    // must outlive it.
    runtime::Object& host(const state::RallyHost& rules);

    rally::CO& marker() { return rally::landingMarker(*world); }
    rally::CO& marker(double x, double y) { return rally::moveLandingMarker(*world, x, y); }
    rally::Shuttle& shuttle(std::string_view kind, std::string_view profile, double x, double y) {
        return createShuttle(*world, kind, profile, x, y);
    }
    rally::Shuttle& launch(std::string_view kind, std::string_view profile, runtime::Vec2 from,
                           runtime::Vec2 to) {
        return testing_support::launch(*world, kind, profile, from, to);
    }

    runtime::Catalog catalog;
    runtime::Assets ownPictures;
    const runtime::Assets& assets;  // what the world reads
    runtime::RecordingSound sound;
    runtime::Rng rng;
    runtime::Input input;
    ShapeCanvas canvas;
    state::GameValues values;
    std::unique_ptr<runtime::World> world;

  private:
    std::string home_;
};

}  // namespace testing_support
