#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "rally/opponent/adv_state.h"

namespace rally {

// --- strokes --------------------------------------------------------------------------------

enum class AdvStrokeKind { Smash, Middle, Low, Drive };

// How deep a stroke lands, by the user's cell.
enum class AdvDepth { Clear, LowLift, Drop, Smash, DropOnCoinElseClear };

// One stroke kind: its three states, its wind-up picture and how the counter runs through
// it, the hold it puts on the returned shuttle, and how its follow-through ends.
struct AdvStroke {
    AdvStrokeKind kind;
    AdvState target;
    AdvState windUp;
    AdvState followThrough;
    int slot;
    double rate;
    bool facesUser;  // turned toward the user's player during the wind-up
    int stopAbove;   // once the counter is above this it is set one higher, rate 0
    std::string_view hold;
    int releaseAbove;  // the shuttle leaves once the counter is above this
    bool flat;         // smash and drive: a fixed profile; otherwise the profile follows the cell
    std::string_view profile;
    int heldAt;        // the follow-through holds the counter here
    double passBy;     // the follow-through ends once the shuttle is this far below
    bool smashEffort;  // the follow-through takes stamina straight off rather than adding effort
    std::array<AdvDepth, 3> depth;  // front and side cells, the centre cell, the back row
};

// Each row: kind; target, wind-up and follow-through states; wind-up slot, rate, turned to
// the user, stop; hold; release; fixed profile and its name; follow-through counter, pass-by
// distance, stamina off; depth by the front and side cells, the centre cell, the back row.
// clang-format off
constexpr std::array<AdvStroke, 4> kAdvStrokes{{
    {AdvStrokeKind::Smash,
     AdvState::ADV_FRAP_BEGIN_SMASH, AdvState::ADV_FRAP_SMASH, AdvState::ADV_FRAP_END_SMASH,
     14, 0.5, true, 12, "P_SMASH", 6, true, "SMASH", 13, 50, true,
     {AdvDepth::Smash, AdvDepth::Smash, AdvDepth::Smash}},
    {AdvStrokeKind::Middle,
     AdvState::ADV_FRAP_BEGIN_V28, AdvState::ADV_FRAP_CLEARDROP_V28, AdvState::ADV_FRAP_END_V28,
     15, 0.4, false, 7, "P_CLEAR", 7, false, "", 8, 250, false,
     {AdvDepth::Clear, AdvDepth::DropOnCoinElseClear, AdvDepth::Drop}},
    {AdvStrokeKind::Low,
     AdvState::ADV_FRAP_BEGIN_V38, AdvState::ADV_FRAP_CLEARDROP_V38, AdvState::ADV_FRAP_END_V38,
     10, 0.4, false, 7, "P_LOW", 6, false, "", 8, 250, false,
     {AdvDepth::LowLift, AdvDepth::DropOnCoinElseClear, AdvDepth::Drop}},
    {AdvStrokeKind::Drive,
     AdvState::ADV_FRAP_BEGIN_DRIVE, AdvState::ADV_FRAP_DRIVE, AdvState::ADV_FRAP_END_DRIVE,
     11, 0.6, false, 4, "P_CLEAR", 3, true, "DRIVE2", 5, 250, false,
     {AdvDepth::Smash, AdvDepth::Smash, AdvDepth::Smash}},
}};
// clang-format on

constexpr const AdvStroke& advStroke(AdvStrokeKind kind) {
    return kAdvStrokes[static_cast<std::size_t>(kind)];
}

// The stroke whose target, wind-up or follow-through state this is.
constexpr const AdvStroke* advStrokeOf(AdvState s) {
    for (const AdvStroke& stroke : kAdvStrokes) {
        if (s == stroke.target || s == stroke.windUp || s == stroke.followThrough) return &stroke;
    }
    return nullptr;
}

// --- the user's grid cell --------------------------------------------------------------------

// Three lanes of 132 pixels between the side lines, three rows of the user's half. Bounds
// are inclusive and the later cell wins a shared border.
constexpr std::array<double, 3> kCellColumnsUpTo{441, 573, 705};
constexpr std::array<double, 3> kCellColumnsFrom{std::numeric_limits<double>::lowest(), 441, 573};
constexpr std::array<double, 3> kCellRowsUpTo{782, 967, 1154};
constexpr std::array<double, 3> kCellRowsFrom{std::numeric_limits<double>::lowest(), 782, 967};

// The cell 1 to 9 of a place, or none beyond the right side line or the back line.
constexpr std::optional<int> userCell(double x, double y) {
    std::optional<int> cell;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const auto r = static_cast<std::size_t>(row);
            const auto c = static_cast<std::size_t>(col);
            if (y >= kCellRowsFrom[r] && y <= kCellRowsUpTo[r] && x >= kCellColumnsFrom[c] &&
                x <= kCellColumnsUpTo[c]) {
                cell = row * 3 + col + 1;
            }
        }
    }
    return cell;
}

