/*
 * Builds small worlds for rally tests and drives them frame by frame. A RallyWorld hands its world
 * pointers to its own sound, random numbers, input and pictures, so these must outlive the world.
 * Tests set the input record between frames, and frame() lets the world read it before dropping
 * the released flags.
 */
#include "support/rally_world.h"

#include <utility>

#include "art/book.h"

namespace testing_support {

namespace {

constexpr const char* kHostKind = "Host_Stand_In";

}  // namespace

void addStands(runtime::Catalog& catalog, std::initializer_list<std::string_view> kinds) {
    for (std::string_view kind : kinds) {
        catalog.addKind(std::string(kind), [] { return std::make_unique<Stand>(); });
    }
}

const runtime::Assets& pictureBook() {
    // The static local is painted on the first call and shared by every later one.
    static const runtime::Assets book = [] {
        runtime::Assets a;
        art::registerAll(a);
        return a;
    }();
    return book;
}

rally::Shuttle& createShuttle(runtime::World& world, std::string_view kind,
                              std::string_view profile, double x, double y) {
    // The cast is unchecked: `kind` must be registered with a class derived from rally::Shuttle.
    auto& shuttle = static_cast<rally::Shuttle&>(world.create(kind, x, y));
    shuttle.state = std::string(profile);
    return shuttle;
}

rally::Shuttle& launch(runtime::World& world, std::string_view kind, std::string_view profile,
                       runtime::Vec2 from, runtime::Vec2 to) {
    rally::moveLandingMarker(world, to.x, to.y);
    return createShuttle(world, kind, profile, from.x, from.y);
}

RallyWorld::RallyWorld(std::string home, const runtime::Assets* pictures, std::uint64_t seed)
    : assets(pictures != nullptr ? *pictures : ownPictures), rng(seed), home_(std::move(home)) {
    runtime::Services s;
    s.sound = &sound;
    s.rng = &rng;
    s.input = &input;
    s.assets = &assets;
    world = std::make_unique<runtime::World>(catalog, s, &values);
}

runtime::Object& RallyWorld::host(const state::RallyHost& rules) {
    // The kind is registered on the first call only, so a test may stand several hosts.
    if (!catalog.hasKind(kHostKind)) {
        catalog.addKind(kHostKind, [] { return std::make_unique<Stand>(); });
    }
    runtime::Object& stand = world->create(kHostKind, 0, 0);
    state::offerRallyHost(stand, rules);
    return stand;
}

void RallyWorld::frame(int n) {
    for (int i = 0; i < n; ++i) {
        input.beginFrame();
        world->frame(canvas);
        // Cleared after the world has run: after a release(), frame(3) shows the flag to its first
        // frame only.
        in().W_Size_R = in().X_Size_R = in().C_Size_R = false;
    }
}

void RallyWorld::release(bool state::InputRecord::*key, bool state::InputRecord::*released) {
    in().*key = false;
    in().*released = true;
}

void RallyWorld::joystick(bool up, bool down, bool left, bool right) {
    in().up = up;
    in().down = down;
    in().left = left;
    in().right = right;
}

}  // namespace testing_support
