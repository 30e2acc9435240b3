// A returned shuttle never overshoots its marker: a last step that would pass it ends on it.
// The opponent waiting on the marker must decide against such a flight as against one that
// stops short of its marker: it sees the same classes, in the same frames, within reach.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "adv_court.h"
#include "rally/opponent/adv.h"
#include "rally/shuttle/shuttle.h"
#include "runtime/geometry.h"

namespace {

using adv_testing::AdvCourt;
using rally::AdvState;

struct Landing {
    bool clamped = false;  // the last step ended exactly on the marker
    bool sawLow = false;   // the opponent saw the shuttle as V38 within reach
    AdvState decision = AdvState::ADV_PREPA_FRAP;
};

// A level-1 opponent's court with the user standing still in cell 8, and a smash (the
// user's "DRIVE2") launched from (520, startY) at the opponent's court.
rally::Shuttle& launchSmash(AdvCourt& court, double startY) {
    court.values.opponentSetup.niveau_ADV = 1;
    court.enter();
    court.user().returns = false;
    court.user().runs = false;
    court.user().x = 500;
    court.user().y = 1000;  // cell 8
    court.frame();
    return court.launch(rally::VOR::kKind, "DRIVE2", {520, startY}, {480, 260});
}

// A smash (the user's "DRIVE2") from (x, y) at a level-1 opponent waiting on the marker with
// the coin at 0: it lets V28 fall, plays the low stroke at V38 and the late pose at Vsol.
Landing smashAtAWaitingOpponent(double startY) {
    AdvCourt court;
    rally::Shuttle& shot = launchSmash(court, startY);
    rally::ADV& adv = court.adv();
    adv.x = court.marker().x;
    adv.y = court.marker().y;
    adv.setState(AdvState::ADV_PREPA_FRAP);
    court.values.opponent.ADV_strategie = 0;

    Landing landing;
    double before = std::hypot(shot.x - court.marker().x, shot.y - court.marker().y);
    for (int f = 0; f < 200 && adv.is(AdvState::ADV_PREPA_FRAP); ++f) {
        const std::string seen = shot.heightClass();
        court.frame();
        if (seen == "V38" && court.values.rally.fanion_Hitbox_Circle_ADV == 1)
            landing.sawLow = true;
        if (!shot.active()) break;
        const double now = std::hypot(shot.x - court.marker().x, shot.y - court.marker().y);
        if (now == 0 && before > 0) landing.clamped = true;
        before = now;
    }
    landing.decision = adv.state();
    return landing;
}

TEST(AdvClampedLanding, TheWaitingOpponentDecidesAsAgainstAFlightThatStopsShort) {
    int clampedLow = 0;
    int shortLow = 0;
    for (double y = 900; y <= 1100; y += 2) {
        SCOPED_TRACE("smash from y " + std::to_string(y));
        const Landing landing = smashAtAWaitingOpponent(y);
        const AdvState expected =
            landing.sawLow ? AdvState::ADV_FRAP_BEGIN_V38 : AdvState::ADV_FLASH;
        EXPECT_EQ(rally::stateName(landing.decision), rally::stateName(expected))
            << (landing.clamped ? "clamped" : "stopped short");
        if (landing.sawLow) ++(landing.clamped ? clampedLow : shortLow);
    }
    // Both kinds of landing were tried with a low shuttle to play.
    EXPECT_GT(clampedLow, 0);
    EXPECT_GT(shortLow, 0);
}

// The opponent that has just come onto the marker, in the frame a smash shows V38, still
// stands where its picture first met the marker. The next frame it steps onto the marker and
// must take the low stroke whether the smash's last step ended on the marker or short of it.
struct Arrival {
    const char* from;
    runtime::Vec2 offset;  // from the marker, where the run stopped
};

// Where runs from the net side stopped in scripted matches.
constexpr Arrival kArrivals[] = {
    {"net side, left", {-20, 48}},
    {"net side, far left", {-44, 15}},
    {"net side, right", {30, 45}},
    {"straight from the net", {0, 44}},
};

Landing smashAtAnArrivingOpponent(double startY, runtime::Vec2 offset) {
    AdvCourt court;
    rally::Shuttle& shot = launchSmash(court, startY);
    rally::ADV& adv = court.adv();
    adv.setState(AdvState::ADV_PREPA_FRAP);
    court.values.opponent.ADV_strategie = 0;

    Landing landing;
    for (int f = 0; f < 200 && adv.is(AdvState::ADV_PREPA_FRAP); ++f) {
        court.frame();
        if (!shot.active() || shot.heightClass() != "V38") continue;
        landing.sawLow = true;
        landing.clamped = std::hypot(shot.x - court.marker().x, shot.y - court.marker().y) < 1e-9;
        adv.x = court.marker().x + offset.x;
        adv.y = court.marker().y + offset.y;
        EXPECT_TRUE(runtime::overlaps(adv.box(), court.marker().box())) << "not on the marker";
        court.frame();
        break;
    }
    landing.decision = adv.state();
    return landing;
}

TEST(AdvClampedLanding, TheArrivingOpponentPlaysTheLowStrokeOnEitherLanding) {
    for (const Arrival& arrival : kArrivals) {
        SCOPED_TRACE(arrival.from);
        int clamped = 0;
        int stoppedShort = 0;
        for (double y = 900; y <= 1100; y += 2) {
            const Landing landing = smashAtAnArrivingOpponent(y, arrival.offset);
            if (!landing.sawLow) continue;
            EXPECT_EQ(rally::stateName(landing.decision),
                      rally::stateName(AdvState::ADV_FRAP_BEGIN_V38))
                << "smash from y " << y << (landing.clamped ? ", clamped" : ", stopped short");
            ++(landing.clamped ? clamped : stoppedShort);
        }
        EXPECT_GT(clamped, 0);
        EXPECT_GT(stoppedShort, 0);
    }
}

}  // namespace
