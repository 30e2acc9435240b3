#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace rally {

// The opponent's states. Each name is also the state's text, as other parts of the game
// set and read it.
enum class AdvState {
    IDLE_ADV,
    VICTORY,
    REPLACE_ADV_CENTER,
    DEF_ADV,
    ADV_FLASH,
    ADV_BEGIN_SERV,
    ADV_BEGIN2_SERV,
    ADV_SERV_LONG_BEGIN,
    ADV_SERV_LONG_FRAPPE,
    ADV_SERV_COURT_BEGIN,
    ADV_SERV_COURT_FRAPPE,
    ADV_SERV_END,
    ADV_PREPA,
    ADV_PREPA_FRAP,
    ADV_FRAP_BEGIN_SMASH,
    ADV_FRAP_SMASH,
    ADV_FRAP_END_SMASH,
    ADV_FRAP_BEGIN_V28,
    ADV_FRAP_CLEARDROP_V28,
    ADV_FRAP_END_V28,
    ADV_FRAP_BEGIN_V38,
    ADV_FRAP_CLEARDROP_V38,
    ADV_FRAP_END_V38,
    ADV_FRAP_BEGIN_DRIVE,
    ADV_FRAP_DRIVE,
    ADV_FRAP_END_DRIVE,
};

constexpr int kAdvStates = 26;

// clang-format off
constexpr std::array<std::string_view, kAdvStates> kAdvStateNames{
    "IDLE_ADV", "VICTORY", "REPLACE_ADV_CENTER", "DEF_ADV", "ADV_FLASH",
    "ADV_BEGIN_SERV", "ADV_BEGIN2_SERV",
    "ADV_SERV_LONG_BEGIN", "ADV_SERV_LONG_FRAPPE",
    "ADV_SERV_COURT_BEGIN", "ADV_SERV_COURT_FRAPPE",
    "ADV_SERV_END", "ADV_PREPA", "ADV_PREPA_FRAP",
    "ADV_FRAP_BEGIN_SMASH", "ADV_FRAP_SMASH", "ADV_FRAP_END_SMASH",
    "ADV_FRAP_BEGIN_V28", "ADV_FRAP_CLEARDROP_V28", "ADV_FRAP_END_V28",
    "ADV_FRAP_BEGIN_V38", "ADV_FRAP_CLEARDROP_V38", "ADV_FRAP_END_V38",
    "ADV_FRAP_BEGIN_DRIVE", "ADV_FRAP_DRIVE", "ADV_FRAP_END_DRIVE",
};
// clang-format on

constexpr std::string_view stateName(AdvState s) {
    return kAdvStateNames[static_cast<std::size_t>(s)];
}

// The state of a text; none for a text that names no state.
constexpr std::optional<AdvState> advStateNamed(std::string_view name) {
    for (std::size_t i = 0; i < kAdvStateNames.size(); ++i) {
        if (kAdvStateNames[i] == name) return static_cast<AdvState>(i);
    }
    return std::nullopt;
}

}  // namespace rally
