#pragma once

#include <string_view>

#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "state/game_object.h"

namespace shell {

// The start screen's controller: a text menu drawn and tested afresh every frame.
class START_GESTION_MENU : public state::GameObject {
  public:
    static constexpr const char* kKind = "START_GESTION_MENU";

    void create() override;
    void draw(runtime::Canvas& canvas) override;
    void drawOverlay(runtime::Canvas& canvas) override;
};

void registerStartScreen(runtime::Catalog& catalog);

}  // namespace shell
