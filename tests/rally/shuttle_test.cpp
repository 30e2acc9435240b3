/*
 * Flies shuttles over a bare court and checks their speed, size, picture, resting point, out call
 * and landing timer. Most tests launch a shuttle at a marker and step the world one frame at a
 * time, either through fly(), which gathers the whole flight into a record, or in a loop of their
 * own when they need the values between frames. The tests share the game-wide values and the sound
 * log, so a test with several flights enters the court again for each one. It also clears st1
 * before an incoming launch whose landing it checks, because only a returned shuttle's launch
 * clears that value.
 */
#include "rally/shuttle/shuttle.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "rally/shuttle/flight_tables.h"
#include "shuttle_fixture.h"

namespace {

using runtime::Vec2;

// What a flight did, frame by frame, until it came to rest.
struct Flown {
    // The three first values are read after the first frame, so they show what the first update
    // chose and not what the launch left behind.
    double firstScale = 0;
    double firstSpeed = 0;
    std::string firstClass;
    // Stays false both when the frame limit runs out and when the shuttle is removed; the removed
    // flag tells the two apart.
    bool stopped = false;
    bool removed = false;  // its landing ran out before it came to rest
    Vec2 stop;
    std::string stopClass;
    int frames = 0;
    // Counted from 1, like frames, so the difference of the two is the time between contact and
    // rest. It is -1 if the timer never started, and holds the latest start if there were several.
    int touchedAt = -1;  // the frame its landing timer started
    int outCalls = 0;
    // A timer that was set again during the landing would count twice, so a value of 1 proves that
    // contact starts it once and later contact leaves it running.
    int timerStarts = 0;
    bool receded = false;  // ever moved away from its marker
    bool landed = false;   // st1 raised
};

class Flight : public rally_test::ShuttleWorld {
  protected:
    double distance(const rally::Shuttle& s) {
        return std::hypot(marker().x - s.x, marker().y - s.y);
    }
    // The landing timer removes a shuttle: look it up again after every frame.
    rally::Shuttle* byId(int id) {
        // Compares ids and not pointers, because a reference kept from the launch no longer refers
        // to a living object once the shuttle is removed. The cast is unchecked, so the id must
        // come from a shuttle.
        for (runtime::Object* o : world->objects()) {
            if (o->id() == id) return static_cast<rally::Shuttle*>(o);
        }
        return nullptr;
    }

