#include "rally/player/stamina.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "rally/player/jo.h"
#include "rally/player/reach.h"
#include "runtime/world.h"

namespace rally {

namespace {

// Every player starts a screen with this many stamina points plus its stamina skill.
constexpr double kBasePool = 120;
constexpr double kCeilingShare = 0.75;

// Tested from the mildest step to the hardest; the last that holds wins. Strictly below.
struct PenaltyStep {
    double below;
    double share;
};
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
    if (penaltyShare(ratio) > 0) penalty = penaltyFor(ceiling, ratio, skillValue(skill));
}

void drawGauge(runtime::Canvas& canvas, const runtime::Object& player, const GaugePlace& place,
               double ratio) {
    const runtime::Color colour = staminaColour(ratio);
    runtime::GaugeStyle style;
    style.back = kGaugeBack;
    style.low = colour;
    style.high = colour;
    const double left = player.x + place.left;
    const double top = player.y + place.top;
    const double right = player.x + place.right;
    const double bottom = player.y + place.bottom;
    const double percent = std::isfinite(ratio) ? std::clamp(ratio, 0.0, 100.0) : 0.0;
    canvas.gauge(left, top, right, bottom, percent, style);
    // A light rim keeps the dark bar readable on the court and on dark floors.
    canvas.rect(left - 1, top - 1, right + 1, bottom + 1, kGaugeRim, true);
}

// Turns effort into lost stamina: one point at most per frame, and the counter restarts.
void convertEffort(double& counter, double threshold, double& stamina) {
    if (counter > threshold) {
        stamina = std::max(0.0, stamina - 1);
        counter = 0;
    }
}

}  // namespace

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

double penaltyFor(double ceiling, double ratio, double skill) {
    const double penalty = penaltyShare(ratio) * std::max(0.0, ceiling);
    return std::min(penalty, std::max(0.0, skill));
}

double weakened(double skill, double penalty) {
    return std::max(0.0, skill - penalty);
}

double staminaRatio(double stamina, double full) {
    if (!(full > 0) || !std::isfinite(full) || !std::isfinite(stamina)) return 0;
    // Multiplying first keeps whole percentages exact (66 / 120 * 100 is not 55).
    return stamina * 100 / full;
}

runtime::Color staminaColour(double ratio) {
    for (const ColourBand& band : kColourBands) {
        if (ratio >= band.from) return band.colour;
    }
    return kColourBands.back().colour;
}

void JO_Stamina::create() {
    depth = kGaugeDepth;
    auto& g = values();
    g.userFatigue.start = kBasePool + skillValue(g.profile.XP.Stamina);
    g.userFatigue.stamina = g.userFatigue.start;
    g.userFatigue.ratio = 100;
    g.userFatigue.restWithServe();
    g.userFatigue.effortThreshold = kUserFatigueThreshold;
    g.userFatigue.clearCeiling = penaltyCeiling(g.profile.XP.Clear);
    g.userFatigue.dropCeiling = penaltyCeiling(g.profile.XP.Drop);
    g.userFatigue.driveCeiling = penaltyCeiling(g.profile.XP.Drive);
    g.userFatigue.serveCeiling = penaltyCeiling(g.profile.XP.Serve);
    g.userFatigue.speedCeiling = penaltyCeiling(g.profile.XP.Speed);
}

void JO_Stamina::step() {
    auto& g = values();
    const double r = g.userFatigue.ratio;
    updatePenalty(g.userFatigue.clearPenalty, g.userFatigue.clearCeiling, r, g.profile.XP.Clear);
    updatePenalty(g.userFatigue.dropPenalty, g.userFatigue.dropCeiling, r, g.profile.XP.Drop);
    updatePenalty(g.userFatigue.drivePenalty, g.userFatigue.driveCeiling, r, g.profile.XP.Drive);
    updatePenalty(g.userFatigue.servePenalty, g.userFatigue.serveCeiling, r, g.profile.XP.Serve);
    updatePenalty(g.userFatigue.speedPenalty, g.userFatigue.speedCeiling, r, g.profile.XP.Speed);
}

void JO_Stamina::draw(runtime::Canvas& canvas) {
    auto& g = values();
    g.userFatigue.ratio = staminaRatio(g.userFatigue.stamina, g.userFatigue.start);
    if (const runtime::Object* player = world().find(JO::kKind)) {
        drawGauge(canvas, *player, kUserGauge, g.userFatigue.ratio);
    }
    convertEffort(g.userFatigue.effort, g.userFatigue.effortThreshold, g.userFatigue.stamina);
}

void Stamina_ADV::create() {
    depth = kGaugeDepth;
    auto& g = values();
    g.opponentFatigue.start = kBasePool + skillValue(g.opponentSetup.A_Stamina);
    g.opponentFatigue.stamina = g.opponentFatigue.start;
    g.opponentFatigue.ratio = 100;
    g.opponentFatigue.rest();
    g.opponentFatigue.effortThreshold = kOpponentFatigueThreshold;
    g.opponentFatigue.clearCeiling = penaltyCeiling(g.opponentSetup.Clear_ADV);
    g.opponentFatigue.dropCeiling = penaltyCeiling(g.opponentSetup.A_Drop);
    g.opponentFatigue.driveCeiling = penaltyCeiling(g.opponentSetup.A_Drive);
    g.opponentFatigue.speedCeiling = penaltyCeiling(g.opponentSetup.vitesse_ADV);
}

void Stamina_ADV::step() {
    auto& g = values();
    const double r = g.opponentFatigue.ratio;
    updatePenalty(g.opponentFatigue.clearPenalty, g.opponentFatigue.clearCeiling, r,
                  g.opponentSetup.Clear_ADV);
    updatePenalty(g.opponentFatigue.dropPenalty, g.opponentFatigue.dropCeiling, r,
                  g.opponentSetup.A_Drop);
    updatePenalty(g.opponentFatigue.drivePenalty, g.opponentFatigue.driveCeiling, r,
                  g.opponentSetup.A_Drive);
    updatePenalty(g.opponentFatigue.speedPenalty, g.opponentFatigue.speedCeiling, r,
                  g.opponentSetup.vitesse_ADV);
}

void Stamina_ADV::draw(runtime::Canvas& canvas) {
    auto& g = values();
    g.opponentFatigue.ratio = staminaRatio(g.opponentFatigue.stamina, g.opponentFatigue.start);
    if (const runtime::Object* player = world().find(kOpponentKind)) {
        drawGauge(canvas, *player, kOpponentGauge, g.opponentFatigue.ratio);
    }
    convertEffort(g.opponentFatigue.effort, g.opponentFatigue.effortThreshold,
                  g.opponentFatigue.stamina);
}

void registerStamina(runtime::Catalog& catalog) {
    catalog.addKind<JO_Stamina>();
    catalog.addKind<Stamina_ADV>();
}

}  // namespace rally
