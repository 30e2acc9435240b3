#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "runtime/color.h"
#include "state/values/tournament.h"

namespace tournament {

// Series_Tier: four tiers of four Opens.
struct SeriesTier {
    std::string_view name;  // T150 ..
    std::string_view text;  // the bracket's tier line
    int opponentSkill;      // every skill of every computer opponent
};

constexpr std::array<SeriesTier, 4> kTiers{{
    {"T150", "WORLD SERIES 150", 75},
    {"T250", "WORLD SERIES 250", 150},
    {"T350", "WORLD SERIES 350", 225},
    {"T500", "WORLD SERIES 500", 300},
}};

// One row of the Open_Table: the card, the host, the gates, the floor, the map point and the
// bracket's title block.
struct Open {
    std::string_view cardName;
    std::string_view hostCode;
    int tier;        // index into kTiers
    int unlockXP;    // Open_Unlock_XP: open at XP_General >= this
    int firstWinXP;  // the trophy's first-win experience, as the card announces it
    int floor;       // Open_Floor of every match
    state::MapPoint town;
    std::string_view title;  // 16 characters, padded
    int titleX;
    runtime::Color titleColor;
    std::string_view hostFlagPicture;
};

using runtime::kGreen;
constexpr runtime::Color kCyan{0, 255, 255};
constexpr runtime::Color kBlue{0, 0, 255};
constexpr runtime::Color kDarkGreen{0, 128, 0};
constexpr runtime::Color kOrange{255, 160, 64};
using runtime::kWhite;
constexpr runtime::Color kRed{255, 0, 0};

constexpr std::array<Open, state::kOpens> kOpenTable{{
    {"NIGERIA Open", "NGR", 0, 700, 150, 1, {90, 385}, "  NIGERIA   Open", 630, kGreen, "F_NGR"},
    {"GUATEMALA Open", "GUA", 0, 850, 150, 6, {655, 345}, " GUATEMALA  Open", 610, kCyan, "F_GUA"},
    {"NEW ZEALAND Open",
     "NZL",
     0,
     1170,
     150,
     1,
     {430, 480},
     "NEW ZEALAND Open",
     610,
     kBlue,
     "F_NZL"},
    {"BRASIL Open",
     "BRA",
     0,
     1320,
     150,
     2,
     {750, 415},
     "  BRASIL    Open",
     630,
     kDarkGreen,
     "F_BRA"},
    {"ALGERIA Open",
     "ALG",
     1,
     1950,
     250,
     1,
     {65, 320},
     " ALGERIA    Open",
     615,
     kDarkGreen,
     "F_ALG"},
    {"USA Open", "USA", 1, 2200, 250, 5, {675, 315}, "    USA     Open", 630, kBlue, "F_USA"},
    {"AUSTRALIA Open", "AUS", 1, 2790, 250, 5, {370, 450}, " AUSTRALIA  Open", 610, kBlue, "F_AUS"},
    {"THAILAND Open", "THA", 1, 3040, 250, 6, {290, 345}, " THAILAND   Open", 610, kBlue, "F_THA"},
    {"INDIA Open", "IND", 2, 3810, 350, 3, {230, 340}, "   INDIA    Open", 630, kOrange, "F_IND"},
    {"FRANCE Open", "FRA", 2, 4160, 350, 5, {65, 280}, "  FRANCE    Open", 630, kWhite, "F_FRA"},
    {"MALAYSIA Open", "MLS", 2, 5190, 350, 6, {315, 385}, " MALAYSIA   Open", 610, kBlue, "F_MLS"},
    {"JAPAN Open", "JPN", 2, 5540, 350, 3, {355, 305}, "   JAPAN    Open", 630, kWhite, "F_JPN"},
    {"DENMARK Open", "DEN", 3, 5890, 500, 4, {75, 245}, "  DENMARK   Open", 630, kRed, "F_DEN"},
    {"INDONESIA Open",
     "INA",
     3,
     6390,
     500,
     0,
     {285, 385},
     " INDONESIA  Open",
     610,
     kWhite,
     "F_INA"},
    {"ENGLAND Open", "ENG", 3, 6890, 500, 3, {45, 255}, "  ENGLAND   Open", 630, kWhite, "F_ENG"},
    {"CHINA Open", "CHN", 3, 7390, 610, 4, {300, 310}, "   CHINA    Open", 630, kRed, "F_CHN"},
}};

constexpr const Open& open(int index) {
    return kOpenTable[static_cast<std::size_t>(index)];
}
constexpr const SeriesTier& tierOf(const Open& o) {
    return kTiers[static_cast<std::size_t>(o.tier)];
}

// Whether XP_General opens Open i; the first-win flags open nothing.
constexpr bool openIsOpen(int index, int xpGeneral) {
    return index >= 0 && index < state::kOpens && xpGeneral >= open(index).unlockXP;
}

// The quick-play Opens: which Open's card, floor and title block each shows. Its roster and
// its opponents' skills follow the quick-play index itself (0 or 1).
constexpr std::array<int, 2> kQuickOpenShown{0, 5};

// The Open whose card and title block a screen shows for the index CPU_ADV.
constexpr const Open& shownOpen(int cpuAdv, bool quickPlay) {
    return quickPlay ? open(kQuickOpenShown[static_cast<std::size_t>(cpuAdv == 1)]) : open(cpuAdv);
}

}  // namespace tournament
