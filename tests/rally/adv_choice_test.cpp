#include "rally/opponent/adv_choice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "rally/opponent/adv_tables.h"

namespace {

using rally::AdvChoice;
using rally::AdvSituation;
using rally::AdvStrokeKind;

constexpr AdvChoice W = AdvChoice::Wait;
constexpr AdvChoice Sm = AdvChoice::Smash;
constexpr AdvChoice Mi = AdvChoice::Middle;
constexpr AdvChoice Lo = AdvChoice::Low;
constexpr AdvChoice Dr = AdvChoice::Drive;
constexpr AdvChoice La = AdvChoice::Late;
constexpr AdvChoice Id = AdvChoice::Idle;

struct MarkerCase {
    int level;
    const char* heightClass;
    int cell;
    int coin;
    double ratio;
    int faute;
    AdvChoice expected;
};

// level x class x cell x coin x stamina, on the marker.
const MarkerCase kMarkerCases[] = {
    // V18: levels 1 and 2 let it fall; level 3 smashes a front user only on coin 0 and with
    // stamina 55 or more; level 4 smashes any user in cells 1 to 6.
    {1, "V18", 1, 0, 100, 0, W},
    {2, "V18", 5, 0, 100, 0, W},
    {3, "V18", 1, 0, 100, 0, Sm},
    {3, "V18", 6, 0, 55, 0, Sm},
    {3, "V18", 6, 0, 54.99, 0, W},
    {3, "V18", 3, 1, 100, 0, W},
    {3, "V18", 7, 0, 100, 0, W},
    {4, "V18", 1, 1, 10, 0, Sm},
    {4, "V18", 6, 0, 100, 0, Sm},
    {4, "V18", 7, 0, 100, 0, W},
    {4, "V18", 9, 1, 100, 0, W},
    // V28: level 1 plays the middle stroke on coin 1 and waits on 0; the others drive on 0.
    {1, "V28", 5, 1, 100, 0, Mi},
    {1, "V28", 5, 0, 100, 0, W},
    {2, "V28", 8, 0, 100, 0, Dr},
    {2, "V28", 8, 1, 100, 0, Mi},
    {3, "V28", 2, 0, 40, 0, Dr},
    {4, "V28", 9, 1, 100, 0, Mi},
    // V38: the low stroke at every level.
    {1, "V38", 1, 0, 100, 0, Lo},
    {2, "V38", 4, 1, 100, 0, Lo},
    {3, "V38", 7, 0, 100, 0, Lo},
    {4, "V38", 9, 1, 100, 0, Lo},
    // On the floor: the late pose for a shot called in, idle for one called out.
    {1, "Vsol", 5, 0, 100, 0, La},
    {4, "Vsol", 5, 1, 100, 1, Id},
    // Every other class waits.
    {4, "V1", 1, 0, 100, 0, W},
    {4, "V5", 1, 0, 100, 0, W},
    {4, "V8", 5, 1, 100, 0, W},
    // Level 0 chooses nothing; neither does a user whose cell is not known yet.
    {0, "V38", 5, 0, 100, 0, W},
    {0, "Vsol", 5, 0, 100, 0, W},
    {4, "V38", 0, 0, 100, 0, W},
    // A level beyond 4 plays as level 4.
    {7, "V18", 2, 1, 100, 0, Sm},
};

TEST(AdvChoice, OnTheMarkerByLevelClassCellCoinAndStamina) {
    for (const MarkerCase& c : kMarkerCases) {
        AdvSituation s;
        s.level = c.level;
        s.heightClass = c.heightClass;
        s.inReach = true;
        s.cell = c.cell;
        s.coin = c.coin;
        s.staminaRatio = c.ratio;
        s.faute = c.faute;
        EXPECT_EQ(rally::chooseOnMarker(s), c.expected)
            << "level " << c.level << " " << c.heightClass << " cell " << c.cell << " coin "
            << c.coin << " ratio " << c.ratio;
    }
}

TEST(AdvChoice, NothingIsChosenOutOfReach) {
    for (const char* cls : {"V18", "V28", "V38", "Vsol", "V3"}) {
        AdvSituation s;
        s.level = 4;
        s.heightClass = cls;
        s.cell = 1;
        s.inReach = false;
        EXPECT_EQ(rally::chooseOnMarker(s), W) << cls;
        EXPECT_EQ(rally::chooseOnLine(s), W) << cls;
    }
}

struct LineCase {
    const char* heightClass;
    int coin;
    int faute;
    AdvChoice expected;
};

// On the line of a drive the early classes are struck at once and only V1, V2, V18 pass.
const LineCase kLineCases[] = {
    {"V1", 0, 0, W},   {"V2", 1, 0, W},   {"V18", 0, 0, W},   {"V3", 0, 0, Dr},
    {"V3", 1, 0, Mi},  {"V5", 0, 0, Dr},  {"V8", 1, 0, Mi},   {"V28", 0, 0, Dr},
    {"V38", 0, 0, Lo}, {"V38", 1, 0, Lo}, {"Vsol", 0, 0, La}, {"Vsol", 0, 1, Id},
};

TEST(AdvChoice, OnTheLineTheLevelPlaysNoPart) {
    for (int level : {0, 1, 4}) {
        for (const LineCase& c : kLineCases) {
            AdvSituation s;
            s.level = level;
            s.heightClass = c.heightClass;
            s.inReach = true;
            s.cell = 8;
            s.coin = c.coin;
            s.faute = c.faute;
            EXPECT_EQ(rally::chooseOnLine(s), c.expected) << level << " " << c.heightClass;
        }
    }
}

struct CellCase {
    double x;
    double y;
    int cell;  // 0: no cell
};

// Borders belong to the higher-numbered cell; there is no lower bound.
const CellCase kCells[] = {
    {300, 700, 1},  {441, 700, 2},    {573, 700, 3}, {705, 700, 3}, {705.01, 700, 0},
    {400, 782, 4},  {441, 782, 5},    {600, 900, 6}, {400, 967, 7}, {500, 1000, 8},
    {700, 1154, 9}, {700, 1154.5, 0}, {-50, -50, 1}, {573, 967, 9},
};

TEST(AdvChoice, TheUsersCellOnTheGrid) {
    for (const CellCase& c : kCells) {
        const auto cell = rally::userCell(c.x, c.y);
        EXPECT_EQ(cell.value_or(0), c.cell) << c.x << ", " << c.y;
    }
}

struct LaneCase {
    AdvStrokeKind kind;
    int cell;
    std::set<int> lanes;  // every landing x the draws can give; -1 the user's x (400)
};

const LaneCase kLaneCases[] = {
    {AdvStrokeKind::Smash, 1, {343, 512, 667}},
    {AdvStrokeKind::Drive, 2, {512}},
    {AdvStrokeKind::Middle, 3, {343, 512, 667}},
    {AdvStrokeKind::Low, 4, {667}},
    {AdvStrokeKind::Drive, 5, {343, 667}},
    {AdvStrokeKind::Middle, 5, {343, 667}},
    {AdvStrokeKind::Smash, 6, {343}},
    {AdvStrokeKind::Drive, 7, {512, 667}},
    {AdvStrokeKind::Drive, 8, {343, 667}},
    {AdvStrokeKind::Drive, 9, {343, 512}},
    {AdvStrokeKind::Middle, 7, {400, 343, 512, 667}},
    {AdvStrokeKind::Low, 9, {400, 343, 512, 667}},
};

TEST(AdvChoice, TargetLanesByStrokeAndCell) {
    runtime::Rng rng(3);
    for (const LaneCase& c : kLaneCases) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            int iCoup = 425;
            rally::drawLane(rng, c.kind, c.cell, 400, iCoup);
            seen.insert(static_cast<int>(rally::landingX(c.cell, iCoup)));
        }
        EXPECT_EQ(seen, c.lanes) << "cell " << c.cell;
    }
}

