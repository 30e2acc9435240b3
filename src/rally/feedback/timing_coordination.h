#pragma once

#include <string>

#include "runtime/canvas.h"
#include "runtime/geometry.h"
#include "state/game_object.h"

namespace rally {

// The disc under the player while the incoming shuttle is within reach, coloured by how
// near it is to its landing, and the grader that words the timing of the user's strokes.
//
// A release within reach measures the shuttle. The word comes in the frame in which the
// user's stroke strikes that very shuttle, graded by that shuttle's own flight; a measure
// whose shuttle is gone any other way (a miss, a landing) is dropped, so it can never be
// put against the next shuttle.
class CoordinationJOVO final : public state::GameObject {
  public:
    static constexpr const char* kKind = "CoordinationJOVO";

    void create() override;
    void draw(runtime::Canvas& canvas) override;

  private:
    void drawDisc(runtime::Canvas& canvas, const std::string& profile, int measure) const;
    void grade();
    bool measuredWasStruck() const;
    void dropMeasure();

    // The shuttle the waiting measure was taken on, and where it was last seen.
    int measuredId_ = 0;
    std::string measuredProfile_;
    runtime::Vec2 measuredAt_;
    // The returned shuttle already seen, so that only a new one counts as a stroke.
    int seenReturnId_ = 0;
};

}  // namespace rally
