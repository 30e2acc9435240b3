// The landing marker on the drill screens, as drawn: out of sight until the first shuttle,
// then on the court.
#include <gtest/gtest.h>

#include <string>

#include "drills/drill_kinds.h"
#include "drills/start_spot.h"
#include "rally/player/jo.h"
#include "rally/shuttle/landing_marker.h"
#include "support/harness.h"

namespace {

using drills::DrillKind;
using state::PlayMode;
using testing_support::Harness;

// Past the frame a person first looks at the drill, with the intro panel still up.
constexpr int kWaitFrames = 60;

const runtime::Box kScreen{{runtime::kScreenWidth / 2, runtime::kScreenHeight / 2},
                           {runtime::kScreenWidth / 2, runtime::kScreenHeight / 2},
                           0};

// How many of the frame's marker pictures show some of themselves on the screen.
int markersInSight(Harness& h) {
    const runtime::Picture* picture = h.session().assets().picture(rally::CO::kKind);
    if (picture == nullptr) return -1;
    const runtime::PictureInfo& info = picture->info;
    const runtime::Rect whole{0, 0, static_cast<double>(info.width),
                              static_cast<double>(info.height)};
    int seen = 0;
    for (const auto& drawn : h.canvas().find("picture", rally::CO::kKind)) {
        const runtime::Box at = runtime::placeBox(whole, info.origin, drawn.x, drawn.y, 1, 1, 0);
        if (runtime::overlaps(at, kScreen)) ++seen;
    }
    return seen;
}

struct MarkerCase {
    DrillKind kind;
    PlayMode mode;
    int level;
};

constexpr MarkerCase kMarkerCases[] = {
    {DrillKind::Clear, PlayMode::QuickPlay, 0}, {DrillKind::Drop, PlayMode::QuickPlay, 0},
    {DrillKind::Drive, PlayMode::QuickPlay, 0}, {DrillKind::Serve, PlayMode::QuickPlay, 0},
    {DrillKind::Clear, PlayMode::Career, 3},    {DrillKind::Drop, PlayMode::Career, 1},
    {DrillKind::Drive, PlayMode::Career, 2},    {DrillKind::Serve, PlayMode::Career, 0},
};

TEST(DrillMarker, WaitsOutOfSightUntilTheFirstShuttleThenShowsOnTheCourt) {
    for (const MarkerCase& c : kMarkerCases) {
        const drills::Drill& drill = drills::drillOf(c.kind);
        SCOPED_TRACE(std::string(drill.screen) +
                     (c.mode == PlayMode::Career ? " career" : " quick"));
        Harness h;
        h.values().shell.DEMO = c.mode;
        h.values().practice.NB_LEVEL = c.level;
        h.world().enter(drill.screen);
        int firstSeen = 0;
        int missing = 0;
        for (int frame = 1; frame <= kWaitFrames; ++frame) {
            h.frames(1);
            if (!h.world().exists(rally::CO::kKind)) ++missing;
            if (firstSeen == 0 && markersInSight(h) != 0) firstSeen = frame;
        }
        EXPECT_EQ(missing, 0) << "frames without a marker";
        EXPECT_EQ(firstSeen, 0) << "the frame it first shows";
        // The player on the start spot brings the shuttle, and the marker with it.
        const runtime::Object* spot = h.world().find(drills::SL::kKind);
        ASSERT_NE(spot, nullptr);
        rally::JO& jo = *h.world().find<rally::JO>();
        jo.x = spot->x;
        jo.y = spot->y;
        h.frames(2);
        EXPECT_EQ(markersInSight(h), 1);
    }
}

}  // namespace
