#include "rally/shuttle/landing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "landing_world.h"
#include "rally/game_end.h"
#include "rally/shuttle/shuttle.h"
#include "support/game_rules_tables.h"

using state::code;

namespace {

using landing_testing::LandingWorld;

// ---- Match ----

struct PointCase {
    // "VOR" is the user's shot and "VO" the opponent's.
    const char* kind;
    // The line call: 0 is in, 1 is out.
    int faute;
    int scorej;  // after the landing
    int scoreadv;
    // 2 when the user serves next, 1 when the opponent does.
    int serviceover;
};

// The striker wins an in-call, the other side an out-call; the winner serves next.
const PointCase kPoints[] = {
    {"VOR", 0, 1, 0, 2},
    {"VOR", 1, 0, 1, 1},
    {"VO", 0, 0, 1, 1},
    {"VO", 1, 1, 0, 2},
};

// Each row starts from 0-0, so the expected scores also show that the losing side gains nothing.
// For example, a "VO" called out gives 1-0 and the serve to the user.
TEST(Landing, InAMatchTheLandingScoresAndNamesTheNextServer) {
    for (const PointCase& c : kPoints) {
        LandingWorld w;
        w.match();
        w.values.match.faute = c.faute;
        // Placed before the shuttle, because landed() reads the marker's position to put the
        // shuttle on it.
        w.marker(400, 600);
        rally::Shuttle& shuttle = w.landed(c.kind);
        rally::onLandingTimer(*w.world, shuttle);
        const std::string what = std::string(c.kind) + " faute " + std::to_string(c.faute);
        EXPECT_EQ(w.values.match.scorej, c.scorej) << what;
        EXPECT_EQ(w.values.match.scoreadv, c.scoreadv) << what;
        EXPECT_EQ(code(w.values.match.serviceover), c.serviceover) << what;
        // Looked up by kind, since the landing has removed the object that the reference named.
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
        // With the contact frame already run, these bring the timer to one frame short of its end.
        // The score must still be 0 here and become 1 on the very next frame.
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
    // By now the first contact has started the timer, so this shows that taking the shuttle out of
    // play stops a landing already under way.
    w.world->deactivate(shuttle);
    w.frame(200);
    EXPECT_EQ(w.values.match.scorej + w.values.match.scoreadv, 0);
}

// Without match() the drill rules stay in force, and no target is created. Neither the match score
// nor the practice counters may move, and no start spot may appear.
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

// A score before the point, who wins it, and whether the change of server is announced.
struct FlyerCase {
    int pointsMax;
    int scorej;  // before the point
    int scoreadv;
    // The server last announced: 0 for none yet, 1 for the opponent, 2 for the user.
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

// A flyer needs both a new server and a game that goes on. At 20-19 with the opponent last
// announced, the user's point does change the server, but 21-19 ends the game, so no flyer appears
// and Old_Cligno still becomes 2.
TEST(Landing, TheServiceOverFlyerShowsOnlyWhileTheGameGoesOn) {
    for (const FlyerCase& c : kFlyers) {
        LandingWorld w;
        w.match();
        w.values.match.PointsMAX = c.pointsMax;
        w.values.match.scorej = c.scorej;
        w.values.match.scoreadv = c.scoreadv;
        w.values.match.Old_Cligno = c.oldCligno;
        w.values.match.faute = 0;
        // With the call fixed at in, the striker wins the point, so the winner is chosen by whose
        // shuttle lands, on the other side's half.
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
    std::vector<Floor> floors;
    for (const testing_support::VenueFloor& f : testing_support::kVenueFloors) {
        floors.push_back({f.floor, f.pink ? "Message_Serviceover_Pink" : "Message_Serviceover"});
    }
    // Floors on either side of the valid range get no flyer at all rather than a default one.
    floors.push_back({7, nullptr});
    floors.push_back({-1, nullptr});
    for (const Floor& f : floors) {
        LandingWorld w;
        w.match();
        w.values.match.Open_Floor = f.floor;
        w.marker(400, 300);
        rally::onLandingTimer(*w.world, w.landed("VOR"));
        // Counting both kinds together also catches a second flyer shown beside the right one.
        const int flyers = w.count("Message_Serviceover") + w.count("Message_Serviceover_Pink");
        EXPECT_EQ(flyers, f.flyer != nullptr ? 1 : 0) << f.floor;
        if (f.flyer != nullptr) {
            EXPECT_EQ(w.count(f.flyer), 1) << f.floor;
        }
        // The announced server is kept up to date even on a floor that shows no flyer.
        EXPECT_EQ(w.values.match.Old_Cligno, 2) << f.floor;
    }
}

// A host's rules with a point for every landing and no flyer.
class NoFlyerHost final : public state::RallyHost {
  public:
    state::Strokes strokes() const override { return state::kAllStrokes; }
    state::ServeCourt serveCourt() const override { return state::ServeCourt::AsSet; }
    state::Landing landing() const override { return state::Landing::Point; }
};

// What a landing makes is made the world's normal way: a flyer or start spot that nothing
// registered is a fault its watcher hears, while a host that names no flyer makes none.
TEST(Landing, AKindNotRegisteredIsHeardAndNoFlyerMakesNothing) {
    std::set<std::string> unknown;
    {
        LandingWorld w(false);
        w.world->watchUnknownNames([&](std::string_view n) { unknown.emplace(n); });
        w.match();
        w.marker(400, 900);
        rally::onLandingTimer(*w.world, w.landed("VO"));
        EXPECT_EQ(w.values.match.scoreadv, 1);
        w.values.practice.NB_LEVEL = 0;
        w.values.rally.st1 = 1;
        w.host(w.drillRules);
        w.target("Target_Drive_Obj_Rk");
        rally::onLandingTimer(*w.world, w.landed("VO"));
        EXPECT_EQ(w.values.practice.scoreOUT, 1);
    }
    EXPECT_EQ(unknown, (std::set<std::string>{"Message_Serviceover", "SL"}));
    unknown.clear();
    {
        LandingWorld w;
        w.world->watchUnknownNames([&](std::string_view n) { unknown.emplace(n); });
        const NoFlyerHost noFlyer;
        w.host(noFlyer);
        w.marker(400, 900);
        rally::onLandingTimer(*w.world, w.landed("VO"));
        EXPECT_EQ(w.values.match.scoreadv, 1);
        EXPECT_EQ(w.count("Message_Serviceover") + w.count("Message_Serviceover_Pink"), 0);
    }
    EXPECT_TRUE(unknown.empty()) << *unknown.begin();
}

// A winner code of 0 means that the game goes on. gameEnds has to agree with gameWinner on every
// row, or the two could disagree about when a game is over.
TEST(GameEnd, FollowsTheScoringRule) {
    for (const testing_support::GameEndCase& e : testing_support::kGameEnds) {
        const std::string at = std::to_string(e.scorej) + "-" + std::to_string(e.scoreadv) +
                               " to " + std::to_string(e.pointsMax);
        EXPECT_EQ(code(rally::gameWinner(e.scorej, e.scoreadv, e.pointsMax)), e.winner) << at;
        EXPECT_EQ(rally::gameEnds(e.scorej, e.scoreadv, e.pointsMax), e.winner != 0) << at;
    }
}

// The opponent's late pose can end before the user's shot has landed: the point still
// goes to the user, once.
TEST(Landing, AReturnTakenOutOfPlayUnlandedStillScoresOnce) {
    LandingWorld w;
    w.match();
    w.values.match.faute = 0;
    // The user is already the server last announced, so this point brings no change of server.
    w.values.match.Old_Cligno = 2;
    w.marker(400, 300);
    w.landed("VOR");
    // Few enough frames that the landing timer has not yet scored.
    w.frame(5);
    rally::scorePendingReturn(*w.world);
    EXPECT_EQ(w.values.match.scorej, 1);
    EXPECT_EQ(code(w.values.match.serviceover), 2);
    EXPECT_FALSE(w.world->exists("VOR"));
    // Neither a second call nor the frames that follow may add a point: the first call removed the
    // shuttle, and its timer went with it.
    rally::scorePendingReturn(*w.world);
    w.frame(100);
    EXPECT_EQ(w.values.match.scorej + w.values.match.scoreadv, 1);
}
}  // namespace
