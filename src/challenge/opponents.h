#pragma once

#include <array>
#include <string_view>

#include "shell/countries.h"
#include "state/game_values.h"

namespace challenge {

constexpr int kCareerOpponents = 16;
constexpr int kQuickOpponents = 3;
constexpr int kPresets = 3;
constexpr int kGameLengths = 3;

using Skills = std::array<int, 6>;  // Clear, Drop, Drive, Serve, Speed, Stamina

// A career opponent as the game designs it; the screens show it through a CPU_Entry.
struct Opponent {
    int unlockXP;  // CPU_Unlock_XP
    int level;     // play level, 1 to 4
    std::string_view name;
    std::string_view code;
    std::string_view label;
    int outfit;  // 1 to 6
    Skills skills;
    int townX;
    int townY;
};

// The play level and the label do not always agree (3 and 7), and that is meant.
// clang-format off
inline constexpr std::array<Opponent, kCareerOpponents> kOpponents{{
    //  XP  lv  name          code   label       out  Clr  Drp  Drv  Srv  Spd  Sta   town
    { 240, 1, "BRACKWELL",  "CAN", "ROOKIE",   3, { 20,  20,  20,  20,  20,  50}, 680, 268},
    { 270, 1, "ROOPNAH",    "MRI", "ROOKIE",   4, { 40,  40,  40,  40,  40,  60}, 175, 445},
    { 305, 1, "HADLOWE",    "AUS", "ROOKIE",   1, { 60,  60,  60,  60,  60,  70}, 360, 460},
    { 345, 2, "FAWZANI",    "EGY", "ROOKIE",   2, { 70,  70,  70,  70,  70,  75}, 120, 330},
    { 570, 2, "OLIVARRO",   "ESP", "ADVANCED", 3, { 85,  85,  85,  85,  85,  85},  50, 292},
    { 630, 2, "DUCHARMEL",  "FRA", "ADVANCED", 1, {100, 100, 100, 100, 100, 100},  60, 272},
    {1000, 2, "PEMBERLY",   "ENG", "ADVANCED", 6, {120, 120, 120, 120, 120, 120},  50, 260},
    {1080, 3, "CARVALHEDO", "BRA", "ADVANCED", 4, {150, 150, 150, 150, 150, 150}, 770, 420},
    {1690, 3, "KLEINHOLZ",  "GER", "PRO",      2, {175, 175, 175, 175, 175, 175},  80, 268},
    {1810, 3, "RAZALIM",    "MLS", "PRO",      2, {190, 190, 190, 190, 190, 190}, 285, 385},
    {2450, 3, "VARMANATH",  "IND", "PRO",      4, {210, 210, 210, 210, 210, 210}, 220, 340},
    {2610, 3, "SRIWONGSA",  "THA", "PRO",      6, {225, 225, 225, 225, 225, 225}, 285, 350},
    {3290, 4, "SETIAWANTO", "INA", "MASTER",   5, {250, 250, 250, 250, 250, 250}, 300, 410},
    {3530, 4, "ZHAOLIN",    "CHN", "MASTER",   3, {275, 275, 275, 275, 275, 275}, 307, 330},
    {4510, 4, "KRAGHOLM",   "DEN", "MASTER",   3, {290, 290, 290, 290, 290, 290},  75, 245},
    {4830, 4, "TAKAMIZU",   "JPN", "MASTER",   5, {300, 300, 300, 300, 300, 300}, 355, 305},
}};
// clang-format on

inline constexpr std::array<int, kCareerOpponents> CPU_Unlock_XP = [] {
    std::array<int, kCareerOpponents> xp{};
    for (std::size_t c = 0; c < xp.size(); ++c) xp[c] = kOpponents[c].unlockXP;
    return xp;
}();

// The quick-play opponents: copies of career rows, each with the play level and Speed it
// plays with (row 2 is an exact copy).
struct QuickOpponent {
    int career;
    int level;
    int speed;
};
inline constexpr std::array<QuickOpponent, kQuickOpponents> kQuickOpponentRows{{
    {1, 2, 100},
    {6, 4, 160},
    {9, 3, 190},
}};

// The preset players of quick play; their towns are those of career opponents 3, 5 and 15.
struct Preset {
    std::string_view name;
    std::string_view code;
    std::string_view label;
    int outfit;  // 1 or 2
    Skills skills;
    int townX;
    int townY;
};
// clang-format off
inline constexpr std::array<Preset, kPresets> kPresetRows{{
    //  name          code   label       out  Clr  Drp  Drv  Srv  Spd  Sta   town
    {"HAMDOUNI",   "EGY", "ROOKIE",   2, { 40,  40,  40,  30, 100,  60}, 120, 330},
    {"BELLAROCHE", "FRA", "ADVANCED", 1, {120, 110, 105, 105, 150, 120},  60, 272},
    {"SEONHA",     "KOR", "PRO",      2, {160, 190, 190, 210, 190, 150}, 355, 305},
}};
// clang-format on

// Row 0 of TAB_POINTS: the points that win a quick-play game.
inline constexpr std::array<int, kGameLengths> kGameLengthRow{5, 11, 21};

// The star of each level label, the ROOKIE one included.
std::string_view starOf(std::string_view label);
// The ROOKIE star, which the player card has no need of.
inline constexpr std::string_view kRookieStar = "Star_Move0";

// Whether `xp` opens career opponent c; an index outside the table opens nothing.
constexpr bool isOpen(int c, int xp) {
    return c >= 0 && c < kCareerOpponents && xp >= CPU_Unlock_XP[static_cast<std::size_t>(c)];
}

state::CPU_Entry openRow(int c);
state::CPU_Entry lockedRow(int c);
// The career table as the experience total opens it.
void buildCareerTable(state::GameValues& g);
// TAB_PLAYER and TAB_POINTS: what both quick-play screens load on entry.
void loadQuickPlayPresets(state::GameValues& g);
// Rows 0 to 2 of TAB_CPU in quick play; the other rows keep what they held.
void loadQuickPlayOpponents(state::GameValues& g);

}  // namespace challenge
