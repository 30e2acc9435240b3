#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "app/options.h"
#include "game/script.h"
#include "game/session.h"

namespace app {

// A headless run without --frames stops here, ten minutes of play, if the game never ends.
constexpr std::uint64_t kHeadlessFrameCap = 10ull * 60 * runtime::kFramesPerSecond;

// Plays in a window at 60 frames a second until the game ends, the window closes or the
// frames asked for are done; big pictures painted once are kept under `saveFolder` for the
// next run. `firstFrameShown` runs once the first frame is on screen: start work that can
// wait for it. Returns the exit code.
int runWindow(game::Session& session, const Options& options, const game::Script& script,
              const std::string& saveFolder, std::ostream& err,
              const std::function<void()>& firstFrameShown = {});

// Steps frames as fast as they go, drawing only the frames that are screenshots.
int runHeadless(game::Session& session, const Options& options, const game::Script& script,
                std::ostream& err);

}  // namespace app
