#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "rally/player/jo_state.h"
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
    JoState free;   // free running on the user's half
    JoState court;  // moving in the service court while waiting to serve
    int slot;       // JO_ANIM_1 or JO_ANIM_2
    double angle;
    std::array<unsigned, 3> singles;  // single directions tested, in order; 0 ends the list
    bool stopsOnVsp;                  // the stop test reads vsp rather than hsp
};

namespace run_states {
using enum JoState;
// clang-format off
constexpr std::array<RunState, 8> kRunStates{{
    // direction      free            court           slot angle  singles                 stop on vsp
    {kDown | kLeft,   FreeDownLeft,   CourtDownLeft,  1,   -45,   {kDown, kLeft, 0},      false},
    {kUp | kLeft,     FreeUpLeft,     CourtUpLeft,    1,   45,    {kUp, kLeft, 0},        false},
    {kDown | kRight,  FreeDownRight,  CourtDownRight, 1,   45,    {kDown, kRight, 0},     false},
    {kUp | kRight,    FreeUpRight,    CourtUpRight,   1,   -45,   {kUp, kRight, 0},       false},
    {kRight,          FreeRight,      CourtRight,     2,   0,     {kUp, kDown, kLeft},    false},
    {kLeft,           FreeLeft,       CourtLeft,      2,   0,     {kUp, kDown, kRight},   false},
    {kUp,             FreeUp,         CourtUp,        1,   0,     {kLeft, kDown, kRight}, true},
    {kDown,           FreeDown,       CourtDown,      1,   0,     {kUp, kLeft, kRight},   true},
}};
// clang-format on
}  // namespace run_states
using run_states::kRunStates;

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

constexpr std::optional<RunPlace> findRunState(JoState state) {
    for (const RunState& r : kRunStates) {
        if (r.free == state) return RunPlace{&r, false};
        if (r.court == state) return RunPlace{&r, true};
    }
    return std::nullopt;
}

constexpr JoState runStateFor(unsigned dir, bool court) {
    for (const RunState& r : kRunStates) {
        if (r.dir == dir) return court ? r.court : r.free;
    }
    return JoState::Idle;
}

// --- strokes --------------------------------------------------------------------------------

enum class Stroke { Drop, Drive, Clear };

// Decision cells: a state to go to, or one of these two, which are no state of the player.
constexpr JoState kWait = static_cast<JoState>(-1);
// The smash with stamina enough, else the drive's miss swing.
constexpr JoState kSmash = static_cast<JoState>(-2);

// Columns of the decision table, by the incoming shuttle's height class.
enum DecisionColumn { kColV5to7, kColV8, kColV18, kColV28, kColV38, kColVsol, kDecisionColumns };

struct DecisionRow {
    Stroke stroke;
    std::array<std::string_view, 4> profiles;  // empty names end the list
    std::array<JoState, kDecisionColumns> cells;
};

