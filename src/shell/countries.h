#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// Flag_Id: 0 is the default flag (no country), 1 to 60 the countries in table order, and
// the locked flag comes last.
using Flag_Id = int;
constexpr Flag_Id kDefaultFlag = 0;
constexpr int kCountries = 60;
constexpr Flag_Id kLockedFlag = 61;

// Whether `id` names a flag picture.
bool isFlagId(int id);

// One row of the Country_Table: the flag, the three-letter code and the upper-case name.
struct CountryRow {
    Flag_Id TAB_PAYS;
    std::string_view TAB_ABV;
    std::string_view TAB_NAME_PAYS;
};

// Row i holds flag i + 1. The order the country arrows step through; not quite
// alphabetical, and kept so.
// clang-format off
inline constexpr std::array<CountryRow, kCountries> Country_Table{{
    { 1, "ALG", "ALGERIA"},
    { 2, "ARG", "ARGENTINA"},
    { 3, "AUS", "AUSTRALIA"},
    { 4, "AUT", "AUSTRIA"},
    { 5, "BEL", "BELGIUM"},
    { 6, "BRA", "BRAZIL"},
    { 7, "BUL", "BULGARIA"},
    { 8, "CAN", "CANADA"},
    { 9, "CHN", "CHINA"},
    {10, "CUB", "CUBA"},
    {11, "CZE", "CZECH REPUBLIC"},
    {12, "DEN", "DENMARK"},
    {13, "EGY", "EGYPT"},
    {14, "ENG", "ENGLAND"},
    {15, "EST", "ESTONIA"},
    {16, "FIN", "FINLAND"},
    {17, "FRA", "FRANCE"},
    {18, "GER", "GERMANY"},
    {19, "GHA", "GHANA"},
    {20, "GUA", "GUATEMALA"},
    {21, "GRE", "GREECE"},
    {22, "HUN", "HUNGARY"},
    {23, "ISL", "ICELAND"},
    {24, "IND", "INDIA"},
    {25, "INA", "INDONESIA"},
    {26, "ISR", "ISRAEL"},
    {27, "ITA", "ITALY"},
    {28, "CIV", "IVORY COAST"},
    {29, "IRL", "IRELAND"},
    {30, "JAM", "JAMAICA"},
    {31, "JPN", "JAPAN"},
    {32, "MLS", "MALAYSIA"},
    {33, "MAR", "MOROCCO"},
    {34, "MEX", "MEXICO"},
    {35, "MRI", "MAURITIUS"},
    {36, "NED", "NETHERLANDS"},
    {37, "NZL", "NEW ZEALAND"},
    {38, "NGR", "NIGERIA"},
    {39, "PER", "PERU"},
    {40, "POL", "POLAND"},
    {41, "POR", "PORTUGAL"},
    {42, "RSA", "SOUTH AFRICA"},
    {43, "KOR", "SOUTH KOREA"},
    {44, "ROU", "ROMANIA"},
    {45, "RUS", "RUSSIA"},
    {46, "SCO", "SCOTLAND"},
    {47, "SEY", "SEYCHELLES"},
    {48, "SGP", "SINGAPORE"},
    {49, "ESP", "SPAIN"},
    {50, "SRI", "SRI LANKA"},
    {51, "SWE", "SWEDEN"},
    {52, "SUI", "SWITZERLAND"},
    {53, "UGA", "UGANDA"},
    {54, "UKR", "UKRAINE"},
    {55, "USA", "USA"},
    {56, "THA", "THAILAND"},
    {57, "TUR", "TURKEY"},
    {58, "VIE", "VIETNAM"},
    {59, "WAL", "WALES"},
    {60, "ZAM", "ZAMBIA"},
}};
// clang-format on

// The row with this code, if any.
constexpr std::optional<int> countryRowOf(std::string_view code) {
    for (int i = 0; i < kCountries; ++i) {
        if (Country_Table[static_cast<std::size_t>(i)].TAB_ABV == code) return i;
    }
    return std::nullopt;
}

// The flag of the country with this code; an unknown code gets the default flag.
constexpr Flag_Id flagOf(std::string_view code) {
    const std::optional<int> row = countryRowOf(code);
    return row ? Country_Table[static_cast<std::size_t>(*row)].TAB_PAYS : kDefaultFlag;
}

// The row whose flag this is, if a country's.
constexpr std::optional<int> countryRowOfFlag(Flag_Id id) {
    for (int i = 0; i < kCountries; ++i) {
        if (Country_Table[static_cast<std::size_t>(i)].TAB_PAYS == id) return i;
    }
    return std::nullopt;
}

// The picture of a flag: "F_<code>" for a country, "F_Default", "F_Locked"; any id that
// names no flag shows the default flag. The name lives as long as the game.
std::string_view flagPicture(Flag_Id id);
constexpr std::string_view kDefaultFlagPicture = "F_Default";
constexpr std::string_view kLockedFlagPicture = "F_Locked";

}  // namespace shell
