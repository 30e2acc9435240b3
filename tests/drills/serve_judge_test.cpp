// The serve drill's line judge: the user's serve is in only strictly inside the level's
// zone for the drawn side; nothing but a serve in flight changes the call.
#include "drills/serve_judge.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "drills/drills.h"
#include "play/scoreboards.h"
#include "rally/shuttle/shuttle.h"
#include "support/rally_world.h"

namespace {

class ServeWorld : public testing_support::RallyWorld {
  public:
    ServeWorld() : RallyWorld("SERVE") {
        rally::registerShuttles(catalog);
        drills::registerDrills(catalog, play::Scoreboard_Practice::kKind);
        catalog.addScreen({"SERVE", {}, nullptr});
        enter();
        world->create("FAULT_Train_Serve", 0, 0);
    }

    // The call on a serve of `profile` aimed at (x, y), one frame into its flight.
    int call(int level, int side, double x, double y, std::string_view profile = "CLEAR_SERVE") {
        values.practice.NB_LEVEL = level;
        values.practice.loterie_Serve = side;
        for (runtime::Object* s : world->all(rally::VOR::kKind)) world->destroy(*s);
        launch("VOR", profile, {480, 900}, {x, y});
        frame();
        return values.match.faute;
    }
};

TEST(ServeJudge, CreationClearsTheCallAndSetsTheMatchCourtLines) {
    ServeWorld w;
    w.values.match.faute = 1;
    w.values.court.XL = 0;
    w.world->create("FAULT_Train_Serve", 0, 0);
    EXPECT_EQ(w.values.match.faute, 0);
    EXPECT_EQ(w.values.court.XL, 309);
    EXPECT_EQ(w.values.court.XM, 511);
    EXPECT_EQ(w.values.court.XR, 705);
    EXPECT_EQ(w.values.court.YH1, 40);
    EXPECT_EQ(w.values.court.YH2, 433);
    EXPECT_EQ(w.values.court.YM, 597);
    EXPECT_EQ(w.values.court.YL2, 755);
    EXPECT_EQ(w.values.court.YL1, 1154);
}

struct Serve {
    int level;
    int side;
    double x;
    double y;
    bool out;
};

const Serve kServes[] = {
    // the widened side line at level 0 only
    {0, 0, 300, 300, false},
    {1, 0, 300, 300, true},
    // short of the short service line: in to level 1, out from level 2
    {1, 0, 400, 500, false},
    {2, 0, 400, 500, true},
    // the centre line is out on both sides, at every level
    {0, 0, 511, 300, true},
    {0, 1, 511, 300, true},
    {1, 0, 511, 300, true},
    {1, 1, 511, 300, true},
    {2, 0, 511, 300, true},
    {2, 1, 511, 300, true},
    {3, 0, 511, 300, true},
    {3, 1, 511, 300, true},
    // a serve into the wrong half
    {0, 0, 600, 300, true},
    {0, 1, 400, 300, true},
    // the user's own half
    {0, 0, 400, 800, true},
};

std::string what(const Serve& s) {
    return "level " + std::to_string(s.level) + " side " + std::to_string(s.side) + " at (" +
           std::to_string(s.x) + ", " + std::to_string(s.y) + ")";
}

TEST(ServeJudge, CallsTheServesOfTheDrillCases) {
    for (const Serve& s : kServes) {
        ServeWorld w;
        EXPECT_EQ(w.call(s.level, s.side, s.x, s.y), s.out ? 1 : 0) << what(s);
    }
}

struct Bounds {
    int level;
    int side;
    double left, right, top, bottom;
};

const Bounds kBounds[] = {
    {0, 0, 245, 511, 40, 597},  {0, 1, 511, 760, 40, 597},  {1, 0, 309, 511, 40, 597},
    {1, 1, 511, 705, 40, 597},  {2, 0, 309, 511, 106, 433}, {2, 1, 511, 705, 106, 433},
    {3, 0, 355, 469, 106, 433}, {3, 1, 547, 661, 106, 433},
};

TEST(ServeJudge, EveryBoundOfEveryZoneIsOutAndAPixelInsideIsIn) {
    for (const Bounds& b : kBounds) {
        const double midX = (b.left + b.right) / 2;
        const double midY = (b.top + b.bottom) / 2;
        const Serve edges[] = {
            {b.level, b.side, b.left, midY, true},
            {b.level, b.side, b.left + 1, midY, false},
            {b.level, b.side, b.right, midY, true},
            {b.level, b.side, b.right - 1, midY, false},
            {b.level, b.side, midX, b.top, true},
            {b.level, b.side, midX, b.top + 1, false},
            {b.level, b.side, midX, b.bottom, true},
            {b.level, b.side, midX, b.bottom - 1, false},
            {b.level, b.side, b.left + 1, b.top + 1, false},
        };
        ServeWorld w;
        for (const Serve& s : edges) {
            EXPECT_EQ(w.call(s.level, s.side, s.x, s.y), s.out ? 1 : 0) << what(s);
        }
    }
}

TEST(ServeJudge, EveryServeProfileIsJudged) {
    for (std::string_view profile : {"CLEAR_SERVE", "DROP_SERVE", "MID_SERVE"}) {
        ServeWorld w;
        EXPECT_EQ(w.call(1, 0, 300, 300, profile), 1) << profile;
        EXPECT_EQ(w.call(1, 0, 400, 300, profile), 0) << profile;
    }
}

TEST(ServeJudge, OnlyAServeInFlightChangesTheCall) {
    ServeWorld w;
    EXPECT_EQ(w.call(1, 0, 300, 300), 1);
    // A rally shot aimed inside the zone leaves the out call standing.
    EXPECT_EQ(w.call(1, 0, 400, 300, "CLEAR"), 1);
    // So does the marker moving with no shuttle in flight.
    for (runtime::Object* s : w.world->all(rally::VOR::kKind)) w.world->destroy(*s);
    w.marker(400, 300);
    w.frame();
    EXPECT_EQ(w.values.match.faute, 1);
    // A side the drill never draws calls nothing.
    EXPECT_EQ(w.call(1, 2, 400, 300), 1);
}

}  // namespace
