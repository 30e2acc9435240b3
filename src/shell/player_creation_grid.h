#pragma once

#include "runtime/canvas.h"
#include "state/game_object.h"

namespace shell {

// The on-screen name grid: draws itself on the overlay, reads the arrow keys and S, and
// settles the cursor that its touch arrows step.
class Name_Input : public state::GameObject {
  public:
    static constexpr const char* kKind = "Name_Input";

    void create() override;
    void drawOverlay(runtime::Canvas& canvas) override;
};

}  // namespace shell
