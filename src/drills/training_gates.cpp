/*
 * Describes the mark beside a training level's button: a check when the level is open, otherwise a
 * padlock picture with the XP it needs. It only fills in a GateMark and draws nothing.
 */
#include "drills/training_gates.h"

#include <cstddef>

namespace drills {

namespace {
constexpr runtime::Vec2 kMarkOffset{54, -50};
// Four-digit thresholds start further left, so that every text sits under its button.
constexpr double kTextDown = 50;
constexpr double kShortTextLeft = 65;
constexpr double kLongTextLeft = 75;
}  // namespace

GateMark gateMark(const Drill& drill, int level, int xpGeneral, runtime::Vec2 button) {
    GateMark mark;
    // A button at 300, 400 gets its mark at 354, 350.
    mark.markAt = {button.x + kMarkOffset.x, button.y + kMarkOffset.y};
    if (levelOpen(drill, level, xpGeneral)) {
        mark.picture = "Check";
        return mark;
    }
    mark.picture = "Cadenas";
    // A level outside the table has no threshold to read, so a closed one shows 0.
    const int needs =
        level >= 0 && level < kDrillLevels ? drill.unlockXP[static_cast<std::size_t>(level)] : 0;
    mark.text = "Needs " + std::to_string(needs) + " XP";
    // For a button at x 300, a need of 999 puts the text at x 235 and a need of 1000 at x 225.
    const double left = needs >= 1000 ? kLongTextLeft : kShortTextLeft;
    mark.textAt = {button.x - left, button.y + kTextDown};
    return mark;
}

}  // namespace drills
