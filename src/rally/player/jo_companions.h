#pragma once

#include "runtime/canvas.h"
#include "state/game_object.h"

namespace rally {

// The player's shadow on the floor, a little to the right and below it.
class OmbreJO final : public state::GameObject {
  public:
    static constexpr const char* kKind = "OmbreJO";
    void create() override;
    void draw(runtime::Canvas& canvas) override;
};

// The smash's impact: plays its picture to its last frame, rests there 5 frames, and goes.
class Vibrations final : public state::GameObject {
  public:
    static constexpr const char* kKind = "Vibrations";
    void create() override;
    void step() override;
    void onTimer(int index) override;

  private:
    bool ending_ = false;
};

}  // namespace rally
