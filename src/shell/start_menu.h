#pragma once

#include <string_view>

#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "state/game_object.h"

namespace shell {

// The start screen's controller: a text menu tested and drawn afresh every frame.
class START_GESTION_MENU : public state::GameObject {
  public:
    static constexpr const char* kKind = "START_GESTION_MENU";

    void create() override;
    void lateStepOverlay() override;
    void draw(runtime::Canvas& canvas) const override;
    void drawOverlay(runtime::Canvas& canvas) const override;
};

void registerStartScreen(runtime::Catalog& catalog);

}  // namespace shell
