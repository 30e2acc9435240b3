#pragma once

#include <array>
#include <optional>

#include "drills/practice_targets.h"
#include "rally/rally.h"
#include "runtime/canvas.h"
#include "state/game_object.h"
#include "state/game_values.h"

namespace drills {

// The serve drill's service zones by level and side (loterie_Serve): open rectangles, so a
// serve on a bound is out. Level 0 widens the side lines; levels 2 and 3 stop at the short
// service line and short of the back line; level 3 keeps only the middle of the half.
// A row a level, 0 to 3: side 0 (the player serves from x 561), then side 1 (from x 401).
constexpr std::array<std::array<rally::Zone, 2>, kDrillLevels> kServeZones{{
    {{{245, 511, 40, 597}, {511, 760, 40, 597}}},
    {{{309, 511, 40, 597}, {511, 705, 40, 597}}},
    {{{309, 511, 106, 433}, {511, 705, 106, 433}}},
    {{{355, 469, 106, 433}, {547, 661, 106, 433}}},
}};

// The zone the user's serve must come down in at this level and side; none for values no
// drill sets.
std::optional<rally::Zone> serveZone(int level, int side);

// The serve drill's line judge: faute from the landing marker while the user's serve flies,
// by the drill's stricter zones. Other flights leave the call as it stands.
class FAULT_Train_Serve final : public state::GameObject {
  public:
    static constexpr const char* kKind = "FAULT_Train_Serve";
    void create() override;
    void step() override;
    void draw(runtime::Canvas&) const override {}
};

}  // namespace drills
