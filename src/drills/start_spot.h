#pragma once

#include "runtime/canvas.h"
#include "state/game_object.h"

namespace drills {

// The start spot: the user asks for the next shuttle by walking the player onto it. While
// it stands it draws every lottery the next target may need; the step raises the feed
// request, places the level's target (in the serve drill it also puts the player in its
// serve stance) and the spot leaves. A landing brings it back.
class SL final : public state::GameObject {
  public:
    static constexpr const char* kKind = "SL";
    void create() override;
    void step() override;
    void onCollide(runtime::Object& other) override;

  private:
    void steppedOn();
    bool taken_ = false;
};

}  // namespace drills