namespace decision_cells {
using enum JoState;
constexpr JoState W = kWait;
constexpr JoState S = kSmash;
// clang-format off
constexpr std::array<DecisionRow, 9> kDecisionTable{{
    // stroke       incoming profiles, then the cell by the incoming shuttle's height class
    //               V5-V7       V8          V18        V28         V38           Vsol
    {Stroke::Drop,  {"DRIVE2", "DROP", "MID_SERVE", "SMASH"},
                    {DropSwing,  DropSwing,  W,         DropSwing,  LowDropSwing, Idle}},
    {Stroke::Drop,  {"DROP_SERVE", "", "", ""},
                    {DropSwing,  DropSwing,  W,         W,          LowDropSwing, Idle}},
    {Stroke::Drop,  {"CLEAR", "CLEAR_SERVE", "", ""},
                    {DropMiss,   DropMiss,   DropMiss,  DropSwing,  LowDropSwing, Idle}},
    {Stroke::Drive, {"DRIVE2", "DROP", "MID_SERVE", "SMASH"},
                    {DriveSwing, DriveSwing, W,         DriveSwing, LowLiftSwing, Idle}},
    {Stroke::Drive, {"DROP_SERVE", "", "", ""},
                    {DriveSwing, DriveSwing, W,         W,          LowLiftSwing, Idle}},
    {Stroke::Drive, {"CLEAR", "CLEAR_SERVE", "", ""},
                    {DriveMiss,  S,          S,         DriveSwing, LowLiftSwing, Idle}},
    {Stroke::Clear, {"DRIVE2", "DROP", "MID_SERVE", "SMASH"},
                    {ClearSwing, ClearSwing, W,         ClearSwing, LowLiftSwing, Idle}},
    {Stroke::Clear, {"DROP_SERVE", "", "", ""},
                    {ClearSwing, ClearSwing, W,         W,          LowLiftSwing, Idle}},
    {Stroke::Clear, {"CLEAR", "CLEAR_SERVE", "", ""},
                    {ClearMiss,  ClearMiss,  ClearMiss, ClearSwing, LowLiftSwing, Idle}},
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
constexpr JoState decide(Stroke stroke, std::string_view profile, std::string_view heightClass) {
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

constexpr JoState missSwing(Stroke stroke) {
    switch (stroke) {
        case Stroke::Drop:
            return JoState::DropMiss;
        case Stroke::Drive:
            return JoState::DriveMiss;
        case Stroke::Clear:
            return JoState::ClearMiss;
    }
    return JoState::Idle;
}

enum class HitRule { None, EveryFrame, FramesAbove };
enum class StrokeSound { None, Drop, Drive, Clear, Smash };

struct Swing {
    JoState state;
    int slot;
    double animSpeed;
    int endFrame;  // over once the counter passes it
    HitRule hit;
    int hitAbove;              // for FramesAbove
    std::string_view profile;  // the returned shuttle's
    StrokeSound sound;
    bool marksStroke;  // sets derniercoup on every frame
};

namespace swings {
using enum JoState;
// clang-format off
constexpr std::array<Swing, 9> kSwings{{
    // state       slot speed end hit                   above profile   sound               marks
    {DropMiss,     4,   0.3,  4,  HitRule::None,        0,    "",       StrokeSound::None,  false},
    {DropSwing,    4,   0.3,  4,  HitRule::EveryFrame,  0,    "DROP",   StrokeSound::Drop,  false},
    {LowDropSwing, 5,   0.3,  4,  HitRule::EveryFrame,  0,    "DROP",   StrokeSound::Drop,  false},
    {SmashSwing,   7,   0.4,  7,  HitRule::FramesAbove, 6,    "DRIVE2", StrokeSound::Smash, false},
    {DriveSwing,   8,   1.0,  3,  HitRule::FramesAbove, 2,    "DRIVE",  StrokeSound::Drive, false},
    {DriveMiss,    8,   0.5,  3,  HitRule::None,        0,    "",       StrokeSound::None,  false},
    {ClearMiss,    4,   0.3,  4,  HitRule::None,        0,    "",       StrokeSound::None,  true},
    {ClearSwing,   4,   0.3,  4,  HitRule::EveryFrame,  0,    "CLEAR",  StrokeSound::Clear, false},
    {LowLiftSwing, 5,   0.3,  4,  HitRule::EveryFrame,  0,    "CLEAR",  StrokeSound::Clear, false},
}};
// clang-format on
}  // namespace swings
using swings::kSwings;

constexpr const Swing* findSwing(JoState state) {
    for (const Swing& s : kSwings) {
        if (s.state == state) return &s;
    }
    return nullptr;
}

// The five aims. Their depth and lateral steps and their formulas are in jo_aim.cpp.
enum class AimKind { Drop, Drive, Clear, ShortServe, LongServe };
enum class Facing { Upright, TowardAim, TowardFarCourt };

struct AimState {
    JoState state;
    AimKind kind;
    int key;  // 0 W (CLEAR), 1 X (DROP), 2 C (DRIVE)
    int slot;
    int holdFrame;
    Facing facing;
    JoState onRelease;
};

constexpr int kKeyW = 0;
constexpr int kKeyX = 1;
constexpr int kKeyC = 2;

namespace aims {
using enum JoState;
// Near the net the drop aim shows slot 5 and holds frame 5 instead.
// clang-format off
constexpr std::array<AimState, 5> kAims{{
    // state        kind                 key    slot hold facing                  release
    {DropAim,       AimKind::Drop,       kKeyX, 17,  2,   Facing::Upright,        DropDecision},
    {DriveAim,      AimKind::Drive,      kKeyC, 6,   2,   Facing::TowardAim,      DriveDecision},
    {ClearAim,      AimKind::Clear,      kKeyW, 17,  2,   Facing::TowardAim,      ClearDecision},
    {ShortServeAim, AimKind::ShortServe, kKeyC, 13,  3,   Facing::TowardFarCourt, ShortServeRelease},
    {LongServeAim,  AimKind::LongServe,  kKeyW, 15,  2,   Facing::TowardFarCourt, LongServeRelease},
}};
// clang-format on
}  // namespace aims
using aims::kAims;

constexpr const AimState* findAim(JoState state) {
    for (const AimState& a : kAims) {
        if (a.state == state) return &a;
    }
    return nullptr;
}

// The decision states and the stroke each one plays.
constexpr std::optional<Stroke> decisionStroke(JoState state) {
    switch (state) {
        case JoState::DropDecision:
            return Stroke::Drop;
        case JoState::DriveDecision:
            return Stroke::Drive;
        case JoState::ClearDecision:
            return Stroke::Clear;
        default:
            return std::nullopt;
    }
}

}  // namespace rally
