#pragma once

#include <string_view>

#include "runtime/object.h"
#include "runtime/world.h"

namespace rally {

// Creates an object of a kind that another part of the game provides (flyers, the drill's
// start spot), or nothing while no part has registered it: an unknown kind would give an
// inert object that tests and dumps would mistake for the real one.
runtime::Object* createIfKnown(runtime::World& world, std::string_view kind, double x, double y);

}  // namespace rally
