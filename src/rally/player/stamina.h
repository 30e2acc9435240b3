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

// One side's stamina rule: its player, its gauge, its effort threshold and its values.
struct StaminaSide;

// A stamina keeper (JO_Fatigue, ADV_Fatigue): resets its side's pool at creation, sets the
// penalties each frame from the ratio of the last late step, and in its late step works
// the ratio out and turns effort into lost stamina; it draws the gauge by its player.
class StaminaKeeper : public state::GameObject {
  public:
    explicit StaminaKeeper(const StaminaSide& side) : side_(side) {}
    void create() override;
    void step() override;
    void lateStep() override;
    void draw(runtime::Canvas& canvas) const override;

  private:
    const StaminaSide& side_;
};

// The user's keeper; its gauge sits under the user's player.
class JO_Stamina final : public StaminaKeeper {
  public:
    static constexpr const char* kKind = "JO_Stamina";
    JO_Stamina();
};

// The opponent's, with four skills and a lower threshold; its gauge sits above the opponent.
class Stamina_ADV final : public StaminaKeeper {
  public:
    static constexpr const char* kKind = "Stamina_ADV";
    Stamina_ADV();
};

void registerStamina(runtime::Catalog& catalog);

}  // namespace rally
