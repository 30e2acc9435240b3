#include "rally/shuttle/line_judge.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "landing_world.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"

namespace {

using landing_testing::LandingWorld;

struct CallCase {
    const char* kind;
    const char* profile;
    int scorej;
    int scoreadv;
    double x;
    double y;
    int before;  // faute before the frame
    int expected;
};

std::string describe(const CallCase& c) {
    return std::string(c.kind) + " " + c.profile + " " + std::to_string(c.scorej) + "-" +
           std::to_string(c.scoreadv) + " at (" + std::to_string(c.x) + ", " + std::to_string(c.y) +
           ")";
}

// One frame of a match court: the judge stands first, then the marker and the shuttle.
int callAfterOneFrame(const CallCase& c) {
    LandingWorld w;
    w.world->create<rally::FAULT>(0, 0);
    w.values.match.scorej = c.scorej;
    w.values.match.scoreadv = c.scoreadv;
    w.values.match.faute = c.before;
    w.marker(c.x, c.y);
    auto& shuttle = static_cast<rally::Shuttle&>(w.world->create(c.kind, 520, 600));
    shuttle.state = c.profile;
    w.frame();
    return w.values.match.faute;
}

constexpr double kEps = 0.01;

// The user's shots, the server's score being scorej.
const CallCase kReturned[] = {
    // Serve from an even score: the box on the left of the far court.
    {"VOR", "CLEAR_SERVE", 0, 1, 400, 200, 1, 0},
    {"VOR", "CLEAR_SERVE", 0, 1, 309, 200, 0, 1},
    {"VOR", "CLEAR_SERVE", 0, 1, 309 + kEps, 200, 1, 0},
    {"VOR", "CLEAR_SERVE", 0, 1, 511, 200, 0, 1},
    {"VOR", "CLEAR_SERVE", 0, 1, 511 - kEps, 200, 1, 0},
    {"VOR", "MID_SERVE", 0, 0, 400, 40, 0, 1},
    {"VOR", "MID_SERVE", 0, 0, 400, 40 + kEps, 1, 0},
    {"VOR", "DROP_SERVE", 0, 0, 400, 433, 0, 1},
    {"VOR", "DROP_SERVE", 0, 0, 400, 433 - kEps, 1, 0},
    {"VOR", "DROP_SERVE", 0, 0, 400, 500, 0, 1},   // between the short line and the net
    {"VOR", "CLEAR_SERVE", 0, 0, 600, 200, 0, 1},  // the other box
    // Odd score: the box on the right; the scoreadv parity does not matter.
    {"VOR", "CLEAR_SERVE", 1, 0, 600, 200, 1, 0},
    {"VOR", "CLEAR_SERVE", 1, 0, 400, 200, 0, 1},
    {"VOR", "CLEAR_SERVE", 1, 0, 511, 200, 0, 1},
    {"VOR", "CLEAR_SERVE", 1, 0, 705, 200, 0, 1},
    {"VOR", "MID_SERVE", 1, 0, 705 - kEps, 433 - kEps, 1, 0},
    // Long games keep alternating.
    {"VOR", "CLEAR_SERVE", 22, 0, 400, 200, 1, 0},
    {"VOR", "CLEAR_SERVE", 23, 0, 600, 200, 1, 0},
    {"VOR", "CLEAR_SERVE", 29, 0, 400, 200, 0, 1},
    {"VOR", "CLEAR_SERVE", 30, 0, 400, 200, 1, 0},
    // Rally shots: the whole far half; the centre line is in.
    {"VOR", "CLEAR", 0, 0, 511, 300, 1, 0},
    {"VOR", "CLEAR", 3, 0, 309, 300, 0, 1},
    {"VOR", "DROP", 0, 0, 705, 300, 0, 1},
    {"VOR", "DROP", 0, 0, 705 - kEps, 300, 1, 0},
    {"VOR", "DRIVE", 0, 0, 400, 597, 0, 1},  // on the net line
    {"VOR", "DRIVE", 0, 0, 400, 597 - kEps, 1, 0},
    {"VOR", "DRIVE2", 0, 0, 400, 40, 0, 1},
    {"VOR", "DRIVE2", 0, 0, 400, 500, 1, 0},  // past the short line is fine in a rally
    {"VOR", "CLEAR", 0, 0, 400, 900, 0, 1},   // own half
    // Not judged: the call in force stands.
    {"VOR", "P_SMASH", 0, 0, 400, 900, 0, 0},
    {"VOR", "P_CLEAR", 0, 0, 400, 300, 1, 1},
    {"VOR", "P_LOW", 0, 0, 400, 900, 0, 0},
    {"VOR", "SMASH", 0, 0, 400, 900, 0, 0},
    {"VOR", "CLEAR_SERVE_LEVRAI", 0, 0, 400, 900, 0, 0},
};

// The opponent's shots, the server's score being scoreadv.
const CallCase kIncoming[] = {
    // Serve from an even score: the box on the right of the user's court.
    {"VO", "CLEAR_SERVE", 1, 0, 600, 900, 1, 0},
    {"VO", "CLEAR_SERVE", 1, 0, 400, 900, 0, 1},
    {"VO", "CLEAR_SERVE", 0, 0, 511, 900, 0, 1},
    {"VO", "CLEAR_SERVE", 0, 0, 511 + kEps, 900, 1, 0},
    {"VO", "CLEAR_SERVE", 0, 0, 705, 900, 0, 1},
    {"VO", "CLEAR_SERVE", 0, 0, 600, 1154, 0, 1},
    {"VO", "CLEAR_SERVE", 0, 0, 600, 1154 - kEps, 1, 0},
    {"VO", "MID_SERVE", 0, 0, 600, 755, 0, 1},
    {"VO", "MID_SERVE", 0, 0, 600, 755 + kEps, 1, 0},
    {"VO", "DROP_SERVE", 0, 0, 600, 700, 0, 1},   // between the net and the short line
    {"VO", "CLEAR_SERVE", 0, 0, 747, 900, 0, 1},  // wide
    // Odd score: the left box.
    {"VO", "CLEAR_SERVE", 0, 1, 400, 900, 1, 0},
    {"VO", "CLEAR_SERVE", 0, 1, 600, 900, 0, 1},
    {"VO", "DROP_SERVE", 0, 1, 309, 900, 0, 1},
    {"VO", "DROP_SERVE", 0, 1, 297, 900, 0, 1},
    {"VO", "MID_SERVE", 0, 21, 400, 900, 1, 0},
    {"VO", "MID_SERVE", 0, 28, 600, 900, 1, 0},
    // Rally shots: the whole near half.
    {"VO", "CLEAR", 0, 0, 511, 900, 1, 0},
    {"VO", "CLEAR", 0, 0, 400, 1154, 0, 1},
    {"VO", "DROP", 0, 0, 400, 597, 0, 1},
    {"VO", "DROP", 0, 0, 400, 597 + kEps, 1, 0},
    {"VO", "DRIVE2", 0, 0, 309, 900, 0, 1},
    {"VO", "DRIVE2", 0, 0, 309 + kEps, 700, 1, 0},
    {"VO", "CLEAR", 0, 0, 400, 300, 0, 1},  // far half
    // Not judged: the opponent's smash, and a drive this shuttle never flies.
    {"VO", "SMASH", 0, 0, 400, 300, 0, 0},
    {"VO", "SMASH", 0, 0, 400, 900, 1, 1},
    {"VO", "DRIVE", 0, 0, 400, 300, 0, 0},
};

TEST(LineJudge, CallsTheUsersShotsByZoneAndParity) {
    for (const CallCase& c : kReturned) EXPECT_EQ(callAfterOneFrame(c), c.expected) << describe(c);
}

TEST(LineJudge, CallsTheOpponentsShotsByZoneAndParity) {
    for (const CallCase& c : kIncoming) EXPECT_EQ(callAfterOneFrame(c), c.expected) << describe(c);
}

TEST(LineJudge, CreationClearsTheCallAndSetsTheCourtLines) {
    LandingWorld w;
    w.values.match.faute = 1;
    w.values.court.XL = w.values.court.XM = w.values.court.XR = 0;
    w.values.court.YH1 = w.values.court.YH2 = w.values.court.YM = w.values.court.YL2 =
        w.values.court.YL1 = 0;
    w.world->create<rally::FAULT>(0, 0);
    const auto& v = w.values;
    EXPECT_EQ(v.match.faute, 0);
    EXPECT_EQ((std::array{v.court.XL, v.court.XM, v.court.XR, v.court.YH1, v.court.YH2, v.court.YM,
                          v.court.YL2, v.court.YL1}),
              (std::array{309.0, 511.0, 705.0, 40.0, 433.0, 597.0, 755.0, 1154.0}));
}

TEST(LineJudge, WithBothShuttlesInPlayTheIncomingCallStands) {
    LandingWorld w;
    w.world->create<rally::FAULT>(0, 0);
    w.marker(400, 300);  // in for the user's clear, out for the opponent's
    static_cast<rally::Shuttle&>(w.world->create("VOR", 400, 900)).state = "CLEAR";
    static_cast<rally::Shuttle&>(w.world->create("VO", 400, 100)).state = "CLEAR";
    w.frame();
    EXPECT_EQ(w.values.match.faute, 1);
}

TEST(LineJudge, KeepsTheLastCallWhileNoShuttleIsInPlay) {
    LandingWorld w;
    w.world->create<rally::FAULT>(0, 0);
    w.marker(400, 900);
    auto& shuttle = static_cast<rally::Shuttle&>(w.world->create("VOR", 400, 900));
    shuttle.state = "CLEAR";
    w.frame();
    ASSERT_EQ(w.values.match.faute, 1);
    // Struck back: a shuttle out of play is not judged any more.
    w.world->deactivate(shuttle);
    w.marker(400, 300);
    w.frame(3);
    EXPECT_EQ(w.values.match.faute, 1);
}

TEST(LineJudge, RenewingTheCallNeedsTheMatchJudge) {
    LandingWorld w;
    w.values.match.faute = 1;
    w.marker(400, 300);
    static_cast<rally::Shuttle&>(w.world->create("VOR", 400, 900)).state = "CLEAR";
    rally::renewLineCall(*w.world);
    EXPECT_EQ(w.values.match.faute, 1) << "no judge on this court";
    w.world->create<rally::FAULT>(0, 0);
    w.values.match.faute = 1;
    rally::renewLineCall(*w.world);
    EXPECT_EQ(w.values.match.faute, 0);
}

// A striker that, like the user's player, moves the marker and launches its return in its
// own update, and a reader that, like the opponent, acts on the call as soon as it sees the
// returned shuttle.
class Striker : public state::GameObject {
  public:
    int strikeAt = 2;
    double toX = 400;
    double toY = 900;
    void step() override {
        if (--strikeAt != 0) return;
        rally::moveLandingMarker(world(), toX, toY);
        static_cast<rally::Shuttle&>(world().create("VOR", x, y)).state = "CLEAR";
    }
};

class Reader : public state::GameObject {
  public:
    bool renew = false;
    int seen = -1;  // the call when the return was first seen
    void step() override {
        if (seen >= 0 || !world().exists("VOR")) return;
        if (renew) rally::renewLineCall(world());
        seen = values().match.faute;
    }
};

struct OrderCase {
    const char* name;
    bool readerBeforeStriker;
    bool renew;
};

// The judge stands from the screen's entry, before everything the controller creates. Then a
// reader never sees a return on the previous shot's call: either it steps before the striker
// (and first sees the return in the next frame, after the judge), or it renews the call.
TEST(LineJudge, ReadersNeverActOnTheCallOfThePreviousShot) {
    const OrderCase cases[] = {
        {"reader before striker", true, false},
        {"reader after striker, renewing", false, true},
        {"reader before striker, renewing", true, true},
    };
    for (const OrderCase& c : cases) {
        LandingWorld w;
        w.catalog.addKind("Striker", [] { return std::make_unique<Striker>(); });
        w.catalog.addKind("Reader", [] { return std::make_unique<Reader>(); });
        w.world->create<rally::FAULT>(0, 0);
        w.values.match.faute = 0;  // the previous shot was in; this one goes out
        Reader* reader = nullptr;
        if (c.readerBeforeStriker) reader = &static_cast<Reader&>(w.world->create("Reader", 0, 0));
        w.world->create("Striker", 400, 1000);
        if (!c.readerBeforeStriker) reader = &static_cast<Reader&>(w.world->create("Reader", 0, 0));
        reader->renew = c.renew;
        w.frame(3);
        EXPECT_EQ(reader->seen, 1) << c.name;
    }
}

TEST(LineJudge, ZonesAreOpenOnEverySide) {
    state::GameValues v;
    rally::setCourtLines(v);
    const auto zone = rally::callZone(v, true, "CLEAR", 0);
    ASSERT_TRUE(zone.has_value());
    EXPECT_TRUE(zone->contains(310, 41));
    for (auto [x, y] : {std::pair{309.0, 300.0}, {705.0, 300.0}, {400.0, 40.0}, {400.0, 597.0}}) {
        EXPECT_FALSE(zone->contains(x, y)) << x << ", " << y;
    }
    EXPECT_FALSE(rally::callZone(v, false, "DRIVE", 0).has_value());
    EXPECT_FALSE(rally::callZone(v, true, "", 0).has_value());
    // Negative scores never happen, but must not break the parity.
    EXPECT_TRUE(rally::callZone(v, true, "MID_SERVE", -1).has_value());
}

}  // namespace
