#pragma once

#include <optional>
#include <string>

#include "runtime/canvas.h"
#include "runtime/geometry.h"
#include "shell/skill_bars.h"
#include "state/game_values.h"

namespace challenge {

// The user's side of a setup screen: the profile in career, a preset in quick play.
struct UserSide {
    int flag = 0;
    std::string name;
    std::string label;
    std::string star;  // empty: none
    std::string code;
    std::string preview;
    shell::SkillValues skills{};
};

// A preset player as the user's side.
UserSide presetSide(const state::CPU_Entry& preset);

// Where the two screens differ besides the user's side.
struct SetupLayout {
    runtime::Vec2 opponentFrame;
    runtime::Vec2 opponentPreview;
    runtime::Vec2 userFrame;
    runtime::Vec2 userPreview;
    bool quickPlay;
};

inline constexpr SetupLayout kCareerLayout{{632, 890}, {642, 890}, {205, 890}, {205, 890}, false};
inline constexpr SetupLayout kQuickLayout{{697, 895}, {707, 900}, {105, 895}, {105, 900}, true};

// The user's side of the lower panel: title, flag, name, label, star, code, preview frame
// and preview, and the six bars; `d` is the panel's offset.
void drawUserPanel(runtime::Canvas& canvas, const UserSide& user, runtime::Vec2 frame,
                   runtime::Vec2 preview, double d, double clock);
// Quick play's "MATCH", "POINTS" and the chosen length.
void drawGameLength(runtime::Canvas& canvas, const state::GameValues& g);

// Draws a whole setup screen, the map first.
void drawSetup(runtime::Canvas& canvas, const state::GameValues& g, const SetupLayout& layout,
               const UserSide& user, const state::CPU_Entry& opponent,
               std::optional<runtime::Vec2> presetTown, double clock);

}  // namespace challenge