    // Steps the world until the shuttle rests, disappears or uses up maxFrames. The caller must
    // clear st1 before launching an incoming shuttle, since the landed flag is simply the value of
    // st1 at the end.
    Flown fly(rally::Shuttle& shuttle, int maxFrames = 1000) {
        Flown f;
        // Without this, out calls from an earlier flight in the same test would be added to this
        // one's count.
        sound.clear();
        // Taken before the first frame, while the reference is certain to be valid; from here on
        // the shuttle is reached through its id.
        const int id = shuttle.id();
        double last = distance(shuttle);
        // A timer that isn't running reads below zero, so starting from -1 makes the first start
        // count as a rise.
        int lastTimer = -1;
        for (int i = 0; i < maxFrames; ++i) {
            frame();
            rally::Shuttle* s = byId(id);
            if (s == nullptr) {
                f.removed = true;
                break;
            }
            if (i == 0) {
                f.firstScale = s->xscale;
                f.firstSpeed = s->speed;
                f.firstClass = s->picture;
            }
            const int t = s->timer[rally::kLandingTimer];
            // The timer counts down, so a value higher than the last frame's can only mean that it
            // was set in this frame.
            if (t > lastTimer) {
                ++f.timerStarts;
                f.touchedAt = i + 1;
            }
            lastTimer = t;
            const double d = distance(*s);
            // The small margin keeps rounding in the distance from being taken for a shuttle that
            // turns away or overshoots.
            if (d > last + 1e-9) f.receded = true;
            last = d;
            // Tested only after a frame has run, so a speed of zero means that the flight has
            // ended and not that it has yet to begin.
            if (s->speed == 0) {
                f.stopped = true;
                f.stop = {s->x, s->y};
                f.stopClass = s->picture;
                f.frames = i + 1;
                break;
            }
        }
        f.outCalls = sound.count("Snd_FautMan");
        f.landed = values.rally.st1 == 1;
        return f;
    }
};

// One straight flight and its expected outcome. The height class is the name of the picture shown
// after the first update.
struct Case {
    std::string_view kind;
    std::string_view profile;
    double startY;
    double markerY;
    // The first update's values: the highest row already passed, or the launch values.
    double scale;
    // Example: an incoming CLEAR from 300 to 1000 starts at 30 % of the marker's y, past its first
    // rows, and so begins at 25. From 100 it is at 10 %, before any row, and keeps the launch
    // speed of 20. A return starts at 0 % of its path, so each VOR case expects 20.
    double speed;
    std::string_view heightClass;
    // The first position at or past the 99 % line, so it depends on the step size too. Incoming
    // CLEAR to 1000: the line is 990 and the stop 991. Returned CLEAR from 1000 to 200: the line
    // is 1000 - 0.99 * 800 = 208 and the stop 206.5.
    double stopY;
};

// Straight down (VO) or up (VOR) the screen at x 500.
constexpr std::array<Case, 17> kCases{{
    {"VO", "CLEAR", 300, 1000, 1.5, 25, "V3", 991},
    {"VO", "CLEAR", 100, 1000, 1, 20, "V1", 991.5},
    {"VO", "DROP", 300, 1000, 0.9, 25, "V3", 991},
    {"VO", "DRIVE2", 400, 900, 0.9, 25, "V3", 892},
    {"VO", "SMASH", 200, 1100, 1.8, 30, "V2", 1097},
    {"VO", "MID_SERVE", 370, 950, 1.5, 25, "V3", 941},
    {"VO", "DROP_SERVE", 370, 850, 0.9, 25, "V3", 842.25},
    {"VO", "CLEAR_SERVE", 200, 1100, 1, 30, "V1", 1090},
    {"VOR", "CLEAR", 1000, 200, 1, 20, "V1", 206.5},
    {"VOR", "DRIVE2", 1000, 200, 1, 20, "V2", 200},
    {"VOR", "DRIVE", 864, 300, 1, 20, "V2", 305},
    {"VOR", "DROP", 864, 250, 1, 20, "V2", 256},
    {"VOR", "DROP_SERVE", 864, 350, 1, 20, "V2", 354.25},
    {"VOR", "MID_SERVE", 864, 250, 1, 20, "V1", 255},
    {"VOR", "CLEAR_SERVE", 864, 150, 1, 20, "V1", 157},
    {"VOR", "SMASH", 900, 300, 1, 20, "V2", 300},
    {"VOR", "CLEAR_SERVE_LEVRAI", 864, 150, 1, 20, "V1", 157},
}};

// Flies the whole table twice, without and with a fault. Only the out call may differ between the
// passes; speed, size, picture and resting point must stay the same.
TEST_F(Flight, TableOfFlightsFirstRowStopPointAndOneOutCall) {
    for (const int faute : {0, 1}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.kind) + " " + std::string(c.profile) +
                         " faute=" + std::to_string(faute));
            world->enter("COURT");
            values.match.faute = faute;
            // An incoming launch leaves st1 as it is, so a 1 from the previous case would make the
            // landed check pass without a landing.
            values.rally.st1 = 0;
            rally::Shuttle& s = launch(std::string(c.kind), std::string(c.profile), {500, c.startY},
                                       {500, c.markerY});
            const Flown f = fly(s);
            EXPECT_DOUBLE_EQ(f.firstScale, c.scale);
            EXPECT_DOUBLE_EQ(f.firstSpeed, c.speed);
            EXPECT_EQ(f.firstClass, c.heightClass);
            ASSERT_TRUE(f.stopped);
            EXPECT_NEAR(f.stop.y, c.stopY, 1e-9);
            EXPECT_NEAR(f.stop.x, 500, 1e-9);
            EXPECT_EQ(f.stopClass, "Vsol");
            // The value of faute doubles as the expected count: silence for 0, exactly one call
            // for 1, although several updates may fall inside the band.
            EXPECT_EQ(f.outCalls, faute);
            EXPECT_TRUE(f.landed);
            EXPECT_EQ(f.timerStarts, 1);
        }
    }
}