TEST(AdvChoice, CellsWithAFixedLaneDrawNothing) {
    runtime::Rng rng(3);
    for (int cell : {2, 4, 6}) {
        int iCoup = 425;
        EXPECT_FALSE(rally::drawLane(rng, AdvStrokeKind::Middle, cell, 400, iCoup));
        EXPECT_EQ(iCoup, 425);
    }
}

struct DepthCase {
    AdvStrokeKind kind;
    int cell;
    int coin;
    double expected;
};

// Skills clear 300, drop 200, drive 100 less penalties 60, 40, 20: 240, 160, 80 left.
const DepthCase kDepths[] = {
    {AdvStrokeKind::Middle, 1, 0, 1004 + 120},  // clear depth
    {AdvStrokeKind::Middle, 5, 0, 1004 + 120},  // centre, coin 0: clear depth
    {AdvStrokeKind::Middle, 5, 1, 790 - 80},    // centre, coin 1: drop depth
    {AdvStrokeKind::Middle, 8, 0, 790 - 80},    // back row: drop depth
    {AdvStrokeKind::Low, 6, 1, 1004 + 60},      // low-lift depth
    {AdvStrokeKind::Low, 5, 0, 1004 + 120},     // centre, coin 0: the clear depth, not the lift
    {AdvStrokeKind::Low, 9, 0, 790 - 80},      {AdvStrokeKind::Smash, 2, 0, 832 + 40},
    {AdvStrokeKind::Drive, 9, 1, 832 + 40},
};

TEST(AdvChoice, LandingDepthByStrokeCellAndCoin) {
    const rally::AdvSkills skills{240, 160, 80};
    for (const DepthCase& c : kDepths) {
        EXPECT_DOUBLE_EQ(rally::landingY(c.kind, c.cell, c.coin, skills, {}), c.expected)
            << "cell " << c.cell << " coin " << c.coin;
    }
}

TEST(AdvChoice, TheProfileFollowsTheCellAlone) {
    for (int cell = 1; cell <= 9; ++cell) {
        const bool clears = cell != 5 && cell < 7;
        for (AdvStrokeKind kind : {AdvStrokeKind::Middle, AdvStrokeKind::Low}) {
            EXPECT_EQ(rally::strokeProfile(kind, cell), clears ? "CLEAR" : "DROP") << cell;
        }
        EXPECT_EQ(rally::strokeProfile(AdvStrokeKind::Smash, cell), "SMASH");
        EXPECT_EQ(rally::strokeProfile(AdvStrokeKind::Drive, cell), "DRIVE2");
    }
}

TEST(AdvChoice, TheRecoveryDrawByLevel) {
    runtime::Rng rng(5);
    for (int level = 0; level <= 4; ++level) {
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) seen.insert(rally::drawRecovery(rng, level, 3));
        const std::set<int> expected[] = {
            {3}, {0, 1, 2}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}, {1, 2, 3, 4}};
        EXPECT_EQ(seen, expected[level]) << "level " << level;
    }
}

}  // namespace
