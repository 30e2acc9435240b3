#pragma once

#include "drills/feeder_tables.h"
#include "runtime/canvas.h"
#include "state/game_object.h"

namespace drills {

// A drill's feeder: stands where its shuttles start and, once per feed request (nb 1),
// sends one high shuttle to a landing point drawn from its table by level.
class Feeder final : public state::GameObject {
  public:
    explicit Feeder(const FeederTable& table) : table_(table) {}

    void create() override;
    void step() override;
    void draw(runtime::Canvas&) const override {}

    // The lottery number drawn this frame.
    int lottery() const { return lottery_; }

  private:
    const FeederTable& table_;
    int lottery_ = 0;
};

}  // namespace drills
