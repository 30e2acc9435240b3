/*
 * Checks the random generator by its results: pinned 64-bit values for fixed seeds, sequences that
 * repeat or part as they should, and the bounds and spread of the integer, real and choose draws.
 * Each test builds its own generator from a constant seed, so the statistical checks also give the
 * same outcome on each run and no test depends on another.
 */
#include "runtime/rng.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <span>
#include <string>

namespace runtime {
namespace {

TEST(Rng, KnownSequenceForSeedOne) {
    // Pinned so that a recorded seed replays the same run on every build.
    Rng rng(1);
    EXPECT_EQ(rng.next(), 0xb3f2af6d0fc710c5ULL);
    EXPECT_EQ(rng.next(), 0x853b559647364ceaULL);
    EXPECT_EQ(rng.next(), 0x92f89756082a4514ULL);
    EXPECT_EQ(rng.next(), 0x642e1c7bc266a3a7ULL);
}

// Pins the seed that reseed derives as well, so a change there shows even if the plain sequence
// for seed 1 stays the same.
TEST(Rng, KnownSequenceAfterReseed) {
    Rng rng(1);
    rng.reseed();
    EXPECT_EQ(rng.next(), 0x2c83f301eb3f9c90ULL);
    EXPECT_EQ(rng.next(), 0x4e876d9fae53f0b8ULL);
}

// A generator whose state stayed all zero would keep returning 0; the second draw rules that out.
TEST(Rng, ZeroSeedStillRandom) {
    Rng rng(0);
    EXPECT_EQ(rng.next(), 0x99ec5f36cb75f2b4ULL);
    EXPECT_NE(rng.next(), 0u);
}

TEST(Rng, SameSeedSameSequenceOtherSeedNot) {
    Rng a(7);
    Rng b(7);
    Rng c(8);
    int differ = 0;
    for (int i = 0; i < 200; ++i) {
        const std::uint64_t x = a.next();
        ASSERT_EQ(x, b.next()) << "draw " << i;
        if (x != c.next()) ++differ;
    }
    EXPECT_EQ(differ, 200);
}

TEST(Rng, ReseedWithRestarts) {
    Rng rng(42);
    const std::uint64_t first = rng.next();
    // Moves the state further on, so the match below can come only from going back to the start of
    // seed 42.
    rng.next();
    rng.reseedWith(42);
    EXPECT_EQ(rng.next(), first);
}

TEST(Rng, ReseedIsRepeatableAndMovesOn) {
    Rng a(5);
    Rng b(5);
    Rng untouched(5);
    a.reseed();
    b.reseed();
    untouched.next();  // the draw that reseed consumed
    int differ = 0;
    for (int i = 0; i < 50; ++i) {
        const std::uint64_t x = a.next();
        ASSERT_EQ(x, b.next());
        // Both stand at the same position of the seed 5 sequence, so a reseed that merely used up
        // one draw would match here each time and leave differ at 0.
        if (x != untouched.next()) ++differ;
    }
    EXPECT_EQ(differ, 50);
}

TEST(Rng, ReseedDependsOnWhereTheRunIs) {
    // A seed drawn from the generator, not a constant: other seeds and later reseeds differ.
    Rng a(5);
    Rng b(6);
    a.reseed();
    b.reseed();
    const std::uint64_t afterFirst = a.next();
    EXPECT_NE(afterFirst, b.next());
    a.reseed();
    EXPECT_NE(a.next(), afterFirst);
}

struct RangeCase {
    std::string name;
    int lo;
    int hi;
};

// How the list of tests and the failures show a case.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class RngRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RngRangeTest, StaysInBoundsAndReachesBothEnds) {
    const RangeCase& c = GetParam();
    // range gets the raw order while the checks use the sorted one: for Swapped, 6 and 1 give low
    // 1 and high 6.
    const int low = std::min(c.lo, c.hi);
    const int high = std::max(c.lo, c.hi);
    Rng rng(3);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) {
        const int v = rng.range(c.lo, c.hi);
        ASSERT_GE(v, low);
        ASSERT_LE(v, high);
        ++seen[v];
    }
    EXPECT_GT(seen[low], 0);
    EXPECT_GT(seen[high], 0);
    // The keys lie within low..high, so this size means that each value came up: 7 for -3..3, 1
    // for 9..9.
    EXPECT_EQ(static_cast<int>(seen.size()), high - low + 1);
}