// This flight ends on the marker itself, y 200, and not a little before it as most returns in the
// table do. It is stepped by hand to learn which position triggered the out call.
TEST_F(Flight, ReturnedDrive2LandsOnItsMarkerInsteadOfOvershooting) {
    values.match.faute = 1;
    rally::Shuttle& s = launch("VOR", "DRIVE2", {500, 1000}, {500, 200});
    std::vector<double> calledAt;
    // The speed counts as a sign of rest only from the second pass on, after the first update has
    // set it.
    for (int i = 0; i < 100 && !(i > 0 && s.speed == 0); ++i) {
        // An update judges the position it finds and then moves the shuttle, so the y that led to
        // a call is the one from before the frame.
        const double before = s.y;
        const int calls = sound.count("Snd_FautMan");
        frame();
        if (sound.count("Snd_FautMan") > calls) calledAt.push_back(before);
    }
    EXPECT_DOUBLE_EQ(s.y, 200);
    ASSERT_EQ(calledAt.size(), 1u);
    // The band runs from 98 % to 99 % of the path: 1000 - 0.98 * 800 = 216 down to 1000 - 0.99 *
    // 800 = 208. The position 209 is inside it, and the shuttle ends at 200.
    EXPECT_NEAR(calledAt[0], 209, 1e-9);
}

TEST_F(Flight, OutCallIsSkippedWhenTheBandIsCrossedInOneFrame) {
    values.match.faute = 1;
    // Band for start 1000, marker 200: y strictly between 208 and 216.
    rally::Shuttle& s = launch("VOR", "DRIVE2", {500, 1000}, {500, 200});
    // One pixel before the band. The next step is longer than the band's 8 pixels, so no update
    // finds the shuttle inside it and no call is due, even with a fault.
    s.y = 217;
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(sound.count("Snd_FautMan"), 0);
    EXPECT_DOUBLE_EQ(s.y, 200);
}

// The slow counterpart of the skipped band: many updates find the shuttle inside it, yet the call
// must sound once and not on each of them.
TEST_F(Flight, IncomingClearPlaysItsOutCallOnceAcrossTheWholeBand) {
    values.match.faute = 1;
    rally::Shuttle& s = launch("VO", "CLEAR", {500, 300}, {500, 1000});
    int framesInBand = 0;
    // The second condition keeps the loop going through the start of the flight, when a speed of
    // zero would not yet mean rest.
    for (int i = 0; i < 200 && (s.speed != 0 || s.y < 900); ++i) {
        // Counted before the frame, because this is the position the coming update will judge. For
        // a marker at 1000 the 98 % and 99 % lines are 980 and 990.
        if (s.y > 980 && s.y < 990) ++framesInBand;
        frame();
    }
    EXPECT_EQ(framesInBand, 7);  // the band spans seven updates at 1.5 px per frame
    EXPECT_EQ(sound.count("Snd_FautMan"), 1);
}

// Pins down passed() to the last bit: a row applies strictly beyond its line. An incoming
// shuttle's line is a share of the marker's y; a return's is a share of the way from start to
// marker.
TEST_F(Flight, RowsPassOnlyBeyondTheirThresholdExactly) {
    struct Line {
        std::string_view kind;
        double startY;
        double markerY;
    };
    // Markers where t/100 x y rounds below t x y / 100 for some thresholds.
    constexpr std::array<Line, 7> kLines{{{"VO", 100, 700},
                                          {"VO", 100, 900},
                                          {"VO", 100, 1150},
                                          {"VO", 50, 1000},
                                          {"VOR", 1000, 200},
                                          {"VOR", 1100, 250},
                                          {"VOR", 900, 200}}};
    const std::array<int, 31> thresholds{15, 20, 25, 28, 32, 37, 42, 46, 50, 53, 55,
                                         66, 70, 74, 76, 78, 80, 82, 84, 86, 87, 89,
                                         90, 91, 93, 94, 95, 96, 97, 98, 99};
    for (const Line& l : kLines) {
        world->enter("COURT");
        rally::Shuttle& s = launch(std::string(l.kind), "CLEAR", {500, l.startY}, {500, l.markerY});
        const bool down = l.kind == "VO";
        for (const int t : thresholds) {
            SCOPED_TRACE(std::string(l.kind) + " marker " + std::to_string(l.markerY) + " t " +
                         std::to_string(t));
            // Multiplies before dividing by 100, so that whole-numbered lines come out exact. For
            // a return from 1000 to 200 and a threshold of 50 this gives 1000 - 50 * 800 / 100 =
            // 600.
            const double boundary =
                down ? t * l.markerY / 100 : l.startY - t * (l.startY - l.markerY) / 100;
            s.y = boundary;
            EXPECT_FALSE(s.passed(t));
            // Moves y by the smallest step a double allows in the direction of flight: larger y
            // going down, smaller y going up.
            s.y = std::nextafter(boundary, down ? 1e9 : -1e9);
            EXPECT_TRUE(s.passed(t));
        }
    }
}

