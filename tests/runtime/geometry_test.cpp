/*
 * Checks the geometry functions case by case: boxes against boxes, circles, segments and points,
 * and the step that places a scaled, mirrored and turned picture as a box. Most tests run over a
 * table whose rows hold shapes and an answer worked out by hand. Touching counts as a hit, so many
 * rows come in pairs, one that just touches and one moved off by kMiss. Angles are in degrees and
 * y grows downward, so a turn of 90 takes right to up. The placement rows feed the placed box
 * straight into the overlap test, which ties the two together.
 */
#include "runtime/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

namespace runtime {
namespace {

// A square turned by 45 degrees has its corners at half times this value from the centre: a half
// of 10 puts them at about 14.14.
constexpr double kRoot2 = std::numbers::sqrt2;
// Well past the tolerance for touching, well below a pixel.
constexpr double kMiss = 1e-6;

// Takes half the side, not the side: square(0, 0, 10) spans -10 to 10, so two of them side by side
// touch when their centres are 20 apart.
Box square(double cx, double cy, double half, double angle = 0) {
    return Box{{cx, cy}, {half, half}, angle};
}

// The name also becomes the last part of the test's name, so it must be unique within its table
// and hold nothing but letters, digits and underscores.
struct BoxPair {
    std::string name;
    Box a;
    Box b;
    bool hit;
};

// How the list of tests and the failures show a case.
void PrintTo(const BoxPair& c, std::ostream* os) {
    *os << c.name;
}

class BoxBoxTest : public ::testing::TestWithParam<BoxPair> {};

// Asks in both orders because the answer must not depend on which box comes first. A check that
// tried just the first box's axes would pass one order of SeparatedOnlyByRotatedAxis and fail the
// other.
TEST_P(BoxBoxTest, AgreesBothWays) {
    const BoxPair& c = GetParam();
    EXPECT_EQ(overlaps(c.a, c.b), c.hit);
    EXPECT_EQ(overlaps(c.b, c.a), c.hit);
}

// A 45-degree square of half 5 whose face meets the corner (10, 10) of the square of half 10
// at the origin when its centre sits at (t, t), t = 10 + 5 / sqrt 2.
constexpr double kFaceToCorner = 10 + 5 / kRoot2;

// In SeparatedOnlyByRotatedAxis the small diamond reaches left to 15 - 7.07 = 7.93, inside the big
// square's 10, so x and y show no gap. Along the diagonal the centres are 21.21 apart while the
// shapes reach 14.14 + 5 = 19.14, which leaves a gap of 2.07. NotANumber needs care because
// comparisons with NaN are false: code that looks for a gap and otherwise reports a hit would
// answer true. ZeroSizeBoxOnEdge treats a box without extent as a point.
INSTANTIATE_TEST_SUITE_P(
    Geometry, BoxBoxTest,
    ::testing::Values(
        BoxPair{"Overlapping", square(0, 0, 10), square(15, 0, 10), true},
        BoxPair{"Contained", square(0, 0, 10), square(1, 1, 2), true},
        BoxPair{"TouchingEdges", square(0, 0, 10), square(20, 0, 10), true},
        BoxPair{"TouchingCorners", square(0, 0, 10), square(20, 20, 10), true},
        BoxPair{"JustMissing", square(0, 0, 10), square(20 + kMiss, 0, 10), false},
        BoxPair{"JustMissingBelow", square(0, 0, 10), square(0, 20 + kMiss, 10), false},
        // Diamond's right corner at x = 10 sqrt 2 against an upright square's left edge.
        BoxPair{"RotatedCornerTouching", square(0, 0, 10, 45), square(10 * kRoot2 + 5, 0, 5), true},
        BoxPair{"RotatedCornerMissing", square(0, 0, 10, 45), square(10 * kRoot2 + 5 + kMiss, 0, 5),
                false},
        // Only the diamond's own axes separate these: both upright projections overlap.
        BoxPair{"SeparatedOnlyByRotatedAxis", square(0, 0, 10), square(15, 15, 5, 45), false},
        BoxPair{"RotatedFaceTouchingCorner", square(0, 0, 10),
                square(kFaceToCorner, kFaceToCorner, 5, 45), true},
        BoxPair{"RotatedFaceMissingCorner", square(0, 0, 10),
                square(kFaceToCorner + kMiss, kFaceToCorner + kMiss, 5, 45), false},
        // A long thin bar turned 90 degrees reaches up, not sideways.
        BoxPair{"TurnedBarReachesUp", Box{{0, 0}, {30, 1}, 90}, square(0, -35, 5), true},
        BoxPair{"TurnedBarNoLongerSideways", Box{{0, 0}, {30, 1}, 90}, square(35, 0, 5), false},
        BoxPair{"ZeroSizeBoxOnEdge", square(0, 0, 10), square(10, 3, 0), true},
        BoxPair{"NotANumber", square(0, 0, 10),
                square(std::numeric_limits<double>::quiet_NaN(), 0, 10), false}),
    [](const auto& tc) { return tc.param.name; });

// Placed boxes: a picture 40 x 20 whose origin is its left middle.
constexpr Rect kBar{0, 0, 40, 20};
// Given in the picture's own coordinates; placing puts this point at x, y. At (100, 100), unscaled
// and unturned, kBar covers x from 100 to 140 and y from 90 to 110.
constexpr Vec2 kLeftMiddle{0, 10};

// x and y say where the picture's origin lands. A negative scale mirrors the picture about that
// origin, and the angle turns about it too.
struct PlacedCase {
    std::string name;
    double x, y, xscale, yscale, angle;
    Box other;
    bool hit;
};

void PrintTo(const PlacedCase& c, std::ostream* os) {
    *os << c.name;
}

class PlacedBoxTest : public ::testing::TestWithParam<PlacedCase> {};

// Goes through placeBox and then overlaps, so a disagreement between the two on the sign of an
// angle or on half against full size shows up here.
TEST_P(PlacedBoxTest, Overlap) {
    const PlacedCase& c = GetParam();
    const Box placed = placeBox(kBar, kLeftMiddle, c.x, c.y, c.xscale, c.yscale, c.angle);
    EXPECT_EQ(overlaps(placed, c.other), c.hit);
}

// The squares have a half of 5, so their near edge lies 5 before their centre. Doubled, the bar
// ends at 100 + 2 * 40 = 180 and touches the square centred at 185. Mirrored, it covers 60 to 100
// and leaves 130 free. Thinned to 0.5, it spans y from 95 to 105 and touches the square above
// whose lower edge is 95. Turned by 90 it runs from y = 100 up to 60, so a square just below 100
// is missed.
INSTANTIATE_TEST_SUITE_P(
    Geometry, PlacedBoxTest,
    ::testing::Values(
        PlacedCase{"ReachesRight", 100, 100, 1, 1, 0, square(145, 100, 5), true},
        PlacedCase{"StopsAtItsLength", 100, 100, 1, 1, 0, square(145 + kMiss, 100, 5), false},
        PlacedCase{"MirroredReachesLeft", 100, 100, -1, 1, 0, square(60, 100, 5), true},
        PlacedCase{"MirroredLeavesRight", 100, 100, -1, 1, 0, square(130, 100, 5), false},
        PlacedCase{"DoubledReachesFurther", 100, 100, 2, 1, 0, square(185, 100, 5), true},
        PlacedCase{"DoubledStops", 100, 100, 2, 1, 0, square(185 + kMiss, 100, 5), false},
        PlacedCase{"ThinnedMissesAbove", 100, 100, 1, 0.5, 0, square(120, 90 - kMiss, 5), false},
        PlacedCase{"ThinnedTouchesAbove", 100, 100, 1, 0.5, 0, square(120, 90, 5), true},
        PlacedCase{"TurnedUp", 100, 100, 1, 1, 90, square(100, 55, 5), true},
        PlacedCase{"TurnedDown", 100, 100, 1, 1, -90, square(100, 145, 5), true},
        PlacedCase{"TurnedUpMissesBelow", 100, 100, 1, 1, 90, square(100, 105 + kMiss, 5), false},
        // The same picture tried at another place, as a move would put it.
        PlacedCase{"ElsewhereHits", 300, 40, 1, 1, 0, square(330, 40, 5), true},
        PlacedCase{"ElsewhereMissesOldPlace", 300, 40, 1, 1, 0, square(120, 100, 5), false}),
    [](const auto& tc) { return tc.param.name; });

// box and origin are in the picture's coordinates, x to angle describe the placing, and corners
// are the expected points after it.
struct CornersCase {
    std::string name;
    Rect box;
    Vec2 origin;
    double x, y, xscale, yscale, angle;
    std::array<Vec2, 4> corners;  // any order
};

void PrintTo(const CornersCase& c, std::ostream* os) {
    *os << c.name;
}

class PlaceBoxTest : public ::testing::TestWithParam<CornersCase> {};

// Compares points rather than centre, half sizes and angle, since the same box can be described by
// more than one angle.
TEST_P(PlaceBoxTest, CornersMatchHandComputed) {
    const CornersCase& c = GetParam();
    const Box b = placeBox(c.box, c.origin, c.x, c.y, c.xscale, c.yscale, c.angle);
    // The corner search below cannot notice a negative half size: centre plus and minus -20 gives
    // the same points as centre plus and minus 20. Mirroring must therefore end up in the centre,
    // and this has to be checked by itself.
    EXPECT_GE(b.half.x, 0);
    EXPECT_GE(b.half.y, 0);
    for (const Vec2 want : c.corners) {
        const auto got = b.corners();
        // Mirroring and turning change which index a corner gets, so each expected point is looked
        // for among all four. The small tolerance takes up the rounding of the sine and cosine.
        const bool found = std::any_of(got.begin(), got.end(), [&](Vec2 p) {
            return std::abs(p.x - want.x) < 1e-9 && std::abs(p.y - want.y) < 1e-9;
        });
        EXPECT_TRUE(found) << "missing corner (" << want.x << ", " << want.y << ")";
    }
}

// Each point has the origin subtracted, is scaled, turned, and then moved to x, y. In
// MirroredFlipsAboutOrigin the edges 0 and 40 become -(0 - 10) + 100 = 110 and -(40 - 10) + 100 =
// 70. In UpsideDown the edges 0 and 20 become 205 and 185. In ScaledMirroredTurned the far end
// goes from 40 to -80 and the quarter turn takes it to y = 80. OriginOutsideBoxTurned shows that
// the pivot is the origin and not the box's centre: a half turn about the centre would leave the
// box where it was.
INSTANTIATE_TEST_SUITE_P(
    Geometry, PlaceBoxTest,
    ::testing::Values(CornersCase{"TopLeftOrigin",
                                  {0, 0, 40, 20},
                                  {0, 0},
                                  100,
                                  200,
                                  1,
                                  1,
                                  0,
                                  {{{100, 200}, {140, 200}, {140, 220}, {100, 220}}}},
                      CornersCase{"CentredOrigin",
                                  {0, 0, 40, 20},
                                  {20, 10},
                                  100,
                                  200,
                                  1,
                                  1,
                                  0,
                                  {{{80, 190}, {120, 190}, {120, 210}, {80, 210}}}},
                      CornersCase{"InnerBoxOffOrigin",
                                  {10, 5, 30, 15},
                                  {0, 0},
                                  0,
                                  0,
                                  1,
                                  1,
                                  0,
                                  {{{10, 5}, {30, 5}, {30, 15}, {10, 15}}}},
                      CornersCase{"Scaled",
                                  {0, 0, 40, 20},
                                  {0, 0},
                                  100,
                                  200,
                                  2,
                                  0.5,
                                  0,
                                  {{{100, 200}, {180, 200}, {180, 210}, {100, 210}}}},
                      CornersCase{"MirroredFlipsAboutOrigin",
                                  {0, 0, 40, 20},
                                  {10, 0},
                                  100,
                                  200,
                                  -1,
                                  1,
                                  0,
                                  {{{70, 200}, {110, 200}, {110, 220}, {70, 220}}}},
                      CornersCase{"UpsideDown",
                                  {0, 0, 40, 20},
                                  {0, 5},
                                  100,
                                  200,
                                  1,
                                  -1,
                                  0,
                                  {{{100, 185}, {140, 185}, {140, 205}, {100, 205}}}},
                      // (+1, 0) turns to (0, -1): the bar points up; its downward side turns right.
                      CornersCase{"QuarterTurn",
                                  {0, 0, 40, 20},
                                  {0, 0},
                                  100,
                                  200,
                                  1,
                                  1,
                                  90,
                                  {{{100, 200}, {100, 160}, {120, 160}, {120, 200}}}},
                      CornersCase{
                          "EighthTurn",
                          {0, 0, 10, 10},
                          {5, 5},
                          0,
                          0,
                          1,
                          1,
                          45,
                          {{{0, -5 * kRoot2}, {5 * kRoot2, 0}, {0, 5 * kRoot2}, {-5 * kRoot2, 0}}}},
                      // Scale, then turn: the doubled bar of length 80 points straight down.
                      CornersCase{"ScaledMirroredTurned",
                                  {0, 0, 40, 20},
                                  {0, 10},
                                  0,
                                  0,
                                  -2,
                                  1,
                                  90,
                                  {{{-10, 0}, {10, 0}, {10, 80}, {-10, 80}}}},
                      CornersCase{"OriginOutsideBoxTurned",
                                  {20, 0, 40, 10},
                                  {0, 0},
                                  0,
                                  0,
                                  1,
                                  1,
                                  180,
                                  {{{-20, 0}, {-40, 0}, {-40, -10}, {-20, -10}}}}),
    [](const auto& tc) { return tc.param.name; });

// Pins the order that PlaceBoxTest leaves open. For an unturned box it runs top left, top right,
// bottom right, bottom left, so neighbouring indices share a side and code that joins them in turn
// draws the outline.
TEST(Geometry, CornersRunRoundTheBox) {
    const auto c = Box{{0, 0}, {20, 10}, 0}.corners();
    EXPECT_DOUBLE_EQ(c[0].x, -20);
    EXPECT_DOUBLE_EQ(c[0].y, -10);
    EXPECT_DOUBLE_EQ(c[1].x, 20);
    EXPECT_DOUBLE_EQ(c[1].y, -10);
    EXPECT_DOUBLE_EQ(c[2].x, 20);
    EXPECT_DOUBLE_EQ(c[2].y, 10);
    EXPECT_DOUBLE_EQ(c[3].x, -20);
    EXPECT_DOUBLE_EQ(c[3].y, 10);
}

// The box may be turned, so the distance that counts is the one from the centre to the box's
// nearest point, not to its upright bounds.
struct CircleCase {
    std::string name;
    Vec2 center;
    double radius;
    Box box;
    bool hit;
};

void PrintTo(const CircleCase& c, std::ostream* os) {
    *os << c.name;
}

class CircleBoxTest : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CircleBoxTest, Overlap) {
    const CircleCase& c = GetParam();
    EXPECT_EQ(circleOverlaps(c.center, c.radius, c.box), c.hit);
}

// Spans x from -10 to 10 and y from -5 to 5. The unequal halves would expose a mix-up of the two
// axes.
constexpr Box kWide{{0, 0}, {10, 5}, 0};
// Its corners lie on the axes at about 14.14 and its faces are 10 from the centre, so a point is
// inside while |x| + |y| is at most 14.14. It cannot be constexpr because square() is an ordinary
// function.
const Box kDiamond = square(0, 0, 10, 45);

INSTANTIATE_TEST_SUITE_P(
    Geometry, CircleBoxTest,
    ::testing::Values(
        CircleCase{"CentreInside", {2, 1}, 1, kWide, true},
        CircleCase{"TouchingTopEdge", {0, -8}, 3, kWide, true},
        CircleCase{"JustAboveTopEdge", {0, -8 - kMiss}, 3, kWide, false},
        CircleCase{"TouchingCornerDiagonally", {10 + 3 / kRoot2, 5 + 3 / kRoot2}, 3, kWide, true},
        // Within both edge distances yet off the rounded corner.
        CircleCase{"OffTheCorner", {12, 7}, 2.8, kWide, false},
        CircleCase{"TouchingRotatedCorner", {10 * kRoot2 + 3, 0}, 3, kDiamond, true},
        CircleCase{"MissingRotatedCorner", {10 * kRoot2 + 3 + kMiss, 0}, 3, kDiamond, false},
        // Inside the diamond's upright bounds but about 7 pixels off its face.
        CircleCase{"InsideBoundsOffFace", {12, 12}, 1, kDiamond, false},
        CircleCase{"ZeroRadiusOnEdge", {10, 0}, 0, kWide, true},
        CircleCase{"NegativeRadius", {0, 0}, -1, kWide, false}),
    [](const auto& tc) { return tc.param.name; });

// The ends a and b may be equal, which makes the segment a single point.
struct SegmentCase {
    std::string name;
    Vec2 a;
    Vec2 b;
    Box box;
    bool hit;
};

void PrintTo(const SegmentCase& c, std::ostream* os) {
    *os << c.name;
}

class SegmentBoxTest : public ::testing::TestWithParam<SegmentCase> {};

// Swapping the ends reverses the direction and must not change the answer, also when just one end
// lies in the box.
TEST_P(SegmentBoxTest, OverlapEitherDirection) {
    const SegmentCase& c = GetParam();
    EXPECT_EQ(segmentOverlaps(c.a, c.b, c.box), c.hit);
    EXPECT_EQ(segmentOverlaps(c.b, c.a, c.box), c.hit);
}

constexpr double kTop = -10 * kRoot2;  // the diamond's top corner
// The face's middle is (7.07, -7.07), and 7.07 squared twice is 100, which gives the face's
// distance of 10 from the centre.
constexpr double kFace = 5 * kRoot2;   // middle of the diamond's upper right face

// OverTheCornerOfTheLine has bounds that meet the box, yet the line x - y = 20 passes the corner
// (10, -5), where x - y is 15, at a distance of 3.54. AlongRotatedFace lies on x - y = 14.14, the
// line of the face. Moving it by kMiss in x alone takes it about 0.7 of kMiss away from the face,
// still enough for a miss. The point rows have a direction of zero length, so nothing may be
// divided by that length.
INSTANTIATE_TEST_SUITE_P(
    Geometry, SegmentBoxTest,
    ::testing::Values(
        SegmentCase{"FullyInside", {-1, -1}, {1, 1}, kWide, true},
        SegmentCase{"CrossingThrough", {-20, 0}, {20, 0}, kWide, true},
        SegmentCase{"CrossingDiagonally", {-20, -20}, {20, 20}, kWide, true},
        SegmentCase{"EndingOnEdge", {-20, 0}, {-10, 0}, kWide, true},
        SegmentCase{"EndingShort", {-20, 0}, {-10 - kMiss, 0}, kWide, false},
        SegmentCase{"ParallelAlongEdge", {-20, 5}, {20, 5}, kWide, true},
        SegmentCase{"ParallelJustOutside", {-20, 5 + kMiss}, {20, 5 + kMiss}, kWide, false},
        SegmentCase{"OverTheCornerOfTheLine", {15, -5}, {5, -15}, kWide, false},
        SegmentCase{"GrazingRotatedCorner", {-5, kTop}, {5, kTop}, kDiamond, true},
        SegmentCase{
            "JustMissingRotatedCorner", {-5, kTop - kMiss}, {5, kTop - kMiss}, kDiamond, false},
        SegmentCase{
            "AlongRotatedFace", {kFace + 2, -kFace + 2}, {kFace - 2, -kFace - 2}, kDiamond, true},
        SegmentCase{"JustOutsideRotatedFace",
                    {kFace + 2 + kMiss, -kFace + 2},
                    {kFace - 2 + kMiss, -kFace - 2},
                    kDiamond,
                    false},
        // Inside the diamond's upright bounds, parallel to a face and clear of it.
        SegmentCase{"InsideBoundsOffFace", {8, -14}, {14, -8}, kDiamond, false},
        SegmentCase{"PointInside", {3, 3}, {3, 3}, kWide, true},
        SegmentCase{"PointOnCorner", {10, 5}, {10, 5}, kWide, true},
        SegmentCase{"PointOutside", {10 + kMiss, 0}, {10 + kMiss, 0}, kWide, false},
        SegmentCase{
            "NotANumber", {std::numeric_limits<double>::quiet_NaN(), 0}, {0, 0}, kWide, false}),
    [](const auto& tc) { return tc.param.name; });

// Every point is tried against both shapes, so each row states two answers.
struct PointCase {
    std::string name;
    Vec2 p;
    bool inRect;  // against kRect
    bool inBox;   // against kDiamond
};

void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.name;
}

