/*
 * Checks the tables that give a shuttle its scale, speed and height class along its flight. Each
 * test looks up a flight by direction and profile, expands it into rows with rowsOf and compares
 * the rows with fixed figures, with general rules or with another flight. A row is keyed by a
 * threshold that climbs from 15 to 99, where the shuttle stops on the floor. The tests across
 * flights matter when a table is edited, since several profiles are expected to differ in only a
 * few cells or in speed alone.
 */
#include "rally/shuttle/flight_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace {

using rally::FlightRow;

// A caller-owned buffer with room for the longest flight. Only the first n rows are meaningful;
// those after them keep their default values.
struct Rows {
    std::array<FlightRow, rally::kMaxFlightRows> rows{};
    int n = 0;
    // Matches the threshold exactly and gives nullptr when no row has it, so a caller must check
    // before reading.
    const FlightRow* at(int threshold) const {
        for (int i = 0; i < n; ++i) {
            if (rows[static_cast<std::size_t>(i)].threshold == threshold) {
                return &rows[static_cast<std::size_t>(i)];
            }
        }
        return nullptr;
    }
};

// An unknown profile gives zero rows instead of failing. The cte argument is passed straight on,
// and its default of 0 yields the plain speeds.
Rows rowsOf(bool returned, std::string_view profile, double cte = 0) {
    Rows r;
    const rally::Flight* f = rally::findFlight(returned, profile);
    if (f != nullptr) r.n = rally::flightRows(*f, cte, r.rows);
    return r;
}

// In this file these two names are plain booleans for the direction argument, true for a shuttle
// the user has returned. They are not the shuttle kinds of the same name.
constexpr bool VO = false;
constexpr bool VOR = true;

struct Shape {
    bool returned;
    std::string_view profile;
    int rows;
    std::string_view initial;
};

// Row counts and initial classes of every flight a kind has.
constexpr std::array<Shape, 16> kShapes{{
    {VO, "CLEAR", 28, "V1"},
    {VOR, "CLEAR", 28, "V1"},
    {VO, "CLEAR_SERVE", 28, "V1"},
    {VOR, "CLEAR_SERVE", 28, "V1"},
    {VOR, "CLEAR_SERVE_LEVRAI", 28, "V1"},
    {VO, "MID_SERVE", 28, "V1"},
    {VOR, "MID_SERVE", 28, "V1"},
    {VO, "DROP", 16, "V2"},
    {VO, "DROP_SERVE", 16, "V2"},
    {VOR, "DROP", 12, "V2"},
    {VOR, "DROP_SERVE", 12, "V2"},
    {VO, "SMASH", 11, "V2"},
    {VOR, "SMASH", 11, "V2"},
    {VOR, "DRIVE2", 11, "V2"},
    {VO, "DRIVE2", 16, "V2"},
    {VOR, "DRIVE", 11, "V2"},
}};

TEST(FlightTables, EveryFlightRisesStrictlyFrom15To99AndStopsOnTheFloor) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(std::string(s.profile) + (s.returned ? " VOR" : " VO"));
        const rally::Flight* f = rally::findFlight(s.returned, s.profile);
        // Has to stop the test here, because the next line dereferences the flight.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(rally::initialClass(*f), s.initial);
        const Rows r = rowsOf(s.returned, s.profile);
        // Also an assertion, as the last row is read at index n - 1 and an empty table would index
        // out of range.
        ASSERT_EQ(r.n, s.rows);
        EXPECT_EQ(r.rows[0].threshold, 15);
        for (int i = 1; i < r.n; ++i) {
            EXPECT_LT(r.rows[static_cast<std::size_t>(i - 1)].threshold,
                      r.rows[static_cast<std::size_t>(i)].threshold);
        }
        const FlightRow& last = r.rows[static_cast<std::size_t>(r.n - 1)];
        EXPECT_EQ(last.threshold, 99);
        EXPECT_EQ(last.speed, 0);
        EXPECT_EQ(last.heightClass, "Vsol");
        // Leaves out the last row, the only one allowed a speed of 0. A zero any earlier would
        // stop the shuttle in the air before it reached the floor.
        for (int i = 0; i + 1 < r.n; ++i) {
            EXPECT_GT(r.rows[static_cast<std::size_t>(i)].speed, 0);
            EXPECT_GE(r.rows[static_cast<std::size_t>(i)].scale, 0.35);
            EXPECT_LE(r.rows[static_cast<std::size_t>(i)].scale, 3);
        }
    }
}

