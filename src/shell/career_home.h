#pragma once

#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "state/game_object.h"

namespace shell {

// The career home's controller: New Game, Continue and Return as a text menu tested and
// drawn afresh every frame.
class CAREER_GESTION_MENU : public state::GameObject {
  public:
    static constexpr const char* kKind = "CAREER_GESTION_MENU";

    void lateStepOverlay() override;
    void draw(runtime::Canvas& canvas) const override;
    void drawOverlay(runtime::Canvas& canvas) const override;
};

inline constexpr const char* kCareerHomeScreen = "I_ACCUEIL";

void registerCareerHome(runtime::Catalog& catalog);

}  // namespace shell
