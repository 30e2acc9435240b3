#pragma once

#include <vector>

#include "runtime/catalog.h"
#include "shell/stroke_buttons.h"

namespace shell {

// Appends a play screen's touch controls to its standing objects: the touch manager, the
// chosen stroke buttons at their places, then ctrl_main. Call it after the screen's
// controller has been listed, since the input record reads both when it is made.
void addTouchControls(std::vector<runtime::Placement>& objects, unsigned strokes);

// Test, ctrl_main, input and the three stroke buttons.
void registerTouchControls(runtime::Catalog& catalog);

}  // namespace shell