// The corners are (10, 20) and (30, 60), well clear of kDiamond, which ends at y = 14.14. No point
// can be in both.
constexpr Rect kRect{10, 20, 30, 60};

class PointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointTest, RectAndBox) {
    const PointCase& c = GetParam();
    EXPECT_EQ(pointInRect(c.p, kRect), c.inRect);
    EXPECT_EQ(pointInBox(c.p, kDiamond), c.inBox);
}

// All four edges belong to the rectangle, right and bottom included, unlike a half-open pixel
// range. DiamondBoundsOnly has |x| + |y| = 24, far over the 14.14 that the diamond allows, though
// both coordinates are below 14.14.
INSTANTIATE_TEST_SUITE_P(
    Geometry, PointTest,
    ::testing::Values(PointCase{"RectInside", {20, 40}, true, false},
                      PointCase{"RectLeftEdge", {10, 40}, true, false},
                      PointCase{"RectRightEdge", {30, 40}, true, false},
                      PointCase{"RectTopEdge", {20, 20}, true, false},
                      PointCase{"RectBottomEdge", {20, 60}, true, false},
                      PointCase{"RectCorner", {30, 60}, true, false},
                      PointCase{"RectPastLeft", {10 - kMiss, 40}, false, false},
                      PointCase{"RectPastBottom", {20, 60 + kMiss}, false, false},
                      PointCase{"DiamondCentre", {0, 0}, false, true},
                      PointCase{"DiamondCorner", {10 * kRoot2, 0}, false, true},
                      PointCase{"DiamondPastCorner", {10 * kRoot2 + kMiss, 0}, false, false},
                      PointCase{"DiamondOnFace", {kFace, -kFace}, false, true},
                      // Inside the diamond's upright bounds, outside the diamond.
                      PointCase{"DiamondBoundsOnly", {12, 12}, false, false}),
    [](const auto& tc) { return tc.param.name; });

// The two corners may come in either order: 30 to 10 covers the same x as 10 to 30. The point at x
// = 31 makes sure that such a rectangle does not simply accept everything.
TEST(Geometry, RectGivenBackwardsCoversTheSamePixels) {
    const Rect backwards{30, 60, 10, 20};
    EXPECT_TRUE(pointInRect({10, 20}, backwards));
    EXPECT_TRUE(pointInRect({20, 40}, backwards));
    EXPECT_FALSE(pointInRect({31, 40}, backwards));
}

}  // namespace
}  // namespace runtime
