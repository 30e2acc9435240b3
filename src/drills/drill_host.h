#pragma once

#include <string_view>

#include "drills/drill_landing.h"
#include "drills/practice_targets.h"
#include "state/rally_host.h"

namespace drills {

// How a drill hosts its rally: the drill's own strokes, its serve side, its feeder, and every
// landing one counted shuttle on or off its practice target.
class DrillHost final : public state::RallyHost {
  public:
    constexpr DrillHost(state::Strokes strokes, state::ServeCourt serve,
                        std::string_view feeder = {})
        : strokes_(strokes), serve_(serve), feeder_(feeder) {}

    state::Strokes strokes() const override { return strokes_; }
    state::ServeCourt serveCourt() const override { return serve_; }
    state::Landing landing() const override { return state::Landing::DrillShuttle; }
    std::string_view feeder() const override { return feeder_; }
    void countMarker(runtime::World& world, const runtime::Object& marker) const override {
        countMarkerOnTargets(world, marker);
    }
    void countShuttle(runtime::World& world, bool returned) const override {
        countLanding(world, returned);
    }

  private:
    state::Strokes strokes_;
    state::ServeCourt serve_;
    std::string_view feeder_;
};

}  // namespace drills
