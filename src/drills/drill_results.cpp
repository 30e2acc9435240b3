/*
 * Shows the result of a finished drill and takes the user back to the training menu. An overlay
 * stands from the drill's start but draws nothing until the controller creates an end button, and
 * the kind of that button tells it what to show. In career the overlay fixes the rewards on
 * creation, draws the one for this drill and level after a win, and the win button then pays it
 * and saves.
 */
#include "drills/drill_results.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "drills/drill_rewards.h"
#include "drills/training_menus.h"
#include "shell/profile.h"
#include "shell/result_lines.h"
#include "state/game_values.h"

namespace drills {

namespace {

constexpr const char* kFont = "font8";
// Above the court and its players; the texts above their button.
constexpr double kButtonDepth = -900;
constexpr double kTextDepth = -950;

// Where the score line of a won drill is centred, by Drill_Kind.
constexpr std::array<double, kDrillKinds> kScoreLineX{417, 504, 504, 504};
// The top of the career win's " Press to Continue", by Drill_Kind and Drill_Level.
constexpr std::array<std::array<double, kDrillLevels>, kDrillKinds> kCareerPressY{{
    {385, 385, 385, 385},
    {385, 385, 385, 385},
    {385, 385, 385, 385},
    {345, 385, 385, 385},
}};
constexpr double kMiddleX = 504;
constexpr runtime::Vec2 kRewardAt{374, 185};
constexpr runtime::Vec2 kQuickPressAt{474, 345};
constexpr const char* kPress = " Press to Continue";

runtime::TextStyle textStyle(runtime::Align align) {
    runtime::TextStyle style;
    style.font = kFont;
    style.color = runtime::kGreen;
    style.align = align;
    return style;
}

void say(runtime::Canvas& canvas, double x, double y, const std::string& words,
         runtime::Align align) {
    canvas.text(x, y, words, textStyle(align));
}

// Reads i_In because the controller has already zeroed scoreIN when an end button stands. Fifteen
// hits in a career drill read "15 / 21".
std::string score(const state::GameValues& g) {
    return std::to_string(g.practice.i_In) + " / " + std::to_string(g.match.PointsMAX);
}

void drawWinScore(runtime::Canvas& canvas, const Drill& drill, const state::GameValues& g) {
    say(canvas, kScoreLineX[static_cast<std::size_t>(drill.kind)], 95, score(g) + "  Great !",
        runtime::Align::Center);
}

void drawCareerWin(runtime::Canvas& canvas, const Drill& drill, const state::GameValues& g) {
    drawWinScore(canvas, drill, g);
    say(canvas, kMiddleX, 145, "You win many XP points :", runtime::Align::Center);
    const int level = g.practice.NB_LEVEL;
    // Uses the same drill and level as the win button's payment, so the lines shown and the amount
    // paid must keep matching keys.
    const state::Drill_Bonus reward = fixedReward(g, drill.kind, level);
    shell::drawRewardLines(canvas, kRewardAt, shell::rewardLines(reward, drill.skillLine),
                           textStyle(runtime::Align::Left));
    // A level outside 0 to 3 falls back to the first column, so the lookup stays inside the table:
    // level 4 of the Serve drill gives 345.
    const bool knownLevel = level >= 0 && level < kDrillLevels;
    const double pressY = kCareerPressY[static_cast<std::size_t>(drill.kind)]
                                       [knownLevel ? static_cast<std::size_t>(level) : 0];
    say(canvas, kRewardAt.x, pressY, kPress, runtime::Align::Left);
}

void drawLost(runtime::Canvas& canvas, const state::GameValues& g) {
    say(canvas, kMiddleX, 200, score(g), runtime::Align::Center);
    say(canvas, kMiddleX, 300, "You lose, Try Again !", runtime::Align::Center);
}

void drawQuickPress(runtime::Canvas& canvas) {
    say(canvas, kQuickPressAt.x, kQuickPressAt.y, kPress, runtime::Align::Center);
}

void backToTraining(runtime::World& world, const state::GameValues& g) {
    if (g.shell.DEMO == state::PlayMode::Career) {
        world.goTo(kTrainingMenuScreen);
    } else {
        world.goTo(kTrainingMenuDemoScreen);
    }
}

}  // namespace

// The controller creates a single end button per drill, so at most one win button is expected and
// the first match is enough. Null covers both a drill still running and a lost one.
const Drill* wonDrill(const runtime::World& world) {
    for (const Drill* drill : kDrills) {
        if (world.exists(drill->winButton)) return drill;
    }
    return nullptr;
}

// Runs as the drill is set up, well before the draw code or the win button asks for a reward.
void GEST_BONUS::create() {
    depth = kTextDepth;
    fixDrillRewards(values());
}

void GEST_BONUS::draw(runtime::Canvas& canvas) const {
    if (const Drill* drill = wonDrill(world())) {
        drawCareerWin(canvas, *drill, values());
    } else if (world().exists(TRAIN_Lost::kKind)) {
        // Unlike quick play, a career loss draws no line asking for a press.
        drawLost(canvas, values());
    }
}

void GEST_BONUS_DEMO::create() {
    depth = kTextDepth;
}

void GEST_BONUS_DEMO::draw(runtime::Canvas& canvas) const {
    if (const Drill* drill = wonDrill(world())) {
        drawWinScore(canvas, *drill, values());
        drawQuickPress(canvas);
    } else if (world().exists(TRAIN_Lost::kKind)) {
        drawLost(canvas, values());
        drawQuickPress(canvas);
    }
}

void DrillEndButton::create() {
    // The base set-up comes first, so the depth set after it holds.
    PictureButton::create();
    depth = kButtonDepth;
}

void DrillEndButton::act() {
    if (done_) return;
    // Set before finish() runs, so a further press finds the button already spent. Each drill gets
    // a new button, which starts unspent.
    done_ = true;
    finish();
}

void DrillWinButton::finish() {
    auto& g = values();
    // Only a career drill fixed a reward; quick play's zeroed skills must never be saved.
    if (g.shell.DEMO == state::PlayMode::Career && world().exists(GEST_BONUS::kKind)) {
        // Paid before the save, so the saved profile already holds the reward.
        payDrillReward(g, drill_, g.practice.NB_LEVEL);
        // Before the screen changes: closing the game on the menu must lose nothing.
        shell::Save_Parameters(world());
    }
    backToTraining(world(), g);
}

void TRAIN_Lost::finish() {
    backToTraining(world(), values());
}

void registerDrillResults(runtime::Catalog& catalog) {
    catalog.addKind<GEST_BONUS>();
    catalog.addKind<GEST_BONUS_DEMO>();
    catalog.addKind<TRAIN_Lost>();
    // The win buttons share one class, so each is registered under its drill's own name, the one
    // the controller passes to create(). The captured pointer stays valid because the drills are
    // constants that last as long as the program.
    for (const Drill* drill : kDrills) {
        catalog.addKind(std::string(drill->winButton),
                        [drill] { return std::make_unique<DrillWinButton>(*drill); });
    }
}

}  // namespace drills
