#include "rally/landing.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "landing_world.h"
#include "rally/game_end.h"
#include "rally/practice_targets.h"
#include "rally/shuttle.h"

using state::code;

namespace {

using landing_testing::LandingWorld;

// ---- Match ----

struct PointCase {
    const char* kind;
    int faute;
    int scorej;  // after the landing
    int scoreadv;
    int serviceover;
};

// The striker wins an in-call, the other side an out-call; the winner serves next.
const PointCase kPoints[] = {
    {"VOR", 0, 1, 0, 2},
    {"VOR", 1, 0, 1, 1},
    {"VO", 0, 0, 1, 1},
    {"VO", 1, 1, 0, 2},
};

TEST(Landing, InAMatchTheLandingScoresAndNamesTheNextServer) {
    for (const PointCase& c : kPoints) {
        LandingWorld w;
        w.match();
        w.values.match.faute = c.faute;
        w.marker(400, 600);
        rally::Shuttle& shuttle = w.landed(c.kind);
        rally::onLandingTimer(*w.world, shuttle);
        const std::string what = std::string(c.kind) + " faute " + std::to_string(c.faute);
        EXPECT_EQ(w.values.match.scorej, c.scorej) << what;
        EXPECT_EQ(w.values.match.scoreadv, c.scoreadv) << what;
        EXPECT_EQ(code(w.values.match.serviceover), c.serviceover) << what;
        EXPECT_FALSE(w.world->exists(c.kind)) << what << ": the shuttle is removed";
        EXPECT_EQ(w.values.practice.scoreIN + w.values.practice.scoreOUT, 0) << what;
    }
}

struct TimerCase {
    const char* kind;
    int frames;  // from the first contact
};

// The shuttles' own timers lead here: a shuttle that comes down on its marker scores once,
// its landing time after the contact.
TEST(Landing, TheShuttlesLandingTimerScoresOnceAfterItsTime) {
    for (const TimerCase c :
         {TimerCase{"VOR", rally::kLandingFramesVOR}, TimerCase{"VO", rally::kLandingFramesVO}}) {
        LandingWorld w;
        w.match();
        w.marker(400, 600);
        w.landed(c.kind);
        w.frame();  // first contact: the timer starts
        w.frame(c.frames - 1);
        EXPECT_EQ(w.values.match.scorej + w.values.match.scoreadv, 0) << c.kind;
        w.frame();
        EXPECT_EQ(w.values.match.scorej + w.values.match.scoreadv, 1) << c.kind;
        w.frame(100);
        EXPECT_EQ(w.values.match.scorej + w.values.match.scoreadv, 1) << c.kind;
    }
}

TEST(Landing, AShuttleStruckBackNeverScores) {
    LandingWorld w;
    w.match();
    w.marker(400, 600);
    rally::Shuttle& shuttle = w.landed("VO");
    w.frame(10);
    w.world->deactivate(shuttle);
    w.frame(200);
    EXPECT_EQ(w.values.match.scorej + w.values.match.scoreadv, 0);
}

TEST(Landing, ACourtWithNoScoreboardAndNoTargetOnlyRemovesTheShuttle) {
    for (const char* kind : {"VO", "VOR"}) {
        LandingWorld w;
        w.values.rally.st1 = 1;
        w.values.rally.fanion = 5;
        w.values.rally.derniercoup = 1;
        w.marker(400, 300);
        rally::onLandingTimer(*w.world, w.landed(kind));
        EXPECT_EQ(
            w.values.match.scorej + w.values.match.scoreadv + code(w.values.match.serviceover), 0)
            << kind;
        EXPECT_EQ(w.values.practice.scoreIN + w.values.practice.scoreOUT, 0) << kind;
        EXPECT_EQ(w.count("SL"), 0) << kind;
        EXPECT_FALSE(w.world->exists(kind)) << kind;
    }
}

struct FlyerCase {
    int pointsMax;
    int scorej;  // before the point
    int scoreadv;
    int oldCligno;
    bool userWins;
    bool flyer;
};

// The flyer tells a change of server while the game goes on, never at a game's end.
const FlyerCase kFlyers[] = {
    {21, 0, 0, 0, true, true},  // the first point always announces
    {21, 0, 0, 0, false, true},
    {21, 5, 3, 2, true, false},  // the server wins: nothing to announce
    {21, 5, 3, 2, false, true},
    {21, 20, 20, 1, true, true},    // 21-20 goes on
    {21, 20, 20, 2, false, true},   // 20-21 goes on
    {21, 20, 19, 1, true, false},   // 21-19 ends the game
    {21, 21, 21, 1, true, true},    // 22-21 goes on
    {21, 22, 21, 1, true, false},   // 23-21 ends at deuce
    {21, 21, 22, 2, false, false},  // 21-23 likewise
    {21, 29, 29, 1, true, false},   // 30-29: the cap
    {21, 29, 29, 2, false, false},
    {21, 28, 28, 1, true, true},   // 29-28 goes on
    {5, 4, 4, 1, true, true},      // 5-4 does not win a game to 5
    {5, 4, 3, 1, true, false},     // 5-3 does
    {11, 10, 9, 1, true, false},   // 11-9
    {11, 10, 10, 2, false, true},  // 10-11
};

TEST(Landing, TheServiceOverFlyerShowsOnlyWhileTheGameGoesOn) {
    for (const FlyerCase& c : kFlyers) {
        LandingWorld w;
        w.match();
        w.values.match.PointsMAX = c.pointsMax;
        w.values.match.scorej = c.scorej;
        w.values.match.scoreadv = c.scoreadv;
        w.values.match.Old_Cligno = c.oldCligno;
        w.values.match.faute = 0;
        w.marker(400, c.userWins ? 300 : 900);
        rally::onLandingTimer(*w.world, w.landed(c.userWins ? "VOR" : "VO"));
        const std::string what = std::to_string(c.scorej) + "-" + std::to_string(c.scoreadv) +
                                 (c.userWins ? " user" : " opponent") + " to " +
                                 std::to_string(c.pointsMax);
        EXPECT_EQ(w.count("Message_Serviceover"), c.flyer ? 1 : 0) << what;
        // The server last announced follows the serve even when the flyer is left out.
        EXPECT_EQ(w.values.match.Old_Cligno, c.userWins ? 2 : 1) << what;
        if (c.flyer) {
            const runtime::Object* flyer = w.world->find("Message_Serviceover");
            EXPECT_EQ(flyer->x, 410) << what;
            EXPECT_EQ(flyer->y, 612) << what;
        }
    }
}

TEST(Landing, TheVenueFloorPicksThePinkFlyer) {
    struct Floor {
        int floor;
        const char* flyer;  // none for a floor out of range
    };
    const Floor floors[] = {{0, "Message_Serviceover"},
                            {1, "Message_Serviceover"},
                            {2, "Message_Serviceover_Pink"},
                            {3, "Message_Serviceover_Pink"},
                            {4, "Message_Serviceover"},
                            {5, "Message_Serviceover_Pink"},
                            {6, "Message_Serviceover"},
                            {7, nullptr},
                            {-1, nullptr}};
    for (const Floor& f : floors) {
        LandingWorld w;
        w.match();
        w.values.match.Open_Floor = f.floor;
        w.marker(400, 300);
        rally::onLandingTimer(*w.world, w.landed("VOR"));
        const int flyers = w.count("Message_Serviceover") + w.count("Message_Serviceover_Pink");
        EXPECT_EQ(flyers, f.flyer != nullptr ? 1 : 0) << f.floor;
        if (f.flyer != nullptr) {
            EXPECT_EQ(w.count(f.flyer), 1) << f.floor;
        }
        EXPECT_EQ(w.values.match.Old_Cligno, 2) << f.floor;
    }
}

TEST(Landing, NoInertStandInIsMadeForKindsNotYetBuilt) {
    LandingWorld w(false);
    w.match();
    w.values.practice.NB_LEVEL = 0;
    w.values.rally.st1 = 1;
    w.target("Target_Drive_Obj_Rk");
    w.marker(400, 900);
    rally::onLandingTimer(*w.world, w.landed("VO"));
    EXPECT_EQ(w.values.match.scoreadv, 1);
    EXPECT_EQ(w.values.practice.scoreOUT, 1);
    for (const char* kind : {"Message_Serviceover", "SL"}) {
        for (runtime::Object* o : w.world->objects()) EXPECT_FALSE(o->is(kind)) << kind;
    }
}

TEST(GameEnd, FollowsTheScoringRule) {
    struct End {
        int a, b, max;
        bool ends;
    };
    const End ends[] = {{21, 19, 21, true},  {21, 20, 21, false}, {22, 20, 21, true},
                        {29, 28, 21, false}, {30, 29, 21, true},  {29, 30, 21, true},
                        {5, 3, 5, true},     {5, 4, 5, false},    {0, 0, 21, false},
                        {19, 21, 21, true},  {11, 9, 11, true},   {12, 11, 11, false}};
    for (const End& e : ends) {
        EXPECT_EQ(rally::gameEnds(e.a, e.b, e.max), e.ends) << e.a << "-" << e.b << " to " << e.max;
    }
}

// The opponent's late pose can end before the user's shot has landed: the point still
// goes to the user, once.
TEST(Landing, AReturnTakenOutOfPlayUnlandedStillScoresOnce) {
    LandingWorld w;
    w.match();
    w.values.match.faute = 0;
    w.values.match.Old_Cligno = 2;
    w.marker(400, 300);
    w.landed("VOR");
    w.frame(5);
    rally::scorePendingReturn(*w.world);
    EXPECT_EQ(w.values.match.scorej, 1);
    EXPECT_EQ(code(w.values.match.serviceover), 2);
    EXPECT_FALSE(w.world->exists("VOR"));
    rally::scorePendingReturn(*w.world);
    w.frame(100);
    EXPECT_EQ(w.values.match.scorej + w.values.match.scoreadv, 1);
}

// ---- Drills ----

const rally::TargetFamily* const kFamilies[] = {&rally::kServeFamily, &rally::kClearFamily,
                                                &rally::kDropFamily, &rally::kDriveFamily};

struct DrillShot {
    int fanion;
    int derniercoup;
    bool in;
};

// A return counts on target only once the marker has lain on it for two frames, and only
// when the user struck it.
const DrillShot kShots[] = {
    {2, 1, true}, {9, 1, true}, {1, 1, false}, {0, 1, false}, {5, 0, false}};

TEST(Landing, AReturnedDrillShuttleCountsByTheOnTargetRule) {
    for (const rally::TargetFamily* family : kFamilies) {
        for (const DrillShot& s : kShots) {
            for (int level = 0; level < rally::kDrillLevels; ++level) {
                LandingWorld w;
                w.values.practice.NB_LEVEL = level;
                w.target(family->targets[static_cast<std::size_t>(level)]);
                w.marker(600, 200);
                rally::Shuttle& shuttle = w.landed("VOR", "CLEAR");
                w.values.rally.st1 = 1;
                w.values.match.faute = 0;
                w.values.rally.fanion = s.fanion;
                w.values.rally.derniercoup = s.derniercoup;
                rally::onLandingTimer(*w.world, shuttle);
                const std::string what =
                    std::string(family->name) + " level " + std::to_string(level) + " fanion " +
                    std::to_string(s.fanion) + " derniercoup " + std::to_string(s.derniercoup);
                EXPECT_EQ(w.values.practice.scoreIN, s.in ? 1 : 0) << what;
                EXPECT_EQ(w.values.practice.scoreOUT, s.in ? 0 : 1) << what;
                EXPECT_EQ(w.values.match.Cligno, s.in ? 2 : 1) << what;
                EXPECT_EQ(w.values.rally.st1, 0) << what;
                EXPECT_FALSE(rally::familyPresent(*w.world, *family)) << what;
                ASSERT_EQ(w.count("SL"), 1) << what;
                const runtime::Object* spot = w.world->find("SL");
                EXPECT_EQ(spot->x, 527) << what;
                EXPECT_EQ(spot->y, family->startSpotY[static_cast<std::size_t>(level)]) << what;
            }
        }
    }
}

TEST(Landing, TheStartSpotComesBackAtTheLevelsPlace) {
    struct Spot {
        const rally::TargetFamily* family;
        std::array<double, 4> y;
    };
    // Held against the table by hand: the serve drill's level 0 comes back at 630.
    const Spot spots[] = {{&rally::kDriveFamily, {930, 830, 730, 630}},
                          {&rally::kClearFamily, {930, 830, 730, 630}},
                          {&rally::kDropFamily, {800, 830, 730, 630}},
                          {&rally::kServeFamily, {630, 1030, 630, 630}}};
    for (const Spot& s : spots) EXPECT_EQ(s.family->startSpotY, s.y) << s.family->name;
}

TEST(Landing, AFedShuttleNotReturnedCountsOutAtEveryLevel) {
    for (const rally::TargetFamily* family :
         {&rally::kClearFamily, &rally::kDropFamily, &rally::kDriveFamily}) {
        for (int level = 0; level < rally::kDrillLevels; ++level) {
            LandingWorld w;
            w.values.practice.NB_LEVEL = level;
            w.values.rally.fanion = 7;  // even a marker counted on target does not help
            w.values.rally.derniercoup = 1;
            w.target(family->targets[static_cast<std::size_t>(level)]);
            w.marker(500, 900);
            w.landed("VO", "CLEAR_SERVE");
            w.frame();
            ASSERT_EQ(w.values.rally.st1, 1);
            w.frame(rally::kLandingFramesVO);
            const std::string what = std::string(family->name) + " " + std::to_string(level);
            EXPECT_EQ(w.values.practice.scoreOUT, 1) << what;
            EXPECT_EQ(w.values.practice.scoreIN, 0) << what;
            EXPECT_EQ(w.values.match.Cligno, 1) << what;
            EXPECT_FALSE(w.world->exists("VO")) << what;
            ASSERT_EQ(w.count("SL"), 1) << what;
            EXPECT_EQ(w.world->find("SL")->y, family->startSpotY[static_cast<std::size_t>(level)])
                << what;
        }
    }
}

TEST(Landing, ADrillFamilyWaitsForTheShuttleToHaveLanded) {
    for (const char* kind : {"VO", "VOR"}) {
        LandingWorld w;
        w.target("Target_Clear_Obj_Rk");
        w.marker(400, 300);
        rally::Shuttle& shuttle = w.landed(kind);
        w.values.rally.st1 = 0;
        w.values.rally.fanion = 4;
        w.values.rally.derniercoup = 1;
        rally::onLandingTimer(*w.world, shuttle);
        EXPECT_EQ(w.values.practice.scoreIN + w.values.practice.scoreOUT, 0) << kind;
        EXPECT_TRUE(w.world->exists("Target_Clear_Obj_Rk")) << kind;
        EXPECT_EQ(w.count("SL"), 0) << kind;
    }
}

struct ServeCase {
    const char* name;
    int faute;
    int st1;
    int fanion;
    int scoreIN;
    int scoreOUT;  // both 0: nothing counted
};

TEST(Landing, TheServeDrillCountsAServeCalledOutWhateverTheMarkerCounted) {
    const ServeCase cases[] = {
        {"out, on target", 1, 1, 9, 0, 1},     {"out, not yet landed", 1, 0, 9, 0, 1},
        {"in, on target", 0, 1, 3, 1, 0},      {"in, off target", 0, 1, 1, 0, 1},
        {"in, not yet landed", 0, 0, 3, 0, 0},
    };
    for (const ServeCase& c : cases) {
        LandingWorld w;
        w.values.practice.NB_LEVEL = 1;
        w.target("Target_Serve_Obj_Int");
        w.marker(400, 300);
        rally::Shuttle& shuttle = w.landed("VOR", "CLEAR_SERVE");
        w.values.match.faute = c.faute;
        w.values.rally.st1 = c.st1;
        w.values.rally.fanion = c.fanion;
        w.values.rally.derniercoup = 1;
        rally::onLandingTimer(*w.world, shuttle);
        EXPECT_EQ(w.values.practice.scoreIN, c.scoreIN) << c.name;
        EXPECT_EQ(w.values.practice.scoreOUT, c.scoreOUT) << c.name;
        const bool counted = c.scoreIN + c.scoreOUT > 0;
        EXPECT_EQ(w.count("SL"), counted ? 1 : 0) << c.name;
        if (counted) {
            EXPECT_EQ(w.world->find("SL")->y, 1030) << c.name;
        }
    }
}

TEST(Landing, OtherDrillsDoNotReadTheLineCall) {
    LandingWorld w;
    w.target("Target_Drop_Obj_Adv");
    w.values.practice.NB_LEVEL = 2;
    w.marker(400, 300);
    rally::Shuttle& shuttle = w.landed("VOR", "DROP");
    w.values.match.faute = 1;
    w.values.rally.st1 = 1;
    w.values.rally.fanion = 3;
    w.values.rally.derniercoup = 1;
    rally::onLandingTimer(*w.world, shuttle);
    EXPECT_EQ(w.values.practice.scoreIN, 1);
}

struct OrderCase {
    const char* kind;
    const char* first;   // the target of the family that counts
    const char* second;  // left standing
    double spotY;        // level 0
};

// One family counts one shuttle, tried in each shuttle's own order.
TEST(Landing, OnlyTheFirstFamilyPresentCounts) {
    const OrderCase cases[] = {
        {"VO", "Target_Drive_Obj_Rk", "Target_Drop_Obj_Rk", 930},
        {"VO", "Target_Drop_Obj_Rk", "Target_Clear_Obj_Rk", 800},
        {"VOR", "Target_Serve_Obj_Rk", "Target_Drive_Obj_Rk", 630},
        {"VOR", "Target_Drive_Obj_Rk", "Target_Clear_Obj_Rk", 930},
        {"VOR", "Target_Clear_Obj_Rk", "Target_Drop_Obj_Rk", 930},
    };
    for (const OrderCase& c : cases) {
        LandingWorld w;
        w.values.practice.NB_LEVEL = 0;
        w.target(c.second);
        w.target(c.first);
        w.marker(400, 300);
        rally::Shuttle& shuttle = w.landed(c.kind);
        w.values.rally.st1 = 1;
        w.values.match.faute = 0;
        rally::onLandingTimer(*w.world, shuttle);
        const std::string what = std::string(c.kind) + " " + c.first;
        EXPECT_EQ(w.values.practice.scoreIN + w.values.practice.scoreOUT, 1) << what;
        EXPECT_FALSE(w.world->exists(c.first)) << what;
        EXPECT_TRUE(w.world->exists(c.second)) << what;
        ASSERT_EQ(w.count("SL"), 1) << what;
        EXPECT_EQ(w.world->find("SL")->y, c.spotY) << what;
    }
}

TEST(Landing, ALevelOutOfRangeCountsButBringsNoStartSpot) {
    for (int level : {-1, 4}) {
        LandingWorld w;
        w.values.practice.NB_LEVEL = level;
        w.target("Target_Clear_Obj_Exp");
        w.marker(400, 300);
        rally::Shuttle& shuttle = w.landed("VOR");
        w.values.rally.st1 = 1;
        rally::onLandingTimer(*w.world, shuttle);
        EXPECT_EQ(w.values.practice.scoreOUT, 1) << level;
        EXPECT_EQ(w.count("SL"), 0) << level;
    }
}

// ---- The marker's count ----

TEST(LandingMarker, CountsTheFramesItLiesOnATargetWhileAShuttleFlies) {
    LandingWorld w;
    w.target("Target_Clear_Obj_Rk", 400, 300);
    w.marker(400 + landing_testing::kTargetHalfWidth + 5, 300);  // its edge on the target
    w.landed("VOR");
    w.values.rally.fanion = 0;
    w.frame(3);
    EXPECT_EQ(w.values.rally.fanion, 3);
    w.marker(400, 300 + landing_testing::kTargetHalfHeight + 11);  // clear of it
    w.frame(2);
    EXPECT_EQ(w.values.rally.fanion, 3);
}

TEST(LandingMarker, ATargetOutOfPlayIsNotCounted) {
    LandingWorld w;
    runtime::Object& target = w.target("Target_Drop_Obj_Int", 400, 300);
    w.marker(400, 300);
    w.landed("VOR");
    w.world->deactivate(target);
    w.values.rally.fanion = 0;
    w.frame(4);
    EXPECT_EQ(w.values.rally.fanion, 0);
}

// The whole drill cycle twice, with the next target where the last one was and the marker
// still on it: the second shot, aimed wide, must not inherit the first one's count.
TEST(LandingMarker, ANewTargetNeverInheritsTheLastOnesCount) {
    LandingWorld w;
    w.values.practice.NB_LEVEL = 0;
    auto shoot = [&](double toX, double toY) {
        w.marker(toX, toY);
        w.landed("VOR", "CLEAR");  // the user's return, landing where it was aimed
        w.values.rally.derniercoup = 1;
        w.frame(1 + rally::kLandingFramesVOR);
    };

    w.target("Target_Clear_Obj_Rk", 400, 300);
    shoot(400, 300);
    ASSERT_EQ(w.values.practice.scoreIN, 1);
    ASSERT_EQ(w.count("SL"), 1);

    // The user walks onto the start spot: it goes, the count restarts, the next target
    // comes. Frames pass before the next shuttle, with the marker still on the target.
    w.world->destroy(*w.world->find("SL"));
    w.values.rally.fanion = 0;
    w.target("Target_Clear_Obj_Rk", 400, 300);
    w.frame(30);
    EXPECT_EQ(w.values.rally.fanion, 0);

    shoot(650, 500);
    EXPECT_EQ(w.values.practice.scoreIN, 1);
    EXPECT_EQ(w.values.practice.scoreOUT, 1);
}

TEST(LandingMarker, ClosingADrillShuttleStartsTheCountAgain) {
    LandingWorld w;
    w.target("Target_Drive_Obj_Rk");
    w.marker(400, 300);
    rally::Shuttle& shuttle = w.landed("VOR", "DRIVE");
    w.values.rally.st1 = 1;
    w.values.rally.fanion = 12;
    rally::onLandingTimer(*w.world, shuttle);
    EXPECT_EQ(w.values.rally.fanion, 0);
}

}  // namespace