TEST_F(Flight, ReturnedShuttleFliesAtLaunchSpeedUntilItsFirstRow) {
    rally::Shuttle& s = launch("VOR", "CLEAR", {500, 1000}, {500, 200});
    std::vector<double> launchYs;
    for (int i = 0; i < 10; ++i) {
        const double before = s.y;
        frame();
        // Keeps the y that each launch-valued update started from. The 15 % line is 1000 - 0.15 *
        // 800 = 880, and 880 itself is not beyond it, so that update still belongs to the launch.
        if (s.picture == "V1" && s.speed == 20 && s.xscale == 1) launchYs.push_back(before);
    }
    // The 0.15 row first applies at y 860: every update from 1000 down to 880 is at launch.
    EXPECT_EQ(launchYs, (std::vector<double>{1000, 980, 960, 940, 920, 900, 880}));
}

TEST_F(Flight, ReturnedServeAddsCteToItsEarlyRows) {
    rally::Shuttle& s = launch("VOR", "CLEAR_SERVE", {500, 1000}, {500, 200});
    // Set after the launch, because launching a return puts CTE back to 0.
    values.shuttle.CTE = 4;
    s.y = 700;  // past 0.37
    frame();
    EXPECT_DOUBLE_EQ(s.speed, 29);
    // The 74 % line is 1000 - 0.74 * 800 = 408.
    s.y = 380;  // past 0.74
    frame();
    EXPECT_DOUBLE_EQ(s.speed, 4.5);
}

// Records every y of both flights and compares the lists exactly. Their lengths must match too, so
// both shuttles also have to disappear on the same frame, or both last the full 300.
TEST_F(Flight, ReturnedClearServeFliesFrameForFrameLikeAClearWhileCteIsZero) {
    std::array<std::vector<double>, 2> ys;
    for (int k = 0; k < 2; ++k) {
        world->enter("COURT");
        const int id =
            launch("VOR", k == 0 ? "CLEAR" : "CLEAR_SERVE", {400, 1100}, {600, 150}).id();
        for (int i = 0; i < 300; ++i) {
            frame();
            const rally::Shuttle* s = byId(id);
            if (s == nullptr) break;
            ys[static_cast<std::size_t>(k)].push_back(s->y);
        }
    }
    EXPECT_EQ(ys[0], ys[1]);
}

TEST_F(Flight, NewReturnClearsSt1AndCte) {
    // Both values start out non-zero, as otherwise their reset could not be seen.
    values.rally.st1 = 1;
    values.shuttle.CTE = 3;
    rally::Shuttle& s = launch("VOR", "CLEAR", {420, 900}, {420, 200});
    EXPECT_EQ(values.rally.st1, 0);
    EXPECT_EQ(values.shuttle.CTE, 0);
    EXPECT_DOUBLE_EQ(s.start.x, 420);
    EXPECT_DOUBLE_EQ(s.start.y, 900);
    values.rally.st1 = 1;
    launch("VO", "CLEAR", {420, 200}, {420, 900});
    EXPECT_EQ(values.rally.st1, 1);  // an incoming shuttle leaves it alone
}

