#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "runtime/color.h"
#include "state/values/tournament.h"

namespace tournament {

// Series_Tier: four tiers of four Opens.
enum class Tier { T150, T250, T350, T500 };

struct SeriesTier {
    Tier tier;
    std::string_view text;  // the bracket's tier line
    int opponentSkill;      // every skill of every computer opponent
};

constexpr std::array<SeriesTier, 4> kTiers{{
    {.tier = Tier::T150, .text = "WORLD SERIES 150", .opponentSkill = 75},
    {.tier = Tier::T250, .text = "WORLD SERIES 250", .opponentSkill = 150},
    {.tier = Tier::T350, .text = "WORLD SERIES 350", .opponentSkill = 225},
    {.tier = Tier::T500, .text = "WORLD SERIES 500", .opponentSkill = 300},
}};

// One row of the Open_Table: the card, the host, the gates, the floor, the map point and the
// bracket's title block.
struct Open {
    std::string_view cardName;
    std::string_view hostCode;
    Tier tier;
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

// clang-format off
constexpr std::array<Open, state::kOpens> kOpenTable{{
    // Open 0
    {.cardName = "NIGERIA Open",     .hostCode = "NGR", .tier = Tier::T150, .unlockXP = 700,  .firstWinXP = 150,
     .floor = 1, .town = {90, 385},
     .title = "  NIGERIA   Open", .titleX = 630, .titleColor = kGreen, .hostFlagPicture = "F_NGR"},
    // Open 1
    {.cardName = "GUATEMALA Open",   .hostCode = "GUA", .tier = Tier::T150, .unlockXP = 850,  .firstWinXP = 150,
     .floor = 6, .town = {655, 345},
     .title = " GUATEMALA  Open", .titleX = 610, .titleColor = kCyan, .hostFlagPicture = "F_GUA"},
    // Open 2
    {.cardName = "NEW ZEALAND Open", .hostCode = "NZL", .tier = Tier::T150, .unlockXP = 1170, .firstWinXP = 150,
     .floor = 1, .town = {430, 480},
     .title = "NEW ZEALAND Open", .titleX = 610, .titleColor = kBlue, .hostFlagPicture = "F_NZL"},
    // Open 3
    {.cardName = "BRASIL Open",      .hostCode = "BRA", .tier = Tier::T150, .unlockXP = 1320, .firstWinXP = 150,
     .floor = 2, .town = {750, 415},
     .title = "  BRASIL    Open", .titleX = 630, .titleColor = kDarkGreen, .hostFlagPicture = "F_BRA"},
    // Open 4
    {.cardName = "ALGERIA Open",     .hostCode = "ALG", .tier = Tier::T250, .unlockXP = 1950, .firstWinXP = 250,
     .floor = 1, .town = {65, 320},
     .title = " ALGERIA    Open", .titleX = 615, .titleColor = kDarkGreen, .hostFlagPicture = "F_ALG"},
    // Open 5
    {.cardName = "USA Open",         .hostCode = "USA", .tier = Tier::T250, .unlockXP = 2200, .firstWinXP = 250,
     .floor = 5, .town = {675, 315},
     .title = "    USA     Open", .titleX = 630, .titleColor = kBlue, .hostFlagPicture = "F_USA"},
    // Open 6
    {.cardName = "AUSTRALIA Open",   .hostCode = "AUS", .tier = Tier::T250, .unlockXP = 2790, .firstWinXP = 250,
     .floor = 5, .town = {370, 450},
     .title = " AUSTRALIA  Open", .titleX = 610, .titleColor = kBlue, .hostFlagPicture = "F_AUS"},
    // Open 7
    {.cardName = "THAILAND Open",    .hostCode = "THA", .tier = Tier::T250, .unlockXP = 3040, .firstWinXP = 250,
     .floor = 6, .town = {290, 345},
     .title = " THAILAND   Open", .titleX = 610, .titleColor = kBlue, .hostFlagPicture = "F_THA"},
    // Open 8
    {.cardName = "INDIA Open",       .hostCode = "IND", .tier = Tier::T350, .unlockXP = 3810, .firstWinXP = 350,
     .floor = 3, .town = {230, 340},
     .title = "   INDIA    Open", .titleX = 630, .titleColor = kOrange, .hostFlagPicture = "F_IND"},
    // Open 9
    {.cardName = "FRANCE Open",      .hostCode = "FRA", .tier = Tier::T350, .unlockXP = 4160, .firstWinXP = 350,
     .floor = 5, .town = {65, 280},
     .title = "  FRANCE    Open", .titleX = 630, .titleColor = kWhite, .hostFlagPicture = "F_FRA"},
    // Open 10
    {.cardName = "MALAYSIA Open",    .hostCode = "MLS", .tier = Tier::T350, .unlockXP = 5190, .firstWinXP = 350,
     .floor = 6, .town = {315, 385},
     .title = " MALAYSIA   Open", .titleX = 610, .titleColor = kBlue, .hostFlagPicture = "F_MLS"},
    // Open 11
    {.cardName = "JAPAN Open",       .hostCode = "JPN", .tier = Tier::T350, .unlockXP = 5540, .firstWinXP = 350,
     .floor = 3, .town = {355, 305},
     .title = "   JAPAN    Open", .titleX = 630, .titleColor = kWhite, .hostFlagPicture = "F_JPN"},
    // Open 12
    {.cardName = "DENMARK Open",     .hostCode = "DEN", .tier = Tier::T500, .unlockXP = 5890, .firstWinXP = 500,
     .floor = 4, .town = {75, 245},
     .title = "  DENMARK   Open", .titleX = 630, .titleColor = kRed, .hostFlagPicture = "F_DEN"},
    // Open 13
    {.cardName = "INDONESIA Open",   .hostCode = "INA", .tier = Tier::T500, .unlockXP = 6390, .firstWinXP = 500,
     .floor = 0, .town = {285, 385},
     .title = " INDONESIA  Open", .titleX = 610, .titleColor = kWhite, .hostFlagPicture = "F_INA"},
    // Open 14
    {.cardName = "ENGLAND Open",     .hostCode = "ENG", .tier = Tier::T500, .unlockXP = 6890, .firstWinXP = 500,
     .floor = 3, .town = {45, 255},
     .title = "  ENGLAND   Open", .titleX = 630, .titleColor = kWhite, .hostFlagPicture = "F_ENG"},
    // Open 15
    {.cardName = "CHINA Open",       .hostCode = "CHN", .tier = Tier::T500, .unlockXP = 7390, .firstWinXP = 610,
     .floor = 4, .town = {300, 310},
     .title = "   CHINA    Open", .titleX = 630, .titleColor = kRed, .hostFlagPicture = "F_CHN"},
}};
// clang-format on

constexpr const Open& open(int index) {
    return kOpenTable[static_cast<std::size_t>(index)];
}
constexpr const SeriesTier& tierOf(const Open& o) {
    return kTiers[static_cast<std::size_t>(o.tier)];
}

constexpr bool tiersInOrder() {
    for (std::size_t i = 0; i < kTiers.size(); ++i) {
        if (static_cast<std::size_t>(kTiers[i].tier) != i) return false;
    }
    return true;
}
static_assert(tiersInOrder(), "tierOf reads kTiers by the tier's number");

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
