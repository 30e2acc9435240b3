/*
 * Turns a list of voices into 16-bit samples. The usable voices set the length of a buffer of
 * doubles, each is added into it as an oscillator or filtered noise shaped by its envelope, and
 * the sum is then scaled to the wanted peak, faded at both ends and rounded. Noise seeds are fixed
 * and depend on a voice's place in the list, so reordering voices can change how they sound.
 */
#include "art/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/assets.h"

namespace art {

namespace {

constexpr double kRelease = 0.004;  // seconds of fade at the end of every voice
constexpr double kEdgeFade = 0.002;
constexpr double kMaxSeconds = 10;

// Our own small generator, so noise never depends on the library or on other code.
class NoiseSource {
  public:
    // A zero state would stay zero through every shift and xor, so a zero seed is replaced.
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483647.5 - 1.0;
    }

  private:
    std::uint32_t state_;
};

// Level of a voice `at` seconds after its start: a straight rise, an exponential fall, then the
// release. With attack 0.003 and decay 0.03, a long enough voice is down to about 0.37 at 0.033. A
// decay of zero or less holds the level, and a voice shorter than 0.008 releases over its second
// half.
double envelope(const Tone& t, double at) {
    if (at < 0 || at >= t.length) return 0;
    double level = t.attack > 0 && at < t.attack ? at / t.attack : 1.0;
    if (at >= t.attack && t.decay > 0) level *= std::exp(-(at - t.attack) / t.decay);
    const double release = std::min(kRelease, t.length / 2);
    if (t.length - at < release) level *= (t.length - at) / release;
    return level;
}

double wave(Wave w, double phase) {  // phase in turns, 0..1
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * std::numbers::pi * phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5);
        case Wave::Square:
            return phase < 0.5 ? 1 : -1;
        case Wave::Noise:
            return 0;
    }
    return 0;
}

// Rejects voices that would break the arithmetic: the glide divides by `from` and needs a positive
// ratio, and the time limit bounds the buffer.
bool usable(const Tone& t) {
    return std::isfinite(t.start) && std::isfinite(t.length) && std::isfinite(t.from) &&
           std::isfinite(t.to) && std::isfinite(t.gain) && std::isfinite(t.attack) &&
           std::isfinite(t.decay) && t.start >= 0 && t.length > 0 &&
           t.start + t.length <= kMaxSeconds && t.from > 0 && t.to > 0;
}

void addTone(std::vector<double>& mix, const Tone& t, std::uint32_t seed) {
    const double rate = runtime::kSampleRate;
    const auto first = static_cast<std::size_t>(std::lround(t.start * rate));
    const auto count = static_cast<std::size_t>(std::lround(t.length * rate));
    NoiseSource noise(seed);
    double phase = 0;
    double low = 0;
    // One-pole low-pass coefficient; a positive `from` keeps it between 0 and 1, so the filter
    // can't run away.
    const double cut = 1 - std::exp(-2 * std::numbers::pi * t.from / rate);
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double at = double(i) / rate;
        double v;
        if (t.wave == Wave::Noise) {
            low += cut * (noise.next() - low);
            v = low;
        } else {
            v = wave(t.wave, phase);
            // The pitch glides by equal ratios, so 400 to 100 Hz passes 200 halfway. Adding up the
            // phase step by step keeps the wave unbroken while the pitch moves.
            const double f = t.from * std::pow(t.to / t.from, at / t.length);
            phase += f / rate;
            phase -= std::floor(phase);
        }
        mix[first + i] += v * t.gain * envelope(t, at);
    }
}

}  // namespace

std::vector<std::int16_t> synthesize(std::span<const Tone> tones, double peak) {
    double end = 0;
    for (const Tone& t : tones) {
        if (usable(t)) end = std::max(end, t.start + t.length);
    }
    if (end <= 0) return {};
    std::vector<double> mix(
        static_cast<std::size_t>(std::ceil((end + kEdgeFade) * runtime::kSampleRate)));
    std::uint32_t seed = 0x2545f491u;
    for (const Tone& t : tones) {
        // Advances for skipped voices too, so an unusable one leaves the noise of the others
        // unchanged.
        seed = seed * 1664525u + 1013904223u;
        if (usable(t)) addTone(mix, t, seed);
    }

    double loudest = 0;
    for (double v : mix) loudest = std::max(loudest, std::abs(v));
    if (!std::isfinite(peak)) peak = 0;
    // A loudest sum of 2.0 with peak 0.4 gives a scale of about 6553. Silence keeps a scale of 0
    // and avoids dividing by zero.
    const double scale = loudest > 0 ? std::clamp(peak, 0.0, 1.0) * 32767.0 / loudest : 0;
    const auto fade = static_cast<std::size_t>(kEdgeFade * runtime::kSampleRate);
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        double edge = 1;
        if (i < fade) edge = double(i) / double(fade);
        // In a very short sound the two fades overlap, and the lower one wins.
        if (mix.size() - 1 - i < fade) edge = std::min(edge, double(mix.size() - 1 - i) / fade);
        const double v = std::clamp(mix[i] * scale * edge, -32767.0, 32767.0);
        out[i] = static_cast<std::int16_t>(std::lround(v));
    }
    return out;
}

}  // namespace art