TEST_F(Flight, HoldValueKeepsHeadingAndDriftsSlowly) {
    rally::Shuttle& s = launch("VOR", "CLEAR", {300, 1000}, {600, 200});
    // Lets the flight settle on a real heading first, so that keeping it means more than keeping
    // the launch values.
    for (int i = 0; i < 5; ++i) frame();
    const double direction = s.direction;
    const double angle = s.angle;
    s.state = "P_SMASH";
    // The new marker is to the left of the shuttle while it flies to the right, so any turn toward
    // it would change the direction clearly.
    marker().moveTo(100, 100);  // the hold never turns toward it
    const Vec2 before{s.x, s.y};
    frame();
    EXPECT_DOUBLE_EQ(s.direction, direction);
    EXPECT_DOUBLE_EQ(s.angle, angle);
    EXPECT_DOUBLE_EQ(s.speed, 2.5);
    EXPECT_DOUBLE_EQ(s.xscale, 1.8);
    EXPECT_DOUBLE_EQ(s.yscale, 1.8);
    EXPECT_EQ(s.picture, "V18");
    EXPECT_NEAR(std::hypot(s.x - before.x, s.y - before.y), 2.5, 1e-9);
}

TEST_F(Flight, PictureTurnsWithTheFlight) {
    rally::Shuttle& down = launch("VO", "CLEAR", {500, 200}, {500, 1000});
    frame();
    // Angles that differ by full turns look the same, so the remainder is compared: 0 and 360 both
    // pass.
    EXPECT_NEAR(std::remainder(down.angle, 360), 0, 1e-9);  // straight down: unturned
    world->enter("COURT");
    rally::Shuttle& up = launch("VOR", "CLEAR", {500, 1000}, {500, 200});
    frame();
    EXPECT_NEAR(std::remainder(up.angle - 180, 360), 0, 1e-9);  // straight up: upside down
}

// Watches the timer on every frame until the shuttle is gone. A start must show the full count on
// the frame it happens, and st1 must already be 1 by then.
TEST_F(Flight, LandingTimerStartsOnceAt80ForVOAnd40ForVOR) {
    for (const auto& [kind, frames] : {std::pair{"VO", 80}, std::pair{"VOR", 40}}) {
        SCOPED_TRACE(kind);
        world->enter("COURT");
        values.rally.st1 = 0;
        const bool down = std::string_view(kind) == "VO";
        const int id =
            launch(kind, "DROP", {500, down ? 300.0 : 1000.0}, {500, down ? 1000.0 : 300.0}).id();
        int starts = 0;
        int last = -1;
        bool sawFull = false;
        for (int i = 0; i < 600; ++i) {
            frame();
            const rally::Shuttle* s = byId(id);
            if (s == nullptr) break;
            const int t = s->timer[rally::kLandingTimer];
            if (t > last) {
                ++starts;
                // Reading the full value here shows that the timer is not already reduced in the
                // frame that starts it.
                sawFull = t == frames;
                EXPECT_EQ(values.rally.st1, 1);
            }
            last = t;
        }
        EXPECT_EQ(starts, 1);
        EXPECT_TRUE(sawFull);
    }
}

// Contact is not a single event: a shuttle lying on its marker raises st1 on each frame it
// touches, so clearing the value while it lies there doesn't last.
TEST_F(Flight, ContactOnLaterFramesRaisesSt1Again) {
    const Flown f = fly(launch("VO", "DROP", {500, 300}, {500, 1000}));
    ASSERT_TRUE(f.stopped);
    values.rally.st1 = 0;
    frame();
    EXPECT_EQ(values.rally.st1, 1);
}

// The two ways a test takes a struck shuttle off the court.
enum class Out { Deactivated, Destroyed };

