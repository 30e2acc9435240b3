#pragma once

#include "runtime/canvas.h"
#include "runtime/color.h"
#include "state/game_object.h"

namespace play {

constexpr double kScoreboardDepth = 500;
constexpr runtime::Color kScoreRed{255, 0, 0, 255};
constexpr runtime::Color kScoreGreen = runtime::kGreen;
constexpr runtime::Color kScoreInk{0, 0, 0, 255};
constexpr runtime::Color kBoardBack{0, 0, 0, 255};
constexpr runtime::Color kBoardEdge{64, 64, 64, 255};
constexpr runtime::Color kBoardDivider{128, 128, 128, 255};

// The match scoreboard: both sides' names, codes and flags and the score, with the server
// boxed.
class Scoreboard_M final : public state::GameObject {
  public:
    static constexpr const char* kKind = "Scoreboard_M";
    void create() override;
    void step() override;
    void draw(runtime::Canvas& canvas) const override;
};

// The drill scoreboard: the shuttles off target ("LOST") and on target ("WON"), with the
// last one's result boxed.
class Scoreboard_Practice final : public state::GameObject {
  public:
    static constexpr const char* kKind = "Scoreboard_Practice";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;
};

}  // namespace play
