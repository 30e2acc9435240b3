// How a drill counts its shuttles: on or off the practice target, the start spot brought
// back, and the landing marker's frames over a target.
#include "drills/drill_landing.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "drills/practice_targets.h"
#include "rally/landing_world.h"
#include "rally/shuttle/landing.h"
#include "rally/shuttle/shuttle.h"

namespace {

using landing_testing::LandingWorld;

// ---- Drills ----

const drills::TargetFamily* const kFamilies[] = {&drills::kServeFamily, &drills::kClearFamily,
                                                 &drills::kDropFamily, &drills::kDriveFamily};

// One hand-set marker count and last striker, with the verdict expected. The rows in kShots fix
// the boundary: a fanion of 2 with derniercoup 1 scores in, while 1 and 0 score out. The last row,
// 5 with derniercoup 0, scores out because a long count is not enough when the user was not the
// last to strike.
struct DrillShot {
    int fanion;
    int derniercoup;
    bool in;
};

// A return counts on target only once the marker has lain on it for two frames, and only
// when the user struck it.
const DrillShot kShots[] = {
    {2, 1, true}, {9, 1, true}, {1, 1, false}, {0, 1, false}, {5, 0, false}};

// Calls onLandingTimer directly, so no frame runs between setting the values and judging them, and
// the marker cannot change fanion in between. Each combination gets its own LandingWorld, which
// lets the scores be compared with 0 and 1 rather than with running totals.
TEST(DrillLanding, AReturnedDrillShuttleCountsByTheOnTargetRule) {
    for (const drills::TargetFamily* family : kFamilies) {
        for (const DrillShot& s : kShots) {
            for (int level = 0; level < drills::kDrillLevels; ++level) {
                LandingWorld w;
                w.values.practice.NB_LEVEL = level;
                w.target(family->targets[static_cast<std::size_t>(level)]);
                w.marker(600, 200);
                rally::Shuttle& shuttle = w.landed("VOR", "CLEAR");
                // Both lines matter to the verdict: with st1 at 0 a clear, drop or drive shuttle
                // is not counted at all, and with faute at 1 the serve family scores out whatever
                // fanion says.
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
                // Cligno carries the same verdict as the scores: 2 for a shuttle on target, 1 for
                // one that is out.
                EXPECT_EQ(w.values.match.Cligno, s.in ? 2 : 1) << what;
                // Counting also closes the shuttle: st1 falls back to 0, the family's target goes,
                // and exactly one start spot stands in its place for the next round.
                EXPECT_EQ(w.values.rally.st1, 0) << what;
                EXPECT_FALSE(drills::familyPresent(*w.world, *family)) << what;
                ASSERT_EQ(w.count("SL"), 1) << what;
                const runtime::Object* spot = w.world->find("SL");
                EXPECT_EQ(spot->x, 527) << what;
                // This expectation comes from the same table the drill uses, so it proves the
                // right row and level were picked but not that the numbers are right; kSpots
                // covers the numbers.
                EXPECT_EQ(spot->y, family->startSpotY[static_cast<std::size_t>(level)]) << what;
            }
        }
    }
}

struct SpotCase {
    const drills::TargetFamily* family;
    const char* shuttle;  // the one that lands: fed and unreturned, or the user's
    // Indexed by NB_LEVEL, 0 to 3. The drop drill differs from clear and drive at level 0 only,
    // with 800 against 930.
    std::array<double, drills::kDrillLevels> y;
};

// Written out here, not read from the tables: the serve drill's level 0 spot comes back at
// 630, not at 1030 where the drill first put it.
const SpotCase kSpots[] = {
    {&drills::kServeFamily, "VOR", {630, 1030, 630, 630}},
    {&drills::kClearFamily, "VO", {930, 830, 730, 630}},
    {&drills::kClearFamily, "VOR", {930, 830, 730, 630}},
    {&drills::kDropFamily, "VO", {800, 830, 730, 630}},
    {&drills::kDropFamily, "VOR", {800, 830, 730, 630}},
    {&drills::kDriveFamily, "VO", {930, 830, 730, 630}},
    {&drills::kDriveFamily, "VOR", {930, 830, 730, 630}},
};

// The verdict is left unchecked, because the spot has to return whether the shuttle scored in or
// out. Clear, drop and drive are tried with both shuttles; the serve family has a row for VOR
// only.
TEST(DrillLanding, TheStartSpotComesBackAtTheLevelsPlace) {
    for (const SpotCase& c : kSpots) {
        for (int level = 0; level < drills::kDrillLevels; ++level) {
            const std::string what =
                std::string(c.family->name) + " " + c.shuttle + " level " + std::to_string(level);
            LandingWorld w;
            w.values.practice.NB_LEVEL = level;
            w.target(c.family->targets[static_cast<std::size_t>(level)]);
            w.marker(400, 300);
            rally::Shuttle& shuttle = w.landed(c.shuttle);
            w.values.rally.st1 = 1;
            w.values.match.faute = 0;
            rally::onLandingTimer(*w.world, shuttle);
            ASSERT_EQ(w.count("SL"), 1) << what;
            const runtime::Object* spot = w.world->find("SL");
            EXPECT_EQ(spot->x, 527) << what;
            EXPECT_EQ(spot->y, c.y[static_cast<std::size_t>(level)]) << what;
        }
    }
}

// Unlike the tests that call onLandingTimer themselves, this one lets frames do the work: the
// first frame sets st1, and the following kLandingFramesVO frames bring the count and remove the
// shuttle. The serve family is left out of the list.
TEST(DrillLanding, AFedShuttleNotReturnedCountsOutAtEveryLevel) {
    for (const drills::TargetFamily* family :
         {&drills::kClearFamily, &drills::kDropFamily, &drills::kDriveFamily}) {
        for (int level = 0; level < drills::kDrillLevels; ++level) {
            LandingWorld w;
            w.values.practice.NB_LEVEL = level;
            w.values.rally.fanion = 7;  // even a marker counted on target does not help
            w.values.rally.derniercoup = 1;
            w.target(family->targets[static_cast<std::size_t>(level)]);
            w.marker(500, 900);
            w.landed("VO", "CLEAR_SERVE");
            w.frame();
            // Checked before the wait so that a shuttle which never touched down fails here, not
            // as a puzzling missing score later.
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

// The marker count of 4 and derniercoup 1 would score in, so st1 at 0 is the one thing holding the
// count back. The target must stay and no spot may appear, or the drill would move on while its
// shuttle was still in the air.
TEST(DrillLanding, ADrillFamilyWaitsForTheShuttleToHaveLanded) {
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

// What the line call, the landing flag and the marker count hold when the timer fires, and the
// scores that must follow.
struct ServeCase {
    const char* name;
    int faute;
    int st1;
    int fanion;
    int scoreIN;
    int scoreOUT;  // both 0: nothing counted
};

// The serve drill looks at faute before anything else. With faute 1 the serve scores out even with
// st1 at 0 and a marker count of 9. With faute 0 it falls back to the usual rule: nothing until
// st1 is 1, then fanion 3 scores in and fanion 1 scores out.
TEST(DrillLanding, TheServeDrillCountsAServeCalledOutWhateverTheMarkerCounted) {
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
        // The start spot comes with the count, so the one row that counts nothing must also leave
        // no spot.
        const bool counted = c.scoreIN + c.scoreOUT > 0;
        EXPECT_EQ(w.count("SL"), counted ? 1 : 0) << c.name;
        if (counted) {
            // Level 1 is the serve drill's one level with its spot at 1030; the other three return
            // it at 630.
            EXPECT_EQ(w.world->find("SL")->y, 1030) << c.name;
        }
    }
}

// The counterpart of the serve cases: faute is 1 here too, yet the drop family scores by the
// marker count alone, and 3 frames put the shuttle in.
TEST(DrillLanding, OtherDrillsDoNotReadTheLineCall) {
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
TEST(DrillLanding, OnlyTheFirstFamilyPresentCounts) {
    // Read together, the rows give each shuttle's order: drive, drop, clear for VO, and serve,
    // drive, clear, drop for VOR. Clear and drop change places between the two.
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
        // The target that must win is created last, so code that simply took the oldest target
        // would fail.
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
        // The height helps to tell which family counted, for example 930 for drive against 800 for
        // drop. Drive and clear share 930 at level 0, so for that pair only the two checks on the
        // targets tell them apart.
        EXPECT_EQ(w.world->find("SL")->y, c.spotY) << what;
    }
}

// Levels run from 0 to 3, so -1 and 4 are the nearest values outside at either end. The score does
// not depend on the level, but the spot's place is looked up by it, and without a valid row no
// spot is made.
TEST(DrillLanding, ALevelOutOfRangeCountsButBringsNoStartSpot) {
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
    // The marker's centre is 5 beyond the target's edge, so these frames count only because the
    // boxes overlap; a test of the centre alone would leave fanion at 0.
    w.marker(400 + landing_testing::kTargetHalfWidth + 5, 300);  // its edge on the target
    w.landed("VOR");
    w.values.rally.fanion = 0;
    w.frame(3);
    EXPECT_EQ(w.values.rally.fanion, 3);
    w.marker(400, 300 + landing_testing::kTargetHalfHeight + 11);  // clear of it
    w.frame(2);
    // Leaving the target stops the count without clearing it, so fanion is a total and not an
    // unbroken run.
    EXPECT_EQ(w.values.rally.fanion, 3);
}

TEST(LandingMarker, ATargetOutOfPlayIsNotCounted) {
    LandingWorld w;
    runtime::Object& target = w.target("Target_Drop_Obj_Int", 400, 300);
    w.marker(400, 300);
    w.landed("VOR");
    // Everything else is as in a counting setup, with marker and target at the same point and a
    // shuttle in the world, so four frames would otherwise give 4.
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
    // One complete shot. The extra frame is the one in which the shuttle touches down; the landing
    // wait of kLandingFramesVOR frames follows, and its end does the scoring.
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
    // Thirty frames with the marker on the target add nothing, because no shuttle is in the world.
    // Were they counted, the next shot would start far above the two frames needed and score in
    // wherever it fell.
    EXPECT_EQ(w.values.rally.fanion, 0);

    // Well away from the target at (400, 300), so only a leftover count could put this shot in.
    // The scores are totals over both shots: one in, then one out.
    shoot(650, 500);
    EXPECT_EQ(w.values.practice.scoreIN, 1);
    EXPECT_EQ(w.values.practice.scoreOUT, 1);
}

// The timer itself must clear fanion, here from 12 to 0, rather than leave it to whatever starts
// the next round.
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
