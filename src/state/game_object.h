#pragma once

#include "runtime/object.h"
#include "runtime/world.h"
#include "state/game_values.h"

namespace state {

// A game object that reaches the game-wide values.
class GameObject : public runtime::Object {
  protected:
    GameValues& values() { return world().values<GameValues>(); }
    // What const handlers (drawing above all) see: the values to read.
    const GameValues& values() const { return world().values<GameValues>(); }
};

}  // namespace state
