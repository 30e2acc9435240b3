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

}  // namespace shell
