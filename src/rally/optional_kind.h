#pragma once

#include <string_view>

#include "runtime/world.h"

namespace rally {

// Creates an object of a kind that a host may leave out (its flyer, its server markers):
// nothing for no kind, an empty name. A kind named is made the world's normal way, so one
// that nothing registered is heard by the world's watcher of unknown names.
void createIfNamed(runtime::World& world, std::string_view kind, double x, double y);

}  // namespace rally
