#pragma once

#include "runtime/assets.h"

namespace art {

// The drills' end button: a dark green panel behind the result texts, with a green border
// and a "continue" chevron, and its pressed twin.
void addDrillResultPictures(runtime::Assets& assets);

// The panel is centred on the end button's place (497, 272) and wide enough for the result
// texts. Its touch area keeps clear of the restart square at the top right.
inline constexpr int kDrillPanelW = 520;
inline constexpr int kDrillPanelH = 430;
inline constexpr runtime::Rect kDrillPanelBox{10, 80, 470, 420};

}  // namespace art
