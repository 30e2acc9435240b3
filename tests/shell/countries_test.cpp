/*
 * Pins the country table and the flag ids and pictures that hang on it. Known rows fix the table
 * order, lookups by code and by id are tried with good and bad input, and a walk over the whole id
 * range finds each flag's picture in the registered art and compares its size, origin and frame
 * count.
 */
#include "shell/countries.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/book.h"
#include "art/flag_kit.h"

namespace {

TEST(Countries, RowsHoldTheirCodesAndNamesInTableOrder) {
    struct Row {
        int row;
        const char* code;
        const char* name;
    };
    for (const Row& r :
         {Row{0, "ALG", "ALGERIA"}, Row{19, "GUA", "GUATEMALA"}, Row{20, "GRE", "GREECE"},
          Row{27, "CIV", "IVORY COAST"}, Row{54, "USA", "USA"}, Row{55, "THA", "THAILAND"},
          Row{59, "ZAM", "ZAMBIA"}}) {
        const shell::CountryRow& c = shell::Country_Table[static_cast<std::size_t>(r.row)];
        EXPECT_EQ(c.TAB_ABV, r.code);
        EXPECT_EQ(c.TAB_NAME_PAYS, r.name);
        // The reverse lookup must land on the same row, so a reordered table fails here even if
        // codes and names still pair up.
        EXPECT_EQ(shell::countryRowOf(r.code), r.row);
    }
}

TEST(Countries, FlagLookupsByCodeAndId) {
    EXPECT_EQ(shell::flagOf("NGR"), shell::Country_Table[37].TAB_PAYS);
    // Codes match exactly: an unknown code, an empty one and lower-case "alg" all give the default
    // flag rather than an error.
    EXPECT_EQ(shell::flagOf("XYZ"), shell::kDefaultFlag);
    EXPECT_EQ(shell::flagOf(""), shell::kDefaultFlag);
    EXPECT_EQ(shell::flagOf("alg"), shell::kDefaultFlag);
    EXPECT_EQ(shell::flagPicture(shell::flagOf("ZAM")), "F_ZAM");
    EXPECT_EQ(shell::flagPicture(shell::kDefaultFlag), "F_Default");
    EXPECT_EQ(shell::flagPicture(shell::kLockedFlag), "F_Locked");
    for (int unknown : {-1, 62, 1000, -2147483647}) {
        EXPECT_EQ(shell::flagPicture(unknown), "F_Default") << unknown;
        EXPECT_FALSE(shell::isFlagId(unknown)) << unknown;
    }
}

TEST(Countries, EveryFlagHasItsOwnPictureOfTheSameShape) {
    runtime::Assets assets;
    art::registerAll(assets);
    std::set<std::string> seen;
    // Flag ids must be contiguous from the default to the locked one.
    for (int id = shell::kDefaultFlag; id <= shell::kLockedFlag; ++id) {
        ASSERT_TRUE(shell::isFlagId(id));
        const std::string name(shell::flagPicture(id));
        // insert reports false for a name already seen, which catches two ids sharing one picture.
        EXPECT_TRUE(seen.insert(name).second) << name;
        const runtime::Picture* p = assets.picture(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->info.width, art::kFlagW) << name;
        EXPECT_EQ(p->info.height, art::kFlagH) << name;
        EXPECT_EQ(p->info.origin.x, art::kFlagW / 2.0) << name;
        EXPECT_EQ(p->info.origin.y, art::kFlagH / 2.0) << name;
        // Sub-image 0 for the cards and setup screens, 1 for the bracket.
        EXPECT_EQ(p->info.frames, 2) << name;
    }
    // The tournament hosts.
    for (const char* code : {"NGR", "GUA", "NZL", "BRA", "ALG", "USA", "AUS", "THA", "IND", "FRA",
                             "MLS", "JPN", "DEN", "INA", "ENG", "CHN"}) {
        EXPECT_NE(assets.picture("F_" + std::string(code)), nullptr) << code;
        EXPECT_NE(shell::flagOf(code), shell::kDefaultFlag) << code;
    }
}

}  // namespace
