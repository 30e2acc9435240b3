#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "drills/feeder_tables.h"
#include "drills/practice_targets.h"
#include "rally/rally.h"
#include "runtime/geometry.h"
#include "state/rally_host.h"
#include "state/values/skills.h"

namespace drills {

// Drill_Kind: the four drills in the order of the training menu's rows and of TAB_LOCK's
// rows 0 to 3.
enum class DrillKind { Clear = 0, Drop = 1, Drive = 2, Serve = 3 };
constexpr int kDrillKinds = 4;

// Everything that tells one drill from another: its screen and objects, its menu buttons,
// where things start by level, its reward and its gates.
struct Drill {
    DrillKind kind;
    std::string_view name;  // Clear, Drop, Drive, Serve: in the reward values' names
    std::string_view screen;
    std::string_view controller;
    std::string_view feeder;         // empty: the user serves
    std::string_view meetingMarker;  // empty: nothing comes to meet
    std::string_view rowTitle;
    std::array<std::string_view, kDrillLevels> levelButtons;
    std::array<std::string_view, kDrillLevels> levelPictures;  // "_Press" the pressed twin
    std::string_view quickButton;  // the quick-play menu's, level 1's pictures
    std::string_view winButton;
    std::string_view introPanel;
    int state::Skills::*skill;               // the skill the reward raises
    std::string_view skillLine;              // the reward line's words after the skill amount
    std::array<int, kDrillLevels> unlockXP;  // Drill_Unlock_XP: open at XP_General >= this
    std::array<runtime::Vec2, kDrillLevels> playerAt;
    std::array<double, kDrillLevels> spotAtStartY;  // at x kStartSpotX
    const TargetFamily* targets;  // the start spot's y after each shuttle is its table's
    state::Strokes strokes;
};

constexpr Drill kClearDrill{
    .kind = DrillKind::Clear,
    .name = "Clear",
    .screen = "PRACTICE_CLEAR",
    .controller = "GESTION_PRACTICE_CLEAR",
    .feeder = kClearFeeder.kind,
    .meetingMarker = rally::Viseur_Central_T_Clear::kKind,
    .rowTitle = "Titre_Clear_Ex",
    .levelButtons = {"TRAIN_C1", "TRAIN_C2", "TRAIN_C3", "TRAIN_C4"},
    .levelPictures = {"Act_C1", "Act_C2", "Act_C3", "Act_C4"},
    .quickButton = "TRAIN_C1_Demo",
    .winButton = "TRAIN_C_Win",
    .introPanel = "Message_Training",
    .skill = &state::Skills::Clear,
    .skillLine = " Clear XP",
    .unlockXP = {0, 100, 390, 1470},
    .playerAt = {{{569, 1100}, {569, 1100}, {569, 1100}, {569, 1100}}},
    .spotAtStartY = {930, 830, 730, 630},
    .targets = &kClearFamily,
    .strokes = state::kStrokeClear,
};

constexpr Drill kDropDrill{
    .kind = DrillKind::Drop,
    .name = "Drop",
    .screen = "PRACTICE_DROP",
    .controller = "GESTION_PRACTICE_DROP",
    .feeder = kDropFeeder.kind,
    .meetingMarker = rally::Viseur_Central_T_Drop::kKind,
    .rowTitle = "Titre_Drop_Ex",
    .levelButtons = {"TRAIN_D1", "TRAIN_D2", "TRAIN_D3", "TRAIN_D4"},
    .levelPictures = {"Act_D1", "Act_D2", "Act_D3", "Act_D4"},
    .quickButton = "TRAIN_D1_Demo",
    .winButton = "TRAIN_D_Win",
    .introPanel = "Message_Training_Drop",
    .skill = &state::Skills::Drop,
    .skillLine = " Drop XP",
    .unlockXP = {0, 135, 435, 1525},
    .playerAt = {{{482, 704}, {482, 964}, {482, 964}, {482, 964}}},
    .spotAtStartY = {800, 830, 730, 630},
    .targets = &kDropFamily,
    .strokes = state::kStrokeDrop,
};

constexpr Drill kDriveDrill{
    .kind = DrillKind::Drive,
    .name = "Drive",
    .screen = "PRACTICE_DRIVE",
    .controller = "GESTION_PRACTICE_DRIVE",
    .feeder = kDriveFeeder.kind,
    .meetingMarker = rally::Viseur_Central_T_Drive::kKind,
    .rowTitle = "Titre_Drive_Ex",
    .levelButtons = {"TRAIN_S1", "TRAIN_S2", "TRAIN_S3", "TRAIN_S4"},
    .levelPictures = {"Act_S1", "Act_S2", "Act_S3", "Act_S4"},
    .quickButton = "TRAIN_S1_Demo",
    .winButton = "TRAIN_S_Win",
    .introPanel = "Message_Training_Drive",
    .skill = &state::Skills::Drive,
    .skillLine = " Drive/Smash XP",
    .unlockXP = {0, 170, 480, 1580},
    .playerAt = {{{569, 1100}, {569, 1100}, {569, 1100}, {569, 1100}}},
    .spotAtStartY = {930, 830, 730, 630},
    .targets = &kDriveFamily,
    .strokes = state::kStrokeDrive,
};

constexpr Drill kServeDrill{
    .kind = DrillKind::Serve,
    .name = "Serve",
    .screen = "PRACTICE_SERVE",
    .controller = "GESTION_PRACTICE_SERVE",
    .feeder = "",
    .meetingMarker = "",
    .rowTitle = "Titre_Serve_Ex",
    .levelButtons = {"TRAIN_Serve1", "TRAIN_Serve2", "TRAIN_Serve3", "TRAIN_Serve4"},
    .levelPictures = {"Act_Serve1", "Act_Serve2", "Act_Serve3", "Act_Serve4"},
    .quickButton = "TRAIN_Serve1_Demo",
    .winButton = "TRAIN_SE_Win",
    .introPanel = "Message_Training_Serve",
    .skill = &state::Skills::Serve,
    .skillLine = " Serve XP",
    .unlockXP = {0, 205, 525, 1635},
    .playerAt = {{{569, 900}, {569, 900}, {569, 900}, {569, 900}}},
    .spotAtStartY = {1030, 1030, 630, 630},
    .targets = &kServeFamily,
    .strokes = state::kAllStrokes,
};

// In Drill_Kind order.
constexpr std::array<const Drill*, kDrillKinds> kDrills{&kClearDrill, &kDropDrill, &kDriveDrill,
                                                        &kServeDrill};

constexpr const Drill& drillOf(DrillKind kind) {
    return *kDrills[static_cast<std::size_t>(kind)];
}

// Whether XP_General opens a level (0 to 3) of a drill.
constexpr bool levelOpen(const Drill& drill, int level, int xpGeneral) {
    return level >= 0 && level < kDrillLevels &&
           xpGeneral >= drill.unlockXP[static_cast<std::size_t>(level)];
}

// The levels as the target names and the reward values carry them.
constexpr std::array<std::string_view, kDrillLevels> kLevelNames{"Rk", "Int", "Adv", "Exp"};

// Where a drill's end button stands.
constexpr runtime::Vec2 kEndButtonAt{497, 272};

// Drill lengths in shuttles.
constexpr int kCareerShuttles = 21;
constexpr int kQuickShuttles = 5;

}  // namespace drills
