#pragma once

#include <SDL.h>

#include <array>
#include <optional>

#include "runtime/input.h"

namespace platform {

// Which finger holds which of the game's touch slots. A new finger takes the lowest free
// slot, so the first finger down is always slot 0.
class TouchSlots {
  public:
    // The slot now held by the finger; none when every slot is taken.
    std::optional<int> press(SDL_FingerID finger);
    std::optional<int> find(SDL_FingerID finger) const;
    // The slot the finger let go of.
    std::optional<int> release(SDL_FingerID finger);
    void clear() { held_ = {}; }

  private:
    std::array<std::optional<SDL_FingerID>, runtime::kTouchSlots> held_{};
};

}  // namespace platform