INSTANTIATE_TEST_SUITE_P(Rng, RngRangeTest,
                         ::testing::Values(RangeCase{"ZeroToOne", 0, 1},
                                           RangeCase{"ZeroToFour", 0, 4},
                                           RangeCase{"Negative", -7, -2},
                                           RangeCase{"AcrossZero", -3, 3},
                                           RangeCase{"Swapped", 6, 1}, RangeCase{"Single", 9, 9}),
                         [](const auto& tc) { return tc.param.name; });

TEST(Rng, RangeOverWholeIntSpanIsSafe) {
    Rng rng(11);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 100; ++i) {
        // The span holds 2^32 values, one more than 32 bits can count, so its width fits neither
        // int nor unsigned.
        const int v = rng.range(INT_MIN, INT_MAX);
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
    EXPECT_EQ(rng.range(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(rng.range(INT_MIN, INT_MIN), INT_MIN);
}

TEST(Rng, RealStaysHalfOpen) {
    Rng rng(13);
    double lowest = 1e9;
    double highest = -1e9;
    double sum = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const double v = rng.real(-2.5, 4.0);
        ASSERT_GE(v, -2.5);
        ASSERT_LT(v, 4.0);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        sum += v;
    }
    EXPECT_LT(lowest, -2.4);
    EXPECT_GT(highest, 3.9);
    // The middle of -2.5 and 4.0 is 0.75. With 20000 draws the mean strays by about 0.013, so 0.1
    // leaves wide room.
    EXPECT_NEAR(sum / kDraws, 0.75, 0.1);
}

TEST(Rng, RealNeverReturnsUpperEndOfNarrowInterval) {
    // One step wide: a plain lo + u * (hi - lo) rounds up to hi about half the time.
    const double lo = 1.0;
    // The next double after 1.0, so lo is the one value in the half-open interval and each draw
    // has to equal it.
    const double hi = std::nextafter(1.0, 2.0);
    Rng rng(17);
    for (int i = 0; i < 1000; ++i) {
        const double v = rng.real(lo, hi);
        ASSERT_GE(v, lo);
        ASSERT_LT(v, hi);
    }
}

TEST(Rng, RealEmptyAndSwappedIntervals) {
    Rng rng(19);
    EXPECT_EQ(rng.real(2.0, 2.0), 2.0);
    for (int i = 0; i < 200; ++i) {
        // The ends are put in order first: 1.0 may come up and 5.0 may not, though 5.0 is passed
        // as the lower end.
        const double v = rng.real(5.0, 1.0);
        ASSERT_GE(v, 1.0);
        ASSERT_LT(v, 5.0);
    }
}

TEST(Rng, ChooseFromListIsRoughlyUniform) {
    Rng rng(23);
    std::map<char, int> counts;
    constexpr int kDraws = 60000;
    for (int i = 0; i < kDraws; ++i) ++counts[rng.choose({'a', 'b', 'c', 'd', 'e', 'f'})];
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [value, count] : counts) {
        // 10000 of each are expected, give or take 1000, which is about eleven standard
        // deviations.
        EXPECT_NEAR(count, kDraws / 6, kDraws / 60) << value;
    }
}

TEST(Rng, ChooseFromSpanIsRoughlyUniformAndReturnsElements) {
    constexpr std::array<int, 3> kValues{10, 20, 30};
    Rng rng(29);
    std::map<int, int> counts;
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) {
        const int& v = rng.choose(std::span<const int>(kValues));
        // Compares addresses, not values: choose must return a reference into the caller's array,
        // not to a copy.
        ASSERT_TRUE(&v >= kValues.data() && &v < kValues.data() + kValues.size());
        ++counts[v];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [value, count] : counts) {
        EXPECT_NEAR(count, kDraws / 3, kDraws / 30) << value;
    }
}

TEST(Rng, ChooseFromOneAlwaysThatOne) {
    Rng rng(31);
    EXPECT_EQ(rng.choose({std::string("only")}), "only");
}

}  // namespace
}  // namespace runtime
