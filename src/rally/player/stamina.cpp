#include "rally/player/stamina.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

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
    {70, runtime::kGreen},
    {50, {255, 160, 64, 255}},
    {25, {255, 0, 0, 255}},
    {-std::numeric_limits<double>::infinity(), {255, 0, 255, 255}},
}};

// A skill that fatigue weakens: the skill, the ceiling of its penalty and the penalty.
struct TiringSkill {
    int (*skill)(const state::GameValues&);
    double state::Fatigue::*ceiling;
    double state::Fatigue::*penalty;
};

}  // namespace

struct StaminaSide {
    const char* player;
    GaugePlace gauge;
    double threshold;
    int (*staminaSkill)(const state::GameValues&);
    state::Fatigue state::GameValues::*fatigue;
    void (state::Fatigue::*rest)();  // what a fresh screen clears
    std::span<const TiringSkill> skills;
};

namespace {

using G = state::GameValues;
using F = state::Fatigue;

constexpr TiringSkill kUserTiringSkills[] = {
    {[](const G& g) { return g.profile.XP.Clear; }, &F::clearCeiling, &F::clearPenalty},
    {[](const G& g) { return g.profile.XP.Drop; }, &F::dropCeiling, &F::dropPenalty},
    {[](const G& g) { return g.profile.XP.Drive; }, &F::driveCeiling, &F::drivePenalty},
    {[](const G& g) { return g.profile.XP.Serve; }, &F::serveCeiling, &F::servePenalty},
    {[](const G& g) { return g.profile.XP.Speed; }, &F::speedCeiling, &F::speedPenalty},
};
// The opponent's serve does not tire.
constexpr TiringSkill kOpponentTiringSkills[] = {
    {[](const G& g) { return g.opponentSetup.Clear_ADV; }, &F::clearCeiling, &F::clearPenalty},
    {[](const G& g) { return g.opponentSetup.A_Drop; }, &F::dropCeiling, &F::dropPenalty},
    {[](const G& g) { return g.opponentSetup.A_Drive; }, &F::driveCeiling, &F::drivePenalty},
    {[](const G& g) { return g.opponentSetup.vitesse_ADV; }, &F::speedCeiling, &F::speedPenalty},
};

constexpr StaminaSide kUserStamina{
    .player = JO::kKind,
    .gauge = kUserGauge,
    .threshold = kUserFatigueThreshold,
    .staminaSkill = [](const G& g) { return g.profile.XP.Stamina; },
    .fatigue = &G::userFatigue,
    .rest = &F::restWithServe,
    .skills = kUserTiringSkills,
};
constexpr StaminaSide kOpponentStamina{
    .player = kOpponentKind,
    .gauge = kOpponentGauge,
    .threshold = kOpponentFatigueThreshold,
    .staminaSkill = [](const G& g) { return g.opponentSetup.A_Stamina; },
    .fatigue = &G::opponentFatigue,
    .rest = &F::rest,
    .skills = kOpponentTiringSkills,
};

// The gauge is drawn over the players.
constexpr double kGaugeDepth = -500;
constexpr runtime::Color kGaugeBack{0, 0, 0, 255};
constexpr runtime::Color kGaugeRim{255, 255, 255, 160};

// Negative skills (a damaged profile) count as none.
double skillValue(int skill) {
    return std::max(0.0, static_cast<double>(skill));
}

// Sets a penalty from its ceiling at the ratio of the last late step; at 95 % or more the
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

void StaminaKeeper::create() {
    depth = kGaugeDepth;
    auto& g = values();
    state::Fatigue& f = g.*side_.fatigue;
    f.start = kBasePool + skillValue(side_.staminaSkill(g));
    f.stamina = f.start;
    f.ratio = 100;
    (f.*side_.rest)();
    f.effortThreshold = side_.threshold;
    for (const TiringSkill& s : side_.skills) f.*s.ceiling = penaltyCeiling(s.skill(g));
}

void StaminaKeeper::step() {
    auto& g = values();
    state::Fatigue& f = g.*side_.fatigue;
    for (const TiringSkill& s : side_.skills) {
        updatePenalty(f.*s.penalty, f.*s.ceiling, f.ratio, s.skill(g));
    }
}

void StaminaKeeper::lateStep() {
    state::Fatigue& f = values().*side_.fatigue;
    f.ratio = staminaRatio(f.stamina, f.start);
    convertEffort(f.effort, f.effortThreshold, f.stamina);
}

void StaminaKeeper::draw(runtime::Canvas& canvas) const {
    if (const runtime::Object* player = world().find(side_.player)) {
        drawGauge(canvas, *player, side_.gauge, (values().*side_.fatigue).ratio);
    }
}

JO_Stamina::JO_Stamina() : StaminaKeeper(kUserStamina) {}

Stamina_ADV::Stamina_ADV() : StaminaKeeper(kOpponentStamina) {}

void registerStamina(runtime::Catalog& catalog) {
    catalog.addKind<JO_Stamina>();
    catalog.addKind<Stamina_ADV>();
}

}  // namespace rally
