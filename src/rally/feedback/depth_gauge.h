#pragma once

#include "runtime/canvas.h"
#include "state/game_object.h"

namespace rally {

// How deep the aim reaches, beside the player while a stroke key is held: a drop aim,
// whose depth runs below zero, shows an empty gauge.
class Jauge_Affichage final : public state::GameObject {
  public:
    static constexpr const char* kKind = "Jauge_Affichage";
    void draw(runtime::Canvas&) override {}
    void drawOverlay(runtime::Canvas& canvas) override;

    // The gauge's fill, 0 to 100, for an aim depth.
    static double fillPercent(double profondeur);
};

}  // namespace rally
