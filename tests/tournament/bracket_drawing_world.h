#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets.h"
#include "runtime/catalog.h"
#include "runtime/input.h"
#include "runtime/rng.h"
#include "runtime/sound.h"
#include "runtime/world.h"
#include "state/game_values.h"
#include "support/shape_canvas.h"

namespace tournament_testing {

// Also keeps what the shape canvas drops of pictures and texts: their scale and style.
class BracketCanvas : public testing_support::ShapeCanvas {
  public:
    struct Drawn {
        std::string name;
        double frame;
        runtime::Vec2 at;
        double scale;
    };
    struct Written {
        std::string text;
        runtime::Vec2 at;
        runtime::TextStyle style;
    };
    std::vector<Drawn> pictures;
    std::vector<Written> written;

    void clear(runtime::Color c) override;
    void picture(const runtime::PictureDraw& p) override;
    void text(double x, double y, std::string_view text, const runtime::TextStyle& style) override;
};

// A full bracket: 32 entrants of distinct countries, the user in row 9.
void fillEntrants(state::GameValues& g);
// Decides every match up to row `lastRow` of TAB_RESULT, the lower entrant of each pair
// winning where `lowerWins` says so; rows after `lastRow` stay undecided.
void decideUpTo(state::GameValues& g, int lastRow, bool (*lowerWins)(int row) = nullptr);

// The whole game's kinds and pictures and a bare screen to create the bracket on.
class BracketWorld {
  public:
    BracketWorld();

    runtime::World& world() { return *world_; }
    runtime::Object& create(std::string_view kind) { return world_->create(kind, 0, 0); }
    // One frame, drawn on the canvas.
    void frame();

    runtime::Assets assets;
    runtime::Catalog catalog;
    state::GameValues values;
    BracketCanvas canvas;

  private:
    runtime::Rng rng_{1};
    runtime::Input input_;
    runtime::RecordingSound sound_;
    std::unique_ptr<runtime::World> world_;
};

}  // namespace tournament_testing