TEST_F(Flight, StruckShuttleDeactivatedOrDestroyedIsOutOfPlayAlike) {
    for (const Out how : {Out::Deactivated, Out::Destroyed}) {
        world->enter("COURT");
        // With a fault set, a shuttle that went on flying would reach its out band and be heard,
        // so the silence checked below has a meaning.
        values.match.faute = 1;
        values.rally.st1 = 0;
        sound.clear();
        rally::Shuttle& s = launch("VO", "DROP", {500, 300}, {500, 1000});
        while (s.timer[rally::kLandingTimer] < 0) frame();  // touching: its timer runs
        // Contact has already raised st1. Clearing it just before the shuttle is taken out means
        // that only a shuttle still at work could raise it again.
        values.rally.st1 = 0;
        if (how == Out::Deactivated) {
            world->deactivate(s);
        } else {
            world->destroy(s);
        }
        // Well beyond the 80 frames of an incoming shuttle's landing timer, so anything that still
        // ran would have had its effect by now.
        for (int i = 0; i < 200; ++i) frame();
        EXPECT_EQ(world->find<rally::VO>(), nullptr);
        EXPECT_EQ(values.rally.st1, 0);
        EXPECT_EQ(sound.count("Snd_FautMan"), 0);  // struck before its out band
    }
}

TEST_F(Flight, ShuttleWithoutMarkerComesDownWhereItIs) {
    // Created directly and not through launch(), so the profile and speed have to be set by hand
    // and no marker stands on the court.
    auto& s = static_cast<rally::Shuttle&>(world->create("VO", 300, 300));
    s.state = "CLEAR";
    s.speed = 20;
    frame();
    EXPECT_EQ(s.speed, 0);
    EXPECT_EQ(s.picture, "Vsol");
    EXPECT_DOUBLE_EQ(s.x, 300);
    EXPECT_DOUBLE_EQ(s.y, 300);
}

TEST_F(Flight, UnknownProfileStillComesDownOnItsMarker) {
    for (const char* kind : {"VO", "VOR"}) {
        // DRIVE and CLEAR_SERVE_LEVRAI are flown by VOR in the table above, but here VO gets them
        // as well. A name without rows must not leave a shuttle in the air for good.
        for (const char* profile : {"", "DRIVE", "NONSENSE", "CLEAR_SERVE_LEVRAI"}) {
            SCOPED_TRACE(std::string(kind) + " '" + profile + "'");
            world->enter("COURT");
            values.rally.st1 = 0;
            const bool down = std::string_view(kind) == "VO";
            rally::Shuttle& s =
                launch(kind, profile, {400, down ? 300.0 : 1000.0}, {600, down ? 1000.0 : 300.0});
            const Flown f = fly(s);
            EXPECT_TRUE(f.stopped);
            EXPECT_TRUE(f.landed);
        }
    }
}

// A return whose marker lies level with, behind or on its start still flies there.
TEST_F(Flight, ReturnWithMarkerAtOrBeyondItsStartStillComesDownOnIt) {
    struct Degenerate {
        Vec2 start;
        Vec2 marker;
    };
    constexpr std::array<Degenerate, 6> kDegenerate{{
        {{420, 700}, {420, 900}},    // straight behind
        {{200, 700}, {700, 700}},    // level
        {{420, 700}, {420, 700}},    // on the start
        {{420, 700}, {760, 700.5}},  // a hair behind, far across
        {{420, 700}, {760, 699.5}},  // a hair ahead, far across
        {{100, 600}, {700, 1150}},   // down the court, across
    }};
    for (const std::string_view profile : {"CLEAR", "DRIVE2", "DROP", "DRIVE", "MID_SERVE"}) {
        for (const Degenerate& d : kDegenerate) {
            SCOPED_TRACE(std::string(profile) + " to " + std::to_string(d.marker.x) + "," +
                         std::to_string(d.marker.y));
            world->enter("COURT");
            values.rally.st1 = 0;
            rally::Shuttle& s = launch("VOR", std::string(profile), d.start, d.marker);
            // The length of the path in both axes, because the difference in y can be zero or
            // negative here.
            const double total = std::hypot(d.marker.x - d.start.x, d.marker.y - d.start.y);
            const Flown f = fly(s);
            ASSERT_TRUE(f.stopped);
            EXPECT_FALSE(f.receded);
            EXPECT_TRUE(f.landed);
            EXPECT_EQ(f.stopClass, "Vsol");
            // The allowed gap is 1 % of the path: 5 pixels for the level flight of 500. For a
            // marker on the start the path is 0, so the shuttle has to rest right there.
            EXPECT_LE(std::hypot(f.stop.x - d.marker.x, f.stop.y - d.marker.y),
                      0.01 * total + 1e-6);
            // Judged by y alone, a marker level with or behind the start would seem reached at
            // once: from 700 to 900 the 99 % line is 700 - 0.99 * -200 = 898, and the start is
            // already above it. The frame count shows that the shuttle really travelled.
            if (total > 300) {
                EXPECT_GT(f.frames, 10);  // it flew, it didn't drop at the start
            }
        }
    }
}

