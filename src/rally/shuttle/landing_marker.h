#pragma once

#include "runtime/world.h"
#include "state/game_object.h"

namespace rally {

// The landing marker: where the shuttle in flight will come down. It never moves by
// itself; strokes, serves and feeds put it on their landing point.
class CO final : public state::GameObject {
  public:
    static constexpr const char* kKind = "CO";

    void create() override;
    void step() override;

    void moveTo(double toX, double toY) {
        x = toX;
        y = toY;
    }
};

// Where a marker waits, out of sight, until the first shot, feed or serve moves it.
constexpr runtime::Vec2 kMarkerAtRest{420, -200};

// The screen's marker, created at rest when there is none yet.
CO& landingMarker(runtime::World& world);
// Puts the screen's marker on (x, y), creating it when the screen has none.
CO& moveLandingMarker(runtime::World& world, double x, double y);

}  // namespace rally