constexpr bool frontOrSideCell(int cell) {
    return cell == 1 || cell == 2 || cell == 3 || cell == 4 || cell == 6;
}
constexpr bool backRowCell(int cell) {
    return cell >= 7 && cell <= 9;
}

// --- target lanes ---------------------------------------------------------------------------

// Stands for the user's own x in a lane list.
constexpr int kUserLane = -1;

struct LaneList {
    std::array<int, 4> lanes;
    int count;  // 0: no draw, the fixed lane is the landing x
};

struct LaneRow {
    LaneList fast;  // smash and drive
    LaneList slow;  // middle and low strokes
    int fixed;
};

// clang-format off
constexpr std::array<LaneRow, 9> kLanes{{
    // fast lanes               slow lanes                              fixed
    {{{343, 512, 667, 0}, 3},  {{343, 512, 667, 0}, 3},                0},    // 1
    {{{0, 0, 0, 0}, 0},        {{0, 0, 0, 0}, 0},                      512},  // 2
    {{{343, 512, 667, 0}, 3},  {{343, 512, 667, 0}, 3},                0},    // 3
    {{{0, 0, 0, 0}, 0},        {{0, 0, 0, 0}, 0},                      667},  // 4
    {{{343, 667, 0, 0}, 2},    {{343, 667, 0, 0}, 2},                  0},    // 5
    {{{0, 0, 0, 0}, 0},        {{0, 0, 0, 0}, 0},                      343},  // 6
    {{{512, 667, 0, 0}, 2},    {{kUserLane, 343, 512, 667}, 4},        0},    // 7
    {{{343, 667, 0, 0}, 2},    {{kUserLane, 343, 512, 667}, 4},        0},    // 8
    {{{343, 512, 0, 0}, 2},    {{kUserLane, 343, 512, 667}, 4},        0},    // 9
}};
// clang-format on

constexpr const LaneRow& laneRow(int cell) {
    return kLanes[static_cast<std::size_t>(cell - 1)];
}

constexpr bool fastStroke(AdvStrokeKind kind) {
    return kind == AdvStrokeKind::Smash || kind == AdvStrokeKind::Drive;
}

// --- the recovery choice --------------------------------------------------------------------

// ADV_DEF_STRATEGIE is drawn from [from, to] by level; above 0 the opponent runs back.
struct RecoveryDraw {
    bool draws;
    int from;
    int to;
};

// clang-format off
constexpr std::array<RecoveryDraw, 5> kRecoveryDraws{{
    {false, 0, 0},  // level 0: the value stays
    {true,  0, 2},  // 1: back two times in three
    {true,  0, 3},  // 2: three in four
    {true,  0, 4},  // 3: four in five
    {true,  1, 4},  // 4: always
}};
// clang-format on

// The level the tables read: 0 to 4, anything beyond counting as the nearest.
constexpr int advLevel(int niveau) {
    return niveau < 0 ? 0 : niveau > 4 ? 4 : niveau;
}

// --- the recovery zone ----------------------------------------------------------------------

// A weaker opponent counts as centred over a wider area.
constexpr std::array<std::string_view, 5> kCenterZones{
    "Center_Circle",      // level 0
    "Center_Circle_XXL",  // 1
    "Center_Circle_XL",   // 2
    "Center_Circle_L",    // 3
    "Center_Circle",      // 4
};
// The zones' diameters, in the same order as their names.
struct CenterZoneSize {
    std::string_view name;
    int diameter;
};
constexpr std::array<CenterZoneSize, 4> kCenterZoneSizes{{
    {"Center_Circle_XXL", 240},
    {"Center_Circle_XL", 180},
    {"Center_Circle_L", 130},
    {"Center_Circle", 90},
}};
// The middle of the opponent's half, a little behind its short service line.
constexpr double kCenterCourtX = 507;
constexpr double kCenterCourtY = 300;

}  // namespace rally
