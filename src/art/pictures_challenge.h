#pragma once

#include "runtime/assets.h"

namespace art {

// The challenge screens: the world map and its town markers, titles, the locked preview and
// the ROOKIE star, the setup buttons, the result panel and the match's quit and restart.
void addChallengePictures(runtime::Assets& assets);

// The result panel hangs from the top of the screen (centred on the button's place, 272
// down), wide enough for the result texts. Its touch area keeps clear of the restart square
// at the top right, so a finger on the panel never also restarts the match.
inline constexpr int kResultPanelW = 540;
inline constexpr int kResultPanelH = 544;
inline constexpr double kResultPanelBottom = 500;
inline constexpr runtime::Rect kResultPanelBox{20, 0, 480, kResultPanelBottom};

}  // namespace art
