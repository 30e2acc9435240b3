#pragma once

#include <string_view>

#include "state/game_values.h"
#include "state/rally_host.h"

namespace play {

// How a match hosts its rally: all three strokes, the serve from the court the user's
// score gives, every landing a point, the umpire's flyer and markers of the venue.
class MatchHost final : public state::RallyHost {
  public:
    explicit MatchHost(const state::GameValues& values) : values_(&values) {}

    state::Strokes strokes() const override { return state::kAllStrokes; }
    state::ServeCourt serveCourt() const override { return state::ServeCourt::ByUserScore; }
    state::Landing landing() const override { return state::Landing::Point; }
    std::string_view serviceOverFlyer() const override;
    std::string_view serverMarker(state::Side side) const override;

  private:
    const state::GameValues* values_;
};

}  // namespace play
