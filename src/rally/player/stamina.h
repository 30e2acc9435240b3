#pragma once

#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "runtime/color.h"
#include "state/game_object.h"

namespace rally {

// The effort counter converts to one stamina point when it passes its threshold.
constexpr double kUserFatigueThreshold = 90;      // c_fatigue
constexpr double kOpponentFatigueThreshold = 70;  // c_fatigue_ADV
// Below this ratio a player no longer pays effort (the players test it).
constexpr double kEffortFloorRatio = 5;
// A smash needs at least this ratio (the players test it).
constexpr double kSmashRatio = 55;

// The share of a penalty's ceiling that applies at a stamina ratio (percent).
double penaltyShare(double ratio);
// The ceiling of a skill's penalty: three quarters of the skill, never below 0.
double penaltyCeiling(double skill);
// The penalty at a ratio, never more than the skill it weakens, so a skill less its
// penalty never goes below 0.
double penaltyFor(double ceiling, double ratio, double skill);
// A skill less its penalty, never below 0: what the players' formulas should use.
double weakened(double skill, double penalty);
// Stamina left as a percentage of the full pool; 0 for an empty or broken pool.
double staminaRatio(double stamina, double full);
// The gauge colour at a ratio.
runtime::Color staminaColour(double ratio);

// Where a stamina gauge lies relative to its player: 60 by 7 pixels.
struct GaugePlace {
    double left;
    double top;
    double right;
    double bottom;
};
constexpr GaugePlace kUserGauge{-20, 90, 40, 97};
constexpr GaugePlace kOpponentGauge{-20, -107, 40, -100};

// The user's stamina keeper (JO_Fatigue): resets the pool at creation, sets the penalties
// each frame from the ratio of the last drawing, and in its drawing shows the gauge under
// the user's player and turns effort into lost stamina.
class JO_Stamina final : public state::GameObject {
  public:
    static constexpr const char* kKind = "JO_Stamina";
    void create() override;
    void step() override;
    void draw(runtime::Canvas& canvas) override;
};

// The opponent's twin (ADV_Fatigue), with four skills and a lower threshold; its gauge sits
// above the opponent.
class Stamina_ADV final : public state::GameObject {
  public:
    static constexpr const char* kKind = "Stamina_ADV";
    void create() override;
    void step() override;
    void draw(runtime::Canvas& canvas) override;
};

void registerStamina(runtime::Catalog& catalog);

}  // namespace rally
