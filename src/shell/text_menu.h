#pragma once

#include <string_view>

#include "runtime/canvas.h"
#include "runtime/world.h"

namespace shell {

// The first touch as text menus read it: where it is, and whether it went down this frame.
struct Pointer {
    runtime::Vec2 at;
    bool valid = false;
    bool pressed = false;
};
Pointer firstTouch(const runtime::World& world);

// The start screen's and the career home's menus: orange labels at x `L_Txt1` and, on a
// device that is not English, green subtitles at x `L_Txt2`, 80 below their label. A
// label's touch area is its measured text box; the label under the pointer is white. The
// menu is tested in the controller's late step and drawn after it.

// The labels' font.
inline constexpr std::string_view kMenuLabelFont = "Font18_Accueil";

// The subtitles switch the lookup to the second language for the rest of the run.
void useMenuSubtitles(runtime::World& world);
// Whether the label at `y` was pressed this frame; a press plays the confirm sound.
bool menuLabelPressed(runtime::World& world, const Pointer& pointer, std::string_view label,
                      double y);

void drawMenuSubtitle(const runtime::World& world, runtime::Canvas& canvas, std::string_view key,
                      double labelY);
void drawMenuLabel(const runtime::World& world, runtime::Canvas& canvas, const Pointer& pointer,
                   std::string_view label, double y);

}  // namespace shell
