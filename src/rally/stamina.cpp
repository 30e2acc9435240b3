/*
 * Turns effort into lost stamina, and lost stamina into weaker skills, by the same rules for the
 * user and the opponent. The two objects keep their state in the game values: create fills the
 * pool, fixes the penalty ceilings and clears the penalties. From then on step derives the
 * penalties from the stored ratio, while lateStep refreshes that ratio and then charges the
 * effort. Drawing only reads the ratio. Create has to come first, because the ratio is measured
 * against the starting pool.
 */
#include "rally/stamina.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "rally/jo.h"
#include "rally/reach.h"
#include "runtime/world.h"

namespace rally {

namespace {

// Every player starts a screen with this many stamina points plus its stamina skill.
constexpr double kBasePool = 120;
// A skill of 40 gets a ceiling of 30, so even the full penalty leaves 10 of it.
constexpr double kCeilingShare = 0.75;

// Tested from the mildest step to the hardest; the last that holds wins. Strictly below.
struct PenaltyStep {
    double below;
    double share;
};
// Keep the rows in descending order, as penaltyShare lets a later row overwrite an earlier one.
// The full ceiling already applies below 75 %, long before the pool is empty.
constexpr std::array<PenaltyStep, 5> kPenaltySteps{{
    {95, 0.2},
    {90, 0.4},
    {85, 0.6},
    {80, 0.8},
    {75, 1.0},
}};

// The first band whose lower edge the ratio reaches gives the colour.
struct ColourBand {
    double from;
    runtime::Color colour;
};
// The edges must descend because the first match is returned. Starting the last band at minus
// infinity gives negative ratios a colour too.
constexpr std::array<ColourBand, 4> kColourBands{{
    {70, {0, 255, 0, 255}},
    {50, {255, 160, 64, 255}},
    {25, {255, 0, 0, 255}},
    {-std::numeric_limits<double>::infinity(), {255, 0, 255, 255}},
}};

// The gauge is drawn over the players.
constexpr double kGaugeDepth = -500;
constexpr runtime::Color kGaugeBack{0, 0, 0, 255};
constexpr runtime::Color kGaugeRim{255, 255, 255, 160};

// Negative skills (a damaged profile) count as none.
double skillValue(int skill) {
    return std::max(0.0, static_cast<double>(skill));
}

// Sets a penalty from its ceiling at the ratio of the last drawing; at 95 % or more the
// penalty is left as it is.
void updatePenalty(double& penalty, double ceiling, double ratio, int skill) {
    // This guard makes a penalty stick: at 94 % a ceiling of 30 gives 6, and a rise to 96 % keeps
    // those 6 instead of clearing them.
    if (penaltyShare(ratio) > 0) penalty = penaltyFor(ceiling, ratio, skillValue(skill));
}

void drawGauge(runtime::Canvas& canvas, const runtime::Object& player, const GaugePlace& place,
               double ratio) {
    const runtime::Color colour = staminaColour(ratio);
    runtime::GaugeStyle style;
    style.back = kGaugeBack;
    // Both ends take the band's colour, so the bar has one colour whatever its fill.
    style.low = colour;
    style.high = colour;
    const double left = player.x + place.left;
    const double top = player.y + place.top;
    const double right = player.x + place.right;
    const double bottom = player.y + place.bottom;
    // std::clamp would let NaN through, so a ratio that is not finite is shown as an empty bar.
    const double percent = std::isfinite(ratio) ? std::clamp(ratio, 0.0, 100.0) : 0.0;
    canvas.gauge(left, top, right, bottom, percent, style);
    // A light rim keeps the dark bar readable on the court and on dark floors.
    canvas.rect(left - 1, top - 1, right + 1, bottom + 1, kGaugeRim, true);
}

// Turns effort into lost stamina: one point at most per frame, and the counter restarts.
void convertEffort(double& counter, double threshold, double& stamina) {
    // A counter exactly at the threshold waits. The surplus is dropped with the reset: at a
    // threshold of 10, a counter of 25 costs one point, not two.
    if (counter > threshold) {
        stamina = std::max(0.0, stamina - 1);
        counter = 0;
    }
}

}  // namespace

// At a ratio of 84 the rows for 95, 90 and 85 hold in turn and leave 0.6. Exactly 85 gives 0.4,
// and 95 or more gives 0.
double penaltyShare(double ratio) {
    double share = 0;
    for (const PenaltyStep& step : kPenaltySteps) {
        if (ratio < step.below) share = step.share;
    }
    return share;
}

double penaltyCeiling(double skill) {
    return kCeilingShare * std::max(0.0, skill);
}

// A ceiling of 30 at a ratio of 84 gives 0.6 * 30 = 18. The cap matters when the skill has dropped
// since its ceiling was worked out.
double penaltyFor(double ceiling, double ratio, double skill) {
    const double penalty = penaltyShare(ratio) * std::max(0.0, ceiling);
    return std::min(penalty, std::max(0.0, skill));
}

// A skill of 40 under a penalty of 18 plays as 22; a penalty larger than the skill gives 0.
double weakened(double skill, double penalty) {
    return std::max(0.0, skill - penalty);
}

double staminaRatio(double stamina, double full) {
    // Negating the comparison catches NaN along with zero and negative pools. The 0 returned
    // counts as exhausted, which means the full penalty.
    if (!(full > 0) || !std::isfinite(full) || !std::isfinite(stamina)) return 0;
    // Multiplying first keeps whole percentages exact (66 / 120 * 100 is not 55).
    return stamina * 100 / full;
}

runtime::Color staminaColour(double ratio) {
    for (const ColourBand& band : kColourBands) {
        if (ratio >= band.from) return band.colour;
    }
    // Only NaN gets here, as it fails even the comparison with minus infinity.
    return kColourBands.back().colour;
}

void JO_Stamina::create() {
    depth = kGaugeDepth;
    auto& g = values();
    g.JO_stamina_depart = kBasePool + skillValue(g.XP_Stamina);
    g.JO_stamina = g.JO_stamina_depart;
    g.JO_stamina_ratio = 100;
    g.c_stamina_JO = 0;
    g.c_fatigue = kUserFatigueThreshold;
    // The ceilings are taken once, from the skills as they stand now. Step reads the skills again
    // but leaves the ceilings alone.
    g.XP_Clear_Seuil = penaltyCeiling(g.XP_Clear);
    g.XP_Drop_Seuil = penaltyCeiling(g.XP_Drop);
    g.XP_Drive_Seuil = penaltyCeiling(g.XP_Drive);
    g.XP_Serve_Seuil = penaltyCeiling(g.XP_Serve);
    g.XP_Speed_Seuil = penaltyCeiling(g.XP_Speed);
    g.XP_Clear_Virtuel = 0;
    g.XP_Drop_Virtuel = 0;
    g.XP_Drive_Virtuel = 0;
    g.XP_Serve_Virtuel = 0;
    g.XP_Speed_Virtuel = 0;
}

void JO_Stamina::step() {
    auto& g = values();
    // This is the ratio left by the previous lateStep, or the 100 from create, at which no penalty
    // is set.
    const double r = g.JO_stamina_ratio;
    updatePenalty(g.XP_Clear_Virtuel, g.XP_Clear_Seuil, r, g.XP_Clear);
    updatePenalty(g.XP_Drop_Virtuel, g.XP_Drop_Seuil, r, g.XP_Drop);
    updatePenalty(g.XP_Drive_Virtuel, g.XP_Drive_Seuil, r, g.XP_Drive);
    updatePenalty(g.XP_Serve_Virtuel, g.XP_Serve_Seuil, r, g.XP_Serve);
    updatePenalty(g.XP_Speed_Virtuel, g.XP_Speed_Seuil, r, g.XP_Speed);
}

void JO_Stamina::lateStep() {
    auto& g = values();
    // The ratio is taken before the effort is charged, so a point lost here shows in it only at
    // the next call.
    g.JO_stamina_ratio = staminaRatio(g.JO_stamina, g.JO_stamina_depart);
    convertEffort(g.c_stamina_JO, g.c_fatigue, g.JO_stamina);
}

void JO_Stamina::draw(runtime::Canvas& canvas) const {
    if (const runtime::Object* player = world().find(JO::kKind)) {
        drawGauge(canvas, *player, kUserGauge, values().JO_stamina_ratio);
    }
}

void Stamina_ADV::create() {
    depth = kGaugeDepth;
    auto& g = values();
    g.ADV_stamina_depart = kBasePool + skillValue(g.A_Stamina);
    g.ADV_stamina = g.ADV_stamina_depart;
    g.ADV_stamina_ratio = 100;
    g.c_stamina_ADV = 0;
    g.c_fatigue_ADV = kOpponentFatigueThreshold;
    // The opponent has four penalties where the user has five: there is none for the serve.
    g.XP_ADV_Clear_Seuil = penaltyCeiling(g.Clear_ADV);
    g.XP_ADV_Drop_Seuil = penaltyCeiling(g.A_Drop);
    g.XP_ADV_Drive_Seuil = penaltyCeiling(g.A_Drive);
    g.XP_ADV_Speed_Seuil = penaltyCeiling(g.vitesse_ADV);
    g.XP_ADV_Clear_Virtuel = 0;
    g.XP_ADV_Drop_Virtuel = 0;
    g.XP_ADV_Drive_Virtuel = 0;
    g.XP_ADV_Speed_Virtuel = 0;
}

void Stamina_ADV::step() {
    auto& g = values();
    const double r = g.ADV_stamina_ratio;
    updatePenalty(g.XP_ADV_Clear_Virtuel, g.XP_ADV_Clear_Seuil, r, g.Clear_ADV);
    updatePenalty(g.XP_ADV_Drop_Virtuel, g.XP_ADV_Drop_Seuil, r, g.A_Drop);
    updatePenalty(g.XP_ADV_Drive_Virtuel, g.XP_ADV_Drive_Seuil, r, g.A_Drive);
    updatePenalty(g.XP_ADV_Speed_Virtuel, g.XP_ADV_Speed_Seuil, r, g.vitesse_ADV);
}

void Stamina_ADV::lateStep() {
    auto& g = values();
    // Keep the order used for the user, ratio first and effort second, so that both sides tire
    // with the same delay.
    g.ADV_stamina_ratio = staminaRatio(g.ADV_stamina, g.ADV_stamina_depart);
    convertEffort(g.c_stamina_ADV, g.c_fatigue_ADV, g.ADV_stamina);
}

void Stamina_ADV::draw(runtime::Canvas& canvas) const {
    if (const runtime::Object* player = world().find(kOpponentKind)) {
        drawGauge(canvas, *player, kOpponentGauge, values().ADV_stamina_ratio);
    }
}

void registerStamina(runtime::Catalog& catalog) {
    catalog.addKind<JO_Stamina>();
    catalog.addKind<Stamina_ADV>();
}

}  // namespace rally
