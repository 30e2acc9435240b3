#include "rally/shuttle/shadow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "feedback_world.h"
#include "support/param_names.h"

namespace {

using feedback_testing::FeedbackWorld;
using rally::ShadowOffsets;

struct ShadowCase {
    const char* kind;
    const char* profile;
    double y;  // the shuttle's y; the flight's geometry is in the test
    ShadowOffsets expected;
};

// How the list of tests and the failures show a case.
void PrintTo(const ShadowCase& c, std::ostream* os) {
    *os << c.kind << " " << c.profile << " at y " << c.y;
}

// An incoming shuttle launched at y 100 toward a marker at y 1000: row t is passed once
// y > 1000 t, so each pair sits on a threshold and one pixel past it.
const ShadowCase kIncoming[] = {
    {"VO", "CLEAR", 150, {40, 20}},
    {"VO", "CLEAR", 151, {60, 30}},
    {"VO", "CLEAR", 250, {60, 30}},
    {"VO", "CLEAR", 251, {72, 40}},
    {"VO", "CLEAR", 351, {85, 50}},
    {"VO", "CLEAR", 451, {98, 60}},
    {"VO", "CLEAR", 551, {115, 70}},
    {"VO", "CLEAR", 651, {125, 80}},
    {"VO", "CLEAR", 700, {125, 80}},
    {"VO", "CLEAR", 701, {140, 90}},
    {"VO", "CLEAR", 760, {140, 90}},
    {"VO", "CLEAR", 761, {125, 70}},
    {"VO", "CLEAR", 781, {115, 70}},
    {"VO", "CLEAR", 791, {85, 50}},
    {"VO", "CLEAR", 811, {70, 40}},
    {"VO", "CLEAR", 831, {45, 20}},
    {"VO", "CLEAR", 861, {30, 10}},
    {"VO", "CLEAR", 901, {20, 5}},
    {"VO", "CLEAR", 931, {10, 0}},
    {"VO", "CLEAR", 960, {10, 0}},
    {"VO", "CLEAR", 961, {0, 0}},
    {"VO", "CLEAR_SERVE", 701, {140, 90}},
    // Every other flight keeps the start disc until 0.86.
    {"VO", "SMASH", 701, {40, 20}},
    {"VO", "DRIVE2", 860, {40, 20}},
    {"VO", "DROP", 861, {30, 10}},
    {"VO", "MID_SERVE", 761, {40, 20}},
    {"VO", "DROP_SERVE", 901, {20, 5}},
    {"VO", "SMASH", 961, {0, 0}},
};

// A returned shuttle struck at y 1100 toward a marker at y 100: row t is passed once
// y < 1100 - 1000 t.
const ShadowCase kReturned[] = {
    {"VOR", "CLEAR", 950, {40, 20}},
    {"VOR", "CLEAR", 949, {60, 30}},
    {"VOR", "CLEAR", 399, {140, 90}},
    {"VOR", "CLEAR", 340, {140, 90}},
    // From 0.76 to 0.78 a returned clear keeps the near corner at 90: a 35-pixel disc.
    {"VOR", "CLEAR", 339, {125, 90}},
    {"VOR", "CLEAR", 320, {125, 90}},
    {"VOR", "CLEAR", 319, {115, 70}},
    {"VOR", "CLEAR_SERVE", 339, {125, 90}},
    {"VOR", "CLEAR", 139, {0, 0}},
    {"VOR", "DRIVE", 339, {40, 20}},
    {"VOR", "DRIVE2", 239, {30, 10}},
    {"VOR", "P_SMASH", 139, {0, 0}},
    {"VOR", "P_CLEAR", 500, {40, 20}},
    {"VOR", "CLEAR_SERVE_LEVRAI", 339, {40, 20}},
};

class ShadowTable : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(ShadowTable, OffsetsFollowTheFlightsProgress) {
    const ShadowCase& c = GetParam();
    FeedbackWorld w;
    w.enter("EMPTY");
    const bool returned = std::string(c.kind) == "VOR";
    w.marker(400, returned ? 100 : 1000);
    auto& shuttle = w.shuttle(c.kind, c.profile, 400, returned ? 1100 : 100);
    shuttle.y = c.y;
    EXPECT_EQ(rally::shadowOffsets(shuttle), c.expected)
        << c.kind << " " << c.profile << " at y " << c.y;
}

// The kind is the table's name, so a case is named by its flight and where the shuttle is.
std::string flightAndY(const testing::TestParamInfo<ShadowCase>& p) {
    return testing_support::testName(std::string(p.param.profile) + " y " +
                                     std::to_string(int(p.param.y)));
}

INSTANTIATE_TEST_SUITE_P(Incoming, ShadowTable, ::testing::ValuesIn(kIncoming), flightAndY);
INSTANTIATE_TEST_SUITE_P(Returned, ShadowTable, ::testing::ValuesIn(kReturned), flightAndY);

TEST(Shadow, AClearLaunchedDownTheCourtStartsPastTheEarlyRows) {
    FeedbackWorld w;
    w.enter();
    w.marker(400, 1000);
    w.shuttle("VO", "CLEAR", 400, 370);
    w.frame();
    EXPECT_EQ(w.values.shadow.deltaX, 85);
    EXPECT_EQ(w.values.shadow.deltaY, 85);
    EXPECT_EQ(w.values.shadow.deltax, 50);
    EXPECT_EQ(w.values.shadow.deltay, 50);
}

TEST(Shadow, CreationStartsFromTheSmallDisc) {
    FeedbackWorld w;
    w.values.shadow.deltaX = w.values.shadow.deltaY = 0;
    w.values.shadow.deltax = w.values.shadow.deltay = 0;
    w.enter();
    EXPECT_EQ(w.values.shadow.deltaX, 40);
    EXPECT_EQ(w.values.shadow.deltaY, 40);
    EXPECT_EQ(w.values.shadow.deltax, 20);
    EXPECT_EQ(w.values.shadow.deltay, 20);
}

TEST(Shadow, EachShuttleCastsOneDiscWithTheIncomingShuttlesOffsets) {
    FeedbackWorld w;
    w.enter();
    w.marker(400, 1000);
    w.shuttle("VO", "CLEAR", 300, 701);   // high arc: 140 / 90
    w.shuttle("VOR", "DRIVE", 500, 200);  // flat: would be 40 / 20
    w.frame();
    const auto discs = w.canvas.of("ellipse");
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_EQ(discs[0].at.left, 390);
    EXPECT_EQ(discs[0].at.top, 791);
    EXPECT_EQ(discs[0].at.right, 440);
    EXPECT_EQ(discs[0].at.bottom, 841);
    EXPECT_EQ(discs[1].at.left, 590);
    EXPECT_EQ(discs[1].at.bottom, 340);
    for (const auto& d : discs) {
        EXPECT_EQ(d.colour.r, 0);
        EXPECT_EQ(d.colour.g, 0);
        EXPECT_EQ(d.colour.b, 0);
        EXPECT_FALSE(d.outline);
    }
}

TEST(Shadow, OffsetsStayAsTheyWereWhileNoShuttleFlies) {
    FeedbackWorld w;
    w.enter();
    w.marker(400, 1000);
    auto& shuttle = w.shuttle("VO", "CLEAR", 400, 651);
    w.frame();
    ASSERT_EQ(w.values.shadow.deltaX, 125);
    w.world->destroy(shuttle);
    w.frame(3);
    EXPECT_EQ(w.values.shadow.deltaX, 125);
    EXPECT_EQ(w.values.shadow.deltax, 80);
    EXPECT_TRUE(w.canvas.of("ellipse").empty());
}

TEST(Shadow, AShuttleOnTheFloorHasNoDisc) {
    FeedbackWorld w;
    w.enter();
    w.marker(400, 1000);
    w.shuttle("VO", "DROP", 400, 995);
    w.frame();
    EXPECT_EQ(w.values.shadow.deltaX, 0);
    EXPECT_EQ(w.values.shadow.deltax, 0);
    EXPECT_TRUE(w.canvas.of("ellipse").empty());
}

TEST(Shadow, ADeactivatedShuttleCastsNone) {
    FeedbackWorld w;
    w.enter();
    w.marker(400, 1000);
    auto& struck = w.shuttle("VO", "CLEAR", 400, 500);
    w.shuttle("VOR", "CLEAR", 400, 1050);
    w.world->deactivate(struck);
    w.frame();
    // The returned clear has passed no row yet.
    EXPECT_EQ(w.values.shadow.deltaX, 40);
    EXPECT_EQ(w.canvas.of("ellipse").size(), 1u);
}

}  // namespace
