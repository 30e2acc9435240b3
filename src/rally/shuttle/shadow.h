#pragma once

#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "state/game_object.h"

namespace rally {

class Shuttle;

// Where a shuttle's shadow lies: both corners of its square, in pixels right of and below
// the shuttle. The disc measures far - near.
struct ShadowOffsets {
    double far = 40;
    double near = 20;

    friend bool operator==(const ShadowOffsets&, const ShadowOffsets&) = default;
};

// The offsets a shuttle's flight gives its shadow now.
ShadowOffsets shadowOffsets(const Shuttle& shuttle);

// The shadow of the shuttle in flight: a black disc that drifts away and grows as the
// shuttle rises, and shrinks back onto it as it comes down. The incoming shuttle leads
// when both fly.
class Ombre final : public state::GameObject {
  public:
    static constexpr const char* kKind = "Ombre";

    void create() override;
    void step() override;
    void draw(runtime::Canvas& canvas) override;
};

void registerShadows(runtime::Catalog& catalog);

}  // namespace rally
