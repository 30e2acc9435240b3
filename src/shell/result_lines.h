#pragma once

#include <array>
#include <span>
#include <string_view>

#include "runtime/canvas.h"
#include "state/values/challenge_tables.h"
#include "state/values/drill_rewards.h"

namespace shell {

// Words at a place on a result screen: x as the alignment takes it, y the text's top.
struct ResultLine {
    std::string_view words;
    double x;
    double y;
    runtime::Align align;
};

// The lines in their order, each in the style with its own alignment.
void drawResultLines(runtime::Canvas& canvas, std::span<const ResultLine> lines,
                     runtime::TextStyle style);

// One line of a first-win reward as drawn: the amount as a whole number directly in front
// of its words, which begin with a blank.
struct RewardLine {
    int amount;
    std::string_view words;
};

// A single match's or an Open's reward: the four strokes, speed, stamina and experience.
std::array<RewardLine, 7> rewardLines(const state::Bonus_Entry& reward);
// A drill's: its own skill with the drill's words, then speed, stamina and experience.
std::array<RewardLine, 4> rewardLines(const state::Drill_Bonus& reward,
                                      std::string_view skillWords);

// The lines one under another, 40 apart, left-aligned at the top one's top left; the rest
// of the style is kept.
void drawRewardLines(runtime::Canvas& canvas, runtime::Vec2 topLeft,
                     std::span<const RewardLine> lines, runtime::TextStyle style);

// Where a single match's or an Open's first win puts its words: the two lines of praise
// centred on middleX from top down, the reward's lines under them from rewardX, and the
// press line left-aligned at pressAt.
struct FirstWinPanel {
    double middleX;
    double top;
    double rewardX;
    runtime::Vec2 pressAt;
};

void drawFirstWin(runtime::Canvas& canvas, const FirstWinPanel& panel,
                  const state::Bonus_Entry& reward, runtime::TextStyle style);

}  // namespace shell