// Some profiles exist in one direction only: DRIVE and CLEAR_SERVE_LEVRAI have a table when
// returned but none when incoming. The P_ values are holds with a lookup of their own, and "clear"
// shows that case counts.
TEST(FlightTables, KindsWithoutATableForAProfileHaveNone) {
    for (std::string_view p : {"DRIVE", "CLEAR_SERVE_LEVRAI", "P_SMASH", "P_CLEAR", "P_LOW", ""}) {
        EXPECT_EQ(rally::findFlight(VO, p), nullptr) << p;
    }
    for (std::string_view p : {"P_SMASH", "P_CLEAR", "P_LOW", "clear", "NONE"}) {
        EXPECT_EQ(rally::findFlight(VOR, p), nullptr) << p;
    }
}

// One expected row, found by its threshold and not its index, since the same profile can have 16
// rows one way and 12 the other.
struct Cell {
    bool returned;
    std::string_view profile;
    int threshold;
    double scale;
    double speed;
    std::string_view heightClass;
};

// Cells a reader would check against the source, the variants' swaps among them.
// clang-format off
constexpr std::array<Cell, 22> kCells{{
    {VO, "CLEAR", 28, 1.5, 25, "V3"},
    {VO, "CLEAR", 87, 1.8, 2.5, "V18"},
    {VO, "CLEAR", 82, 2.4, 3.5, "V6"},
    {VOR, "MID_SERVE", 87, 1.3, 2.5, "V8"},
    {VOR, "MID_SERVE", 25, 1.1, 30, "V2"},
    {VO, "DROP", 91, 0.9, 1.25, "V28"},
    {VO, "DROP_SERVE", 91, 0.9, 1.25, "V8"},
    {VO, "DROP_SERVE", 94, 0.8, 1.25, "V8"},
    {VO, "DROP_SERVE", 95, 0.7, 1.25, "V8"},
    {VO, "DROP_SERVE", 96, 0.6, 1.25, "V38"},
    {VOR, "DROP", 93, 0.7, 1.25, "V28"},
    {VOR, "DROP_SERVE", 93, 0.7, 1.25, "V8"},
    {VOR, "DROP", 96, 0.55, 1.25, "V38"},
    {VOR, "DROP", 99, 0.4, 0, "Vsol"},
    {VO, "DROP", 99, 0.35, 0, "Vsol"},
    {VO, "SMASH", 93, 0.7, 10, "V38"},
    {VOR, "SMASH", 93, 0.7, 10, "V28"},
    {VOR, "DRIVE2", 15, 1.8, 40, "V2"},
    {VOR, "DRIVE2", 96, 0.55, 26, "V38"},
    {VO, "DRIVE2", 50, 1, 20, "V3"},
    {VOR, "DRIVE", 28, 0.9, 20, "V3"},
    {VOR, "DRIVE", 89, 0.9, 3, "V8"},
}};
// clang-format on

TEST(FlightTables, CellsMatchTheirSource) {
    for (const Cell& c : kCells) {
        SCOPED_TRACE(std::string(c.profile) + " " + std::to_string(c.threshold));
        const Rows r = rowsOf(c.returned, c.profile);
        const FlightRow* row = r.at(c.threshold);
        // A threshold missing from the table ends the test here, before the row is read.
        ASSERT_NE(row, nullptr);
        EXPECT_DOUBLE_EQ(row->scale, c.scale);
        EXPECT_DOUBLE_EQ(row->speed, c.speed);
        EXPECT_EQ(row->heightClass, c.heightClass);
    }
}

