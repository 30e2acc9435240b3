#pragma once

#include <optional>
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

// Draws one label of a text menu at (x, y) and tells whether it was pressed this frame.
// The touch area is the label's measured text box; the label under the pointer is white.
bool menuItem(runtime::Canvas& canvas, const Pointer& pointer, std::string_view label, double x,
              double y, std::string_view font, runtime::Color normal);

// The start screen's and the career home's menus: orange labels at x `L_Txt1` and, on a
// device that is not English, green subtitles at x `L_Txt2`.
// Draws the subtitle of `key` 80 below the label at `labelY`; the first one drawn switches
// the lookup to the second language for the rest of the run.
void menuSubtitle(runtime::World& world, runtime::Canvas& canvas, std::string_view key,
                  double labelY);
// Draws a label and tells whether it was pressed this frame, after its confirm sound.
bool menuLabel(runtime::World& world, runtime::Canvas& canvas, const Pointer& pointer,
               std::string_view label, double y);

}  // namespace shell
