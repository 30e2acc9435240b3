// Every drill at every level, on its real screen, played by the scripted user to its end:
// exactly the drill's length of shuttles counted, within a bound of frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "drills/drill_kinds.h"
#include "game/session.h"
#include "runtime/null_canvas.h"
#include "support/harness.h"

namespace {

// A shuttle takes a walk, a feed, a flight and a landing: far less than twenty seconds.
constexpr int kShuttleFrames = 20 * 60;

struct Ending {
    bool ended = false;
    int frames = 0;
    int in = 0;
    int out = 0;
};

Ending playDrill(const drills::Drill& drill, int level, state::PlayMode mode, std::uint64_t seed) {
    testing_support::TempFolder folder;
    game::SessionOptions o;
    o.seed = seed;
    o.saveFolder = folder.path();
    o.autopilot = true;
    game::Session session(o);
    runtime::NullCanvas canvas(&session.assets());
    state::GameValues& v = session.values();
    // As the training menus leave them.
    v.shell.DEMO = mode;
    v.practice.NB_LEVEL = level;
    session.world().enter(drill.screen);
    const int budget = v.match.PointsMAX * kShuttleFrames;
    Ending e;
    for (; e.frames < budget && v.match.victory == state::Victory::Running; ++e.frames) {
        session.step(canvas);
    }
    e.ended = v.match.victory != state::Victory::Running;
    e.in = v.practice.i_In;
    e.out = v.practice.i_Out;
    return e;
}

std::string describe(const drills::Drill& drill, int level, std::uint64_t seed) {
    return std::string(drill.name) + " level " + std::to_string(level) + " seed " +
           std::to_string(seed);
}

TEST(DrillAutopilotFlow, EveryQuickDrillAndLevelEndsWithItsLengthCounted) {
    for (const drills::Drill* drill : drills::kDrills) {
        for (int level = 0; level < drills::kDrillLevels; ++level) {
            for (std::uint64_t seed = 1; seed <= 3; ++seed) {
                const std::string what = describe(*drill, level, seed);
                const Ending e = playDrill(*drill, level, state::PlayMode::QuickPlay, seed);
                EXPECT_TRUE(e.ended) << what << ": no end after " << e.frames << " frames";
                EXPECT_EQ(e.in + e.out, drills::kQuickShuttles) << what;
            }
        }
    }
}

TEST(DrillAutopilotFlow, EveryCareerDrillAndLevelEndsWithItsLengthCounted) {
    for (const drills::Drill* drill : drills::kDrills) {
        for (int level = 0; level < drills::kDrillLevels; ++level) {
            const std::uint64_t seed = 7 + static_cast<std::uint64_t>(level);
            const std::string what = describe(*drill, level, seed);
            const Ending e = playDrill(*drill, level, state::PlayMode::Career, seed);
            EXPECT_TRUE(e.ended) << what << ": no end after " << e.frames << " frames";
            EXPECT_EQ(e.in + e.out, drills::kCareerShuttles) << what;
        }
    }
}

}  // namespace
