#pragma once

#include <optional>

#include "runtime/geometry.h"
#include "runtime/object.h"
#include "runtime/world.h"

namespace game {

// What the scripted user reads off a drill screen, as a person sees it: that the screen is a
// drill, where its practice target lies and where the start spot stands.

// Whether the screen's rally counts drill shuttles rather than points.
bool onDrill(const runtime::World& world);

// The middle of the practice target in play; none while no target stands or off a drill.
std::optional<runtime::Vec2> practiceTarget(const runtime::World& world);

// Where `player` should stand for its picture to lie on the start spot's; none while no spot
// stands.
std::optional<runtime::Vec2> startSpotStep(const runtime::World& world,
                                           const runtime::Object& player);

}  // namespace game