// The plain incoming DROP shows V28 at threshold 91 where the serve shows V8. This makes sure no
// V28 row slips through that swap.
TEST(FlightTables, DropServeOfVOShowsNoMiddleClass) {
    const Rows r = rowsOf(VO, "DROP_SERVE");
    for (int i = 0; i < r.n; ++i) EXPECT_NE(r.rows[static_cast<std::size_t>(i)].heightClass, "V28");
}

TEST(FlightTables, ReturnedDrive2RepeatsReturnedSmashButFaster) {
    const Rows smash = rowsOf(VOR, "SMASH");
    const Rows drive2 = rowsOf(VOR, "DRIVE2");
    // Equal lengths let one index serve both tables; the speed list below also relies on there
    // being exactly 11 rows.
    ASSERT_EQ(smash.n, drive2.n);
    constexpr std::array<double, 11> kSpeeds{40, 35, 35, 30, 30, 30, 30, 28, 28, 26, 0};
    for (std::size_t i = 0; i < static_cast<std::size_t>(smash.n); ++i) {
        EXPECT_EQ(smash.rows[i].threshold, drive2.rows[i].threshold);
        EXPECT_DOUBLE_EQ(smash.rows[i].scale, drive2.rows[i].scale);
        EXPECT_EQ(smash.rows[i].heightClass, drive2.rows[i].heightClass);
        EXPECT_DOUBLE_EQ(drive2.rows[i].speed, kSpeeds[i]);
    }
}

// Checks both directions at once: a flight with V18 must be column 0 of the High group, and that
// column must contain V18 somewhere. The aim cross draws V18 in red, hence the variable's name.
TEST(FlightTables, OnlyTheHighArcShowsV18) {
    for (const Shape& s : kShapes) {
        const Rows r = rowsOf(s.returned, s.profile);
        bool red = false;
        for (int i = 0; i < r.n; ++i)
            red |= r.rows[static_cast<std::size_t>(i)].heightClass == "V18";
        const rally::Flight* f = rally::findFlight(s.returned, s.profile);
        EXPECT_EQ(red, f->group == rally::FlightGroup::High && f->column == 0) << s.profile;
    }
}

TEST(FlightTables, CteSpeedsUpOnlyTheReturnedServesEarlyRows) {
    const Rows plain = rowsOf(VOR, "CLEAR");
    const Rows served = rowsOf(VOR, "CLEAR_SERVE", 5);
    const Rows incoming = rowsOf(VO, "CLEAR_SERVE", 5);
    ASSERT_EQ(plain.n, served.n);
    for (std::size_t i = 0; i < static_cast<std::size_t>(plain.n); ++i) {
        // The limit is inclusive: with cte at 5, a row at 70 flies 5 faster and one at 71 would
        // keep its plain speed. The incoming serve is given the same cte and must ignore it.
        const double extra = plain.rows[i].threshold <= 70 ? 5 : 0;
        EXPECT_DOUBLE_EQ(served.rows[i].speed, plain.rows[i].speed + extra)
            << plain.rows[i].threshold;
        EXPECT_DOUBLE_EQ(incoming.rows[i].speed, plain.rows[i].speed);
    }
}

TEST(FlightTables, HoldValues) {
    struct Hold {
        std::string_view value;
        double scale;
        std::string_view heightClass;
    };
    // Holds differ in scale and height class but share the speed 2.5. A wind-up puts one of these
    // values in the shuttle's state in place of its flight.
    for (const Hold& h :
         {Hold{"P_SMASH", 1.8, "V18"}, Hold{"P_CLEAR", 1.1, "V28"}, Hold{"P_LOW", 0.55, "V38"}}) {
        const rally::HoldValue* v = rally::findHold(h.value);
        ASSERT_NE(v, nullptr) << h.value;
        EXPECT_DOUBLE_EQ(v->scale, h.scale);
        EXPECT_DOUBLE_EQ(v->speed, 2.5);
        EXPECT_EQ(v->heightClass, h.heightClass);
    }
    // Flight profiles are not holds, so the two lookups never answer for the same name.
    EXPECT_EQ(rally::findHold("CLEAR"), nullptr);
}

}  // namespace
