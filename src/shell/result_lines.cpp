/*
 * Writes the words of result screens, either as lines placed one by one or as a reward list
 * stacked downwards from one corner. rewardLines turns a reward into pairs of amount and words,
 * drawRewardLines prints them, and drawFirstWin joins the two under its praise. The drawing
 * functions take the style by value, so their changes of alignment never reach the caller.
 */
#include "shell/result_lines.h"

#include <string>

namespace shell {

namespace {

constexpr double kLineStep = 40;

constexpr std::string_view kSpeedWords = " Speed XP";
constexpr std::string_view kStaminaWords = " Stamina XP";
constexpr std::string_view kXPWords = " EXP";

}  // namespace

void drawResultLines(runtime::Canvas& canvas, std::span<const ResultLine> lines,
                     runtime::TextStyle style) {
    for (const ResultLine& line : lines) {
        style.align = line.align;
        canvas.text(line.x, line.y, line.words, style);
    }
}

// The second blank in the Drop words makes the four stroke endings equally long.
std::array<RewardLine, 7> rewardLines(const state::Bonus_Entry& reward) {
    return {{
        {reward.Clear, " Clear XP"},
        {reward.Drop, " Drop  XP"},
        {reward.Drive, " Drive XP"},
        {reward.Serve, " Serve XP"},
        {reward.Speed, kSpeedWords},
        {reward.Stamina, kStaminaWords},
        {reward.XP, kXPWords},
    }};
}

std::array<RewardLine, 4> rewardLines(const state::Drill_Bonus& reward,
                                      std::string_view skillWords) {
    return {{
        {reward.Skill, skillWords},
        {reward.Speed, kSpeedWords},
        {reward.Stamina, kStaminaWords},
        {reward.XP, kXPWords},
    }};
}

void drawRewardLines(runtime::Canvas& canvas, runtime::Vec2 topLeft,
                     std::span<const RewardLine> lines, runtime::TextStyle style) {
    style.align = runtime::Align::Left;
    double y = topLeft.y;
    for (const RewardLine& line : lines) {
        // A string_view cannot be added to a string directly, so the words are copied into one
        // first: 5 and " Speed XP" give "5 Speed XP".
        canvas.text(topLeft.x, y, std::to_string(line.amount) + std::string(line.words), style);
        y += kLineStep;
    }
}

void drawFirstWin(runtime::Canvas& canvas, const FirstWinPanel& panel,
                  const state::Bonus_Entry& reward, runtime::TextStyle style) {
    style.align = runtime::Align::Center;
    canvas.text(panel.middleX, panel.top, "Great !!!", style);
    canvas.text(panel.middleX, panel.top + kLineStep, "You win many XP points:", style);
    // With top at 100 the praise stands at 100 and 140, and the seven reward lines run from 180 to
    // 420.
    drawRewardLines(canvas, {panel.rewardX, panel.top + 2 * kLineStep}, rewardLines(reward), style);
    // drawRewardLines changed only its own copy, so the style is still centred here.
    style.align = runtime::Align::Left;
    canvas.text(panel.pressAt.x, panel.pressAt.y, " Press to Continue ", style);
}

}  // namespace shell
