#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "support/child_run.h"
#include "support/harness.h"

namespace {

// A machine with no sound device: the sound library's own complaints stay out of the
// terminal, and the game says so once and plays on.
TEST(QuietSound, AWindowWithoutASoundDeviceSaysSoInOneLine) {
    testing_support::TempFolder folder;
    testing_support::ChildRun run =
        testing_support::runGame({"--frames", "3", "--save-dir", folder.path()}, [] {
            return ::setenv("SDL_AUDIODRIVER", "alsa", 1) == 0 &&
                   ::setenv("AUDIODEV", "badminton-no-such-device", 1) == 0;
        });
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_LE(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.find("ALSA lib"), std::string::npos) << run.err;
}

}  // namespace
