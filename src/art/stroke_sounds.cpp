#include "art/stroke_sounds.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "art/synth.h"

namespace art {

namespace {

// Every hit is a burst of string noise (its cut-off sets how bright the hit sounds) with
// the ring of the strings and the knock of the frame under it.

// A full, bright swing: a crisp crack and a clear ring.
constexpr Tone kClear[] = {
    {.start = 0,
     .length = 0.05,
     .from = 6500,
     .to = 3000,
     .gain = 1.0,
     .attack = 0.001,
     .decay = 0.012,
     .wave = Wave::Noise},
    {.start = 0,
     .length = 0.11,
     .from = 1420,
     .to = 1280,
     .gain = 0.45,
     .attack = 0.001,
     .decay = 0.035},
    {.start = 0,
     .length = 0.06,
     .from = 420,
     .to = 300,
     .gain = 0.35,
     .attack = 0.001,
     .decay = 0.018},
};

// A flat, short snap: higher and drier than the clear.
constexpr Tone kDrive[] = {
    {.start = 0,
     .length = 0.035,
     .from = 8000,
     .to = 5000,
     .gain = 1.0,
     .attack = 0.0006,
     .decay = 0.008,
     .wave = Wave::Noise},
    {.start = 0,
     .length = 0.07,
     .from = 1900,
     .to = 1750,
     .gain = 0.4,
     .attack = 0.0008,
     .decay = 0.02},
};

// The hardest hit: a deep thump, a long bright crack and a whoosh before it.
constexpr Tone kSmash[] = {
    {.start = 0,
     .length = 0.06,
     .from = 1800,
     .to = 5000,
     .gain = 0.25,
     .attack = 0.04,
     .decay = 0.05,
     .wave = Wave::Noise},
    {.start = 0.05,
     .length = 0.08,
     .from = 9000,
     .to = 3500,
     .gain = 1.0,
     .attack = 0.0005,
     .decay = 0.02,
     .wave = Wave::Noise},
    {.start = 0.05,
     .length = 0.16,
     .from = 1250,
     .to = 1050,
     .gain = 0.5,
     .attack = 0.0008,
     .decay = 0.05},
    {.start = 0.05,
     .length = 0.1,
     .from = 180,
     .to = 90,
     .gain = 0.7,
     .attack = 0.001,
     .decay = 0.03},
};

// Soft touches: muffled, quiet, a little different from each other.
constexpr Tone kDropA[] = {
    {.start = 0,
     .length = 0.04,
     .from = 2600,
     .to = 1500,
     .gain = 1.0,
     .attack = 0.002,
     .decay = 0.01,
     .wave = Wave::Noise},
    {.start = 0,
     .length = 0.07,
     .from = 980,
     .to = 900,
     .gain = 0.35,
     .attack = 0.002,
     .decay = 0.02},
};
constexpr Tone kDropB[] = {
    {.start = 0,
     .length = 0.045,
     .from = 2200,
     .to = 1300,
     .gain = 1.0,
     .attack = 0.002,
     .decay = 0.012,
     .wave = Wave::Noise},
    {.start = 0,
     .length = 0.08,
     .from = 860,
     .to = 820,
     .gain = 0.3,
     .attack = 0.002,
     .decay = 0.024},
};

struct StrokeSound {
    std::string_view name;
    std::span<const Tone> tones;
    double peak;
};

constexpr std::array kStrokeSounds{
    StrokeSound{"Snd_Clear", kClear, 0.55}, StrokeSound{"Snd_Drive", kDrive, 0.5},
    StrokeSound{"Snd_Smash", kSmash, 0.58}, StrokeSound{"Snd_Drop_A", kDropA, 0.32},
    StrokeSound{"Snd_Drop_B", kDropB, 0.3},
};

}  // namespace

void addStrokeSounds(runtime::Assets& assets) {
    for (const StrokeSound& s : kStrokeSounds) {
        assets.addSound(std::string(s.name), [s] { return synthesize(s.tones, s.peak); });
    }
}

}  // namespace art
