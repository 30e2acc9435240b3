#pragma once

#include <array>
#include <string_view>

#include "state/game_values.h"

namespace shell {

// The trophy slots: the 16 tournaments by index, four tiers of four, each slot with the
// host country's flag.
struct TrophyTier {
    std::string_view label;
    std::array<std::string_view, 4> hostFlags;
};

inline constexpr std::array<TrophyTier, 4> kTrophyTiers{{
    {"WORLD SERIES 150 : ", {"F_NGR", "F_GUA", "F_NZL", "F_BRA"}},
    {"WORLD SERIES 250 : ", {"F_ALG", "F_USA", "F_AUS", "F_THA"}},
    {"WORLD SERIES 350 : ", {"F_IND", "F_FRA", "F_MLS", "F_JPN"}},
    {"WORLD SERIES 500 : ", {"F_DEN", "F_INA", "F_ENG", "F_CHN"}},
}};

// The host flag a slot shows, or empty while that tournament has never been won.
std::string_view trophyFlag(const state::GameValues& g, int tournament);

// Wins as a percentage of the matches played, half up; 0 before any match.
int winRate(int wins, int lost);

// The card's working figures: all back to 0, and worked out afresh from the profile.
void clearCardFigures(state::GameValues& g);
void computeCardFigures(state::GameValues& g);

}  // namespace shell
