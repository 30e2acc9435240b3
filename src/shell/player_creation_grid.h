#pragma once

#include "runtime/canvas.h"
#include "shell/player_creation_rules.h"
#include "state/game_object.h"

namespace shell {

// The on-screen name grid: reads the arrow keys and S and settles the cursor that its touch
// arrows step, in its late step; draws itself on the overlay.
class Name_Input : public state::GameObject {
  public:
    static constexpr const char* kKind = "Name_Input";

    void create() override;
    void lateStepOverlay() override;
    void drawOverlay(runtime::Canvas& canvas) const override;

  private:
    // The cursor as the frame shows it: settled, before this frame's keys move it.
    Cursor shown_;
};

}  // namespace shell
