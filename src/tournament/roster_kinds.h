#pragma once

#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "state/game_object.h"

namespace tournament {

// The roster loader: at its creation, HS from the chosen Open's roster with the user in row
// 15. It does nothing afterwards.
class TDBRANK final : public state::GameObject {
  public:
    static constexpr const char* kKind = "TDBRANK";
    void create() override;
    void draw(runtime::Canvas&) const override {}
};

// The draw: at its creation, TT from HS by ten swaps of rows. Create it after TDBRANK.
class TDBTOURNOI final : public state::GameObject {
  public:
    static constexpr const char* kKind = "TDBTOURNOI";
    void create() override;
    void draw(runtime::Canvas&) const override {}
};

void registerRosters(runtime::Catalog& catalog);

}  // namespace tournament
