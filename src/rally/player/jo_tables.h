#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "state/game_values.h"

namespace rally {

// Joystick directions as a set.
enum Dir : unsigned { kUp = 1, kDown = 2, kLeft = 4, kRight = 8 };

constexpr unsigned heldDirections(const state::InputRecord& in) {
    return (in.up ? kUp : 0u) | (in.down ? kDown : 0u) | (in.left ? kLeft : 0u) |
           (in.right ? kRight : 0u);
}
constexpr bool holds(unsigned held, unsigned dir) {
    return (held & dir) == dir;
}

// The sixteen running states: one row per direction, a state in each zone.
struct RunState {
    unsigned dir;
    int free;   // free running on the user's half
    int court;  // moving in the service court while waiting to serve
    int slot;   // JO_ANIM_1 or JO_ANIM_2
    double angle;
    std::array<unsigned, 3> singles;  // single directions tested, in order; 0 ends the list
    bool stopsOnVsp;                  // the stop test reads vsp rather than hsp
};

// clang-format off
constexpr std::array<RunState, 8> kRunStates{{
    // direction      free court slot angle  singles                      stop on vsp
    {kDown | kLeft,   33,  34,   1,   -45,   {kDown, kLeft, 0},           false},
    {kUp | kLeft,     35,  36,   1,   45,    {kUp, kLeft, 0},             false},
    {kDown | kRight,  38,  37,   1,   45,    {kDown, kRight, 0},          false},
    {kUp | kRight,    40,  39,   1,   -45,   {kUp, kRight, 0},            false},
    {kRight,          42,  41,   2,   0,     {kUp, kDown, kLeft},         false},
    {kLeft,           44,  43,   2,   0,     {kUp, kDown, kRight},        false},
    {kUp,             46,  45,   1,   0,     {kLeft, kDown, kRight},      true},
    {kDown,           47,  48,   1,   0,     {kUp, kLeft, kRight},        true},
}};
// clang-format on

// The diagonals, in the order every state tests them.
constexpr std::array<unsigned, 4> kDiagonals{kUp | kRight, kUp | kLeft, kDown | kLeft,
                                             kDown | kRight};
// The single directions in the order idle and waiting to serve test them.
constexpr std::array<unsigned, 4> kIdleSingles{kUp, kRight, kLeft, kDown};
constexpr std::array<unsigned, 4> kServeSingles{kUp, kDown, kLeft, kRight};

struct RunPlace {
    const RunState* row;
    bool court;
};

constexpr std::optional<RunPlace> findRunState(int state) {
    for (const RunState& r : kRunStates) {
        if (r.free == state) return RunPlace{&r, false};
        if (r.court == state) return RunPlace{&r, true};
    }
    return std::nullopt;
}

constexpr int runStateFor(unsigned dir, bool court) {
    for (const RunState& r : kRunStates) {
        if (r.dir == dir) return court ? r.court : r.free;
    }
    return 0;
}

// --- strokes --------------------------------------------------------------------------------

enum class Stroke { Drop, Drive, Clear };

// Decision cells: a state to go to, or one of these.
constexpr int kWait = -1;
constexpr int kSmash = -2;  // the smash with stamina enough, else the drive's miss swing

// Columns of the decision table, by the incoming shuttle's height class.
enum DecisionColumn { kColV5to7, kColV8, kColV18, kColV28, kColV38, kColVsol, kDecisionColumns };

struct DecisionRow {
    Stroke stroke;
    std::array<std::string_view, 4> profiles;  // empty names end the list
    std::array<int, kDecisionColumns> cells;
};

namespace decision_cells {
constexpr int W = kWait;
constexpr int S = kSmash;
// clang-format off
constexpr std::array<DecisionRow, 9> kDecisionTable{{
    // stroke         incoming profiles                                  V5-V7 V8  V18 V28 V38 Vsol
    {Stroke::Drop,  {"DRIVE2", "DROP", "MID_SERVE", "SMASH"},           {9,    9,  W,  9,  10, 0}},
    {Stroke::Drop,  {"DROP_SERVE", "", "", ""},                         {9,    9,  W,  W,  10, 0}},
    {Stroke::Drop,  {"CLEAR", "CLEAR_SERVE", "", ""},                   {8,    8,  8,  9,  10, 0}},
    {Stroke::Drive, {"DRIVE2", "DROP", "MID_SERVE", "SMASH"},           {15,   15, W,  15, 21, 0}},
    {Stroke::Drive, {"DROP_SERVE", "", "", ""},                         {15,   15, W,  W,  21, 0}},
    {Stroke::Drive, {"CLEAR", "CLEAR_SERVE", "", ""},                   {16,   S,  S,  15, 21, 0}},
    {Stroke::Clear, {"DRIVE2", "DROP", "MID_SERVE", "SMASH"},           {20,   20, W,  20, 21, 0}},
    {Stroke::Clear, {"DROP_SERVE", "", "", ""},                         {20,   20, W,  W,  21, 0}},
    {Stroke::Clear, {"CLEAR", "CLEAR_SERVE", "", ""},                   {19,   19, 19, 20, 21, 0}},
}};
// clang-format on
}  // namespace decision_cells
using decision_cells::kDecisionTable;

constexpr std::optional<DecisionColumn> decisionColumn(std::string_view heightClass) {
    if (heightClass == "V5" || heightClass == "V6" || heightClass == "V7") return kColV5to7;
    if (heightClass == "V8") return kColV8;
    if (heightClass == "V18") return kColV18;
    if (heightClass == "V28") return kColV28;
    if (heightClass == "V38") return kColV38;
    if (heightClass == "Vsol") return kColVsol;
    return std::nullopt;
}

// The cell for a stroke against an incoming shuttle; kWait where the table is empty or
// knows neither the profile nor the class.
constexpr int decide(Stroke stroke, std::string_view profile, std::string_view heightClass) {
    const auto column = decisionColumn(heightClass);
    if (!column) return kWait;
    for (const DecisionRow& row : kDecisionTable) {
        if (row.stroke != stroke) continue;
        for (std::string_view p : row.profiles) {
            if (!p.empty() && p == profile) return row.cells[*column];
        }
    }
    return kWait;
}

constexpr int missSwing(Stroke stroke) {
    switch (stroke) {
        case Stroke::Drop:
            return 8;
        case Stroke::Drive:
            return 16;
        case Stroke::Clear:
            return 19;
    }
    return 0;
}

enum class HitRule { None, EveryFrame, FramesAbove };
enum class StrokeSound { None, Drop, Drive, Clear, Smash };

struct Swing {
    int state;
    int slot;
    double animSpeed;
    int endFrame;  // over once the counter passes it
    HitRule hit;
    int hitAbove;              // for FramesAbove
    std::string_view profile;  // the returned shuttle's
    StrokeSound sound;
    bool marksStroke;  // sets derniercoup on every frame
};

// clang-format off
constexpr std::array<Swing, 9> kSwings{{
    // state slot speed end  hit                   above profile   sound                marks
    {8,     4,   0.3,  4,   HitRule::None,        0,    "",       StrokeSound::None,   false},
    {9,     4,   0.3,  4,   HitRule::EveryFrame,  0,    "DROP",   StrokeSound::Drop,   false},
    {10,    5,   0.3,  4,   HitRule::EveryFrame,  0,    "DROP",   StrokeSound::Drop,   false},
    {14,    7,   0.4,  7,   HitRule::FramesAbove, 6,    "DRIVE2", StrokeSound::Smash,  false},
    {15,    8,   1.0,  3,   HitRule::FramesAbove, 2,    "DRIVE",  StrokeSound::Drive,  false},
    {16,    8,   0.5,  3,   HitRule::None,        0,    "",       StrokeSound::None,   false},
    {19,    4,   0.3,  4,   HitRule::None,        0,    "",       StrokeSound::None,   true},
    {20,    4,   0.3,  4,   HitRule::EveryFrame,  0,    "CLEAR",  StrokeSound::Clear,  false},
    {21,    5,   0.3,  4,   HitRule::EveryFrame,  0,    "CLEAR",  StrokeSound::Clear,  false},
}};
// clang-format on

constexpr const Swing* findSwing(int state) {
    for (const Swing& s : kSwings) {
        if (s.state == state) return &s;
    }
    return nullptr;
}

// The five aims. Their depth and lateral steps and their formulas are in jo_aim.cpp.
enum class AimKind { Drop, Drive, Clear, ShortServe, LongServe };
enum class Facing { Upright, TowardAim, TowardFarCourt };

struct AimState {
    int state;
    AimKind kind;
    int key;  // 0 W (CLEAR), 1 X (DROP), 2 C (DRIVE)
    int slot;
    int holdFrame;
    Facing facing;
    int onRelease;
};

constexpr int kKeyW = 0;
constexpr int kKeyX = 1;
constexpr int kKeyC = 2;

// clang-format off
constexpr std::array<AimState, 5> kAims{{
    // state kind                 key    slot hold facing                  release
    {1,     AimKind::Drop,       kKeyX, 17,  2,   Facing::Upright,        2},   // slot 5, hold 5 at the net
    {12,    AimKind::Drive,      kKeyC, 6,   2,   Facing::TowardAim,      13},
    {17,    AimKind::Clear,      kKeyW, 17,  2,   Facing::TowardAim,      18},
    {29,    AimKind::ShortServe, kKeyC, 13,  3,   Facing::TowardFarCourt, 30},
    {31,    AimKind::LongServe,  kKeyW, 15,  2,   Facing::TowardFarCourt, 32},
}};
// clang-format on

constexpr const AimState* findAim(int state) {
    for (const AimState& a : kAims) {
        if (a.state == state) return &a;
    }
    return nullptr;
}

// The decision states and the stroke each one plays.
constexpr std::optional<Stroke> decisionStroke(int state) {
    switch (state) {
        case 2:
            return Stroke::Drop;
        case 13:
            return Stroke::Drive;
        case 18:
            return Stroke::Clear;
        default:
            return std::nullopt;
    }
}

}  // namespace rally