TEST_F(Flight, IncomingShuttleOnAFlatPathStillReachesItsMarker) {
    // 1 % of the marker's y is 6 px, but 68 px along this flat path.
    rally::Shuttle& s = launch("VO", "CLEAR", {80, 560}, {760, 620});
    const Flown f = fly(s);
    ASSERT_TRUE(f.stopped);
    EXPECT_TRUE(f.landed);
    EXPECT_FALSE(f.receded);
    // Overlapping boxes are the test of arrival, since a stop at the right y could still be far
    // off in x.
    EXPECT_TRUE(runtime::overlaps(s.box(), marker().box()));
}

// Every profile of both kinds, from every start to every marker on a grid over the court.
TEST_F(Flight, EveryFlightLandsOnItsMarkerWithinBoundedFrames) {
    // Nine points give 81 pairs for each of the 16 flights, including marker on start and markers
    // on the wrong side for the kind.
    const std::array<Vec2, 9> points{{{100, 60},
                                      {740, 60},
                                      {100, 420},
                                      {740, 420},
                                      {420, 600},
                                      {100, 780},
                                      {740, 780},
                                      {100, 1140},
                                      {740, 1140}}};
    struct KindProfile {
        const char* kind;
        const char* profile;
    };
    constexpr std::array<KindProfile, 16> kFlights{{
        {"VO", "CLEAR"},
        {"VO", "CLEAR_SERVE"},
        {"VO", "MID_SERVE"},
        {"VO", "DROP_SERVE"},
        {"VO", "DROP"},
        {"VO", "DRIVE2"},
        {"VO", "SMASH"},
        {"VOR", "CLEAR"},
        {"VOR", "CLEAR_SERVE"},
        {"VOR", "MID_SERVE"},
        {"VOR", "DROP_SERVE"},
        {"VOR", "DROP"},
        {"VOR", "DRIVE"},
        {"VOR", "DRIVE2"},
        {"VOR", "SMASH"},
        {"VOR", "CLEAR_SERVE_LEVRAI"},
    }};
    // Serves both as fly()'s frame limit and as the final bound, so a shuttle that hovers fails as
    // not stopped and doesn't hang the test.
    constexpr int kBound = 400;
    int longest = 0;
    for (const KindProfile& k : kFlights) {
        for (const Vec2& from : points) {
            for (const Vec2& to : points) {
                world->enter("COURT");
                values.rally.st1 = 0;
                rally::Shuttle& s = launch(k.kind, k.profile, from, to);
                const Flown f = fly(s, kBound);
                const std::string where = std::string(k.kind) + " " + k.profile + " from " +
                                          std::to_string(from.x) + "," + std::to_string(from.y) +
                                          " to " + std::to_string(to.x) + "," +
                                          std::to_string(to.y);
                ASSERT_TRUE(f.stopped) << where;
                // It comes to rest before its landing runs out, so it is seen on the floor.
                const int landing = std::string_view(k.kind) == "VO" ? rally::kLandingFramesVO
                                                                     : rally::kLandingFramesVOR;
                // Both counts start at 1, so the difference is the number of frames from first
                // contact to rest. If it reached the timer's length, the shuttle would vanish
                // while still moving.
                EXPECT_LT(f.frames - f.touchedAt, landing) << where;
                EXPECT_TRUE(f.landed) << where;
                EXPECT_EQ(f.timerStarts, 1) << where;
                EXPECT_FALSE(f.receded) << where;
                EXPECT_EQ(f.stopClass, "Vsol") << where;
                // The reference may still be used here: a flight that stopped was found alive on
                // its last frame.
                EXPECT_TRUE(runtime::overlaps(s.box(), marker().box())) << where;
                longest = std::max(longest, f.frames);
            }
        }
    }
    EXPECT_LT(longest, kBound);
}

}  // namespace
