/*
 * Checks the synthesizer from two sides: the registered game sounds against common limits on
 * length, loudness and fading, and hand-made tones against figures worked out from their settings.
 * The samples are signed 16-bit values, and loudness is measured as the largest magnitude against
 * a full scale of 32767. Pitch is measured by counting sign changes, which needs no spectrum
 * analysis. The last tests pin down how unusable tones and out-of-range peaks are handled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "art/book.h"
#include "art/synth.h"

namespace {

constexpr double kFull = 32767;

// Works in int because -32768 has magnitude 32768, which does not fit in 16 bits. An empty buffer
// gives 0.
int peakOf(const std::vector<std::int16_t>& s) {
    int peak = 0;
    for (std::int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    return peak;
}

double seconds(const std::vector<std::int16_t>& s) {
    return double(s.size()) / runtime::kSampleRate;
}

TEST(ArtSound, EverySoundIsShortCleanAndModerate) {
    runtime::Assets assets;
    art::registerAll(assets);
    ASSERT_FALSE(assets.sounds().empty());
    constexpr std::size_t kEdge = runtime::kSampleRate / 1000;  // 1 ms
    for (const auto& [name, synth] : assets.sounds()) {
        SCOPED_TRACE(name);
        const std::vector<std::int16_t> samples = synth();
        // Guards the indexing below: with more than 2 ms of samples, the stretches read from the
        // two ends stay in range and do not overlap.
        ASSERT_GT(samples.size(), 2 * kEdge);
        EXPECT_LE(seconds(samples), 3.0);
        const int peak = peakOf(samples);
        EXPECT_LT(peak, 0.6 * kFull);
        EXPECT_GT(peak, 0.05 * kFull);
        // Both ends fade: no click when the sound starts or stops.
        for (std::size_t i = 0; i < kEdge / 4; ++i) {
            EXPECT_LT(std::abs(samples[i]), 0.02 * kFull) << "sample " << i;
            EXPECT_LT(std::abs(samples[samples.size() - 1 - i]), 0.02 * kFull) << "from end " << i;
        }
        EXPECT_LT(std::abs(samples.front()), 0.002 * kFull);
        EXPECT_LT(std::abs(samples.back()), 0.002 * kFull);
        // Runs the same synth a second time, so state carried over between calls, such as a
        // running noise generator, would show up here.
        EXPECT_EQ(samples, synth()) << "a sound must repeat exactly";
    }
}

TEST(ArtSound, MenuSounds) {
    runtime::Assets assets;
    art::registerAll(assets);
    const runtime::Synth* valid = assets.sound("Snd_Menu_Valid");
    const runtime::Synth* select = assets.sound("Snd_Menu_Select");
    ASSERT_NE(valid, nullptr);
    ASSERT_NE(select, nullptr);
    const auto v = (*valid)();
    const auto s = (*select)();
    EXPECT_NEAR(seconds(v), 0.08, 0.02);
    EXPECT_NEAR(peakOf(v), 0.4 * kFull, 0.02 * kFull);
    EXPECT_LT(s.size(), v.size());  // a tick, shorter and softer than the confirm
    EXPECT_LT(peakOf(s), peakOf(v));
}

// Counts sign changes, twice the frequency of a clean tone per second.
int crossings(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int n = 0;
    // Each sample is compared with the one before it, hence the start at from + 1. Zero counts as
    // positive, so touching zero from above adds nothing. `to` must not exceed the buffer's size.
    for (std::size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

TEST(ArtSound, ToneHasItsPitchAndPeak) {
    const art::Tone tone{.start = 0,
                         .length = 0.5,
                         .from = 1000,
                         .to = 1000,
                         .gain = 1,
                         .attack = 0.01,
                         .decay = 100};
    const auto samples = art::synthesize({&tone, 1}, 0.5);
    EXPECT_NEAR(seconds(samples), 0.5, 0.01);
    EXPECT_NEAR(peakOf(samples), 0.5 * kFull, 2);
    // 0.1 s to 0.4 s: 300 periods.
    const int n = crossings(samples, runtime::kSampleRate / 10, runtime::kSampleRate * 4 / 10);
    EXPECT_NEAR(n, 600, 3);
}

TEST(ArtSound, GlideEndsAtItsTargetPitch) {
    const art::Tone tone{.start = 0, .length = 1, .from = 400, .to = 1600, .decay = 100};
    const auto s = art::synthesize({&tone, 1}, 0.5);
    const int early = crossings(s, 0, runtime::kSampleRate / 10);
    const int late = crossings(s, runtime::kSampleRate * 9 / 10, runtime::kSampleRate);
    // The pitch follows 400 * 4^t, and the two windows lie 0.9 s apart, so their counts differ by
    // 4^0.9, about 3.48. That is roughly 299 changes against 86; a linear glide would give a
    // different ratio.
    EXPECT_NEAR(late / double(early), std::pow(4.0, 0.9), 0.15);  // exponential glide
}

TEST(ArtSound, ToneStartsLateWhenAsked) {
    const art::Tone tone{.start = 0.1, .length = 0.1, .from = 500, .to = 500, .decay = 100};
    const auto s = art::synthesize({&tone, 1}, 0.3);
    const std::size_t begin = runtime::kSampleRate / 10;
    for (std::size_t i = 0; i < begin; ++i) ASSERT_EQ(s[i], 0) << i;
    // Without this check a wholly silent buffer would pass the loop above.
    EXPECT_GT(peakOf({s.begin() + long(begin), s.end()}), 0.29 * kFull);
}

TEST(ArtSound, NoiseRepeatsAndStaysInRange) {
    const art::Tone tone{.length = 0.2, .from = 3000, .to = 3000, .wave = art::Wave::Noise};
    const auto a = art::synthesize({&tone, 1}, 0.4);
    EXPECT_EQ(a, art::synthesize({&tone, 1}, 0.4));
    EXPECT_NEAR(peakOf(a), 0.4 * kFull, 2);
}

TEST(ArtSound, UnusableTonesGiveSilenceNotFailure) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const art::Tone bad[] = {
        {.length = -1},
        {.length = nan},
        {.length = 0.1, .from = 0},
        {.length = 0.1, .from = 300, .to = -2},
        {.start = 1e9, .length = 1},
    };
    // Each entry has one unusable setting and is dropped, so nothing is left to render and the
    // buffer is empty, just as with no tones. The start at 1e9 would otherwise call for an
    // enormous buffer.
    EXPECT_TRUE(art::synthesize(bad, 0.4).empty());
    EXPECT_TRUE(art::synthesize({}, 0.4).empty());
    const art::Tone ok{.length = 0.05};
    // Unlike a bad tone, a bad peak keeps the buffer's length and only silences it.
    for (double peak : {0.0, -1.0, nan}) {
        const auto s = art::synthesize({&ok, 1}, peak);
        EXPECT_FALSE(s.empty());
        EXPECT_EQ(peakOf(s), 0);
    }
    EXPECT_LE(peakOf(art::synthesize({&ok, 1}, 7)), 32767);
}

// A peak past full scale plays at full scale: no sample wraps round to the other sign.
TEST(ArtSound, PeaksPastFullScaleStopAtFullScale) {
    const art::Tone tone{.length = 0.1, .from = 1000, .to = 1000, .attack = 0.01, .decay = 100};
    const auto full = art::synthesize({&tone, 1}, 1);
    ASSERT_EQ(peakOf(full), 32767);
    for (double peak : {1.0001, 1.5, 7.0, 1e9}) {
        SCOPED_TRACE(peak);
        const auto loud = art::synthesize({&tone, 1}, peak);
        ASSERT_EQ(loud.size(), full.size());
        int flips = 0;
        for (std::size_t i = 0; i < loud.size(); ++i) flips += (loud[i] < 0) != (full[i] < 0);
        EXPECT_EQ(flips, 0);
        // Exact equality means the peak itself is limited before scaling. Clipping each sample of
        // a wave scaled by 1.5 would flatten its tops and differ from the full-scale wave.
        EXPECT_EQ(loud, full);
    }
}

}  // namespace
