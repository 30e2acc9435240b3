#pragma once

#include <array>
#include <cstddef>

#include "state/value_fields.h"

namespace state {

// One player's fatigue, reset by each screen's stamina keeper (JO_Stamina for the user,
// Stamina_ADV for the opponent): the pool, its ratio in percent, the effort counter and the
// threshold where effort turns into a lost point, and each skill's penalty ceiling (the
// game's Seuil) and penalty (its Virtuel).
struct Fatigue {
    double start = 120;
    double stamina = 120;
    double ratio = 100;
    double effort = 0;
    double effortThreshold = 0;
    double clearCeiling = 0;
    double dropCeiling = 0;
    double driveCeiling = 0;
    double serveCeiling = 0;
    double speedCeiling = 0;
    double clearPenalty = 0;
    double dropPenalty = 0;
    double drivePenalty = 0;
    double servePenalty = 0;
    double speedPenalty = 0;

    static constexpr std::array<double Fatigue::*, 15> kMembers{
        &Fatigue::start,        &Fatigue::stamina,         &Fatigue::ratio,
        &Fatigue::effort,       &Fatigue::effortThreshold, &Fatigue::clearCeiling,
        &Fatigue::dropCeiling,  &Fatigue::driveCeiling,    &Fatigue::serveCeiling,
        &Fatigue::speedCeiling, &Fatigue::clearPenalty,    &Fatigue::dropPenalty,
        &Fatigue::drivePenalty, &Fatigue::servePenalty,    &Fatigue::speedPenalty,
    };

    // Rested: no effort counted and no skill penalty. Only the user's serve is penalised; the
    // opponent's serve members stay as they are (nothing writes them).
    constexpr void rest() {
        effort = 0;
        clearPenalty = 0;
        dropPenalty = 0;
        drivePenalty = 0;
        speedPenalty = 0;
    }
    constexpr void restWithServe() {
        rest();
        servePenalty = 0;
    }
};

// The dump names of each member of kMembers, on each side. The opponent has no serve
// penalty: its serve members have no name (they stay out of dumps) and nothing writes them.
// clang-format off
inline constexpr std::array<std::array<const char*, 2>, 15> kFatigueNames{{
    // the user's           the opponent's             member
    {"JO_stamina_depart",   "ADV_stamina_depart"},     // start
    {"JO_stamina",          "ADV_stamina"},            // stamina
    {"JO_stamina_ratio",    "ADV_stamina_ratio"},      // ratio
    {"c_stamina_JO",        "c_stamina_ADV"},          // effort
    {"c_fatigue",           "c_fatigue_ADV"},          // effortThreshold
    {"XP_Clear_Seuil",      "XP_ADV_Clear_Seuil"},     // clearCeiling
    {"XP_Drop_Seuil",       "XP_ADV_Drop_Seuil"},      // dropCeiling
    {"XP_Drive_Seuil",      "XP_ADV_Drive_Seuil"},     // driveCeiling
    {"XP_Serve_Seuil",      nullptr},                  // serveCeiling
    {"XP_Speed_Seuil",      "XP_ADV_Speed_Seuil"},     // speedCeiling
    {"XP_Clear_Virtuel",    "XP_ADV_Clear_Virtuel"},   // clearPenalty
    {"XP_Drop_Virtuel",     "XP_ADV_Drop_Virtuel"},    // dropPenalty
    {"XP_Drive_Virtuel",    "XP_ADV_Drive_Virtuel"},   // drivePenalty
    {"XP_Serve_Virtuel",    nullptr},                  // servePenalty
    {"XP_Speed_Virtuel",    "XP_ADV_Speed_Virtuel"},   // speedPenalty
}};
// clang-format on

constexpr FieldNames<15> fatigueNames(std::size_t side) {
    FieldNames<15> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kFatigueNames[i][side];
    return names;
}
inline constexpr FieldNames<15> kUserFatigueNames = fatigueNames(0);
inline constexpr FieldNames<15> kOpponentFatigueNames = fatigueNames(1);

}  // namespace state
