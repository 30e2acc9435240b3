#include "art/sounds.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "art/synth.h"

namespace art {

namespace {

// A confirm: two quick rising notes (A5 then E6), each with a faint octave for sparkle.
constexpr Tone kMenuValid[] = {
    {.start = 0.000, .length = 0.040, .from = 880, .to = 880, .gain = 1.0, .decay = 0.030},
    {.start = 0.000, .length = 0.040, .from = 1760, .to = 1760, .gain = 0.2, .decay = 0.012},
    {.start = 0.034, .length = 0.046, .from = 1318.5, .to = 1318.5, .gain = 1.0, .decay = 0.028},
    {.start = 0.034, .length = 0.046, .from = 2637, .to = 2637, .gain = 0.2, .decay = 0.012},
};

// A soft tick: a falling blip with a breath of noise on its front.
constexpr Tone kMenuSelect[] = {
    {.start = 0,
     .length = 0.030,
     .from = 1500,
     .to = 1150,
     .gain = 1.0,
     .attack = 0.002,
     .decay = 0.008},
    {.start = 0,
     .length = 0.012,
     .from = 5000,
     .to = 5000,
     .gain = 0.35,
     .attack = 0.001,
     .decay = 0.004,
     .wave = Wave::Noise},
};

// The line judge's "out": a voice-like call on two falling pitches (a triangle with two
// softer harmonics, like a vowel), closed by a breath of noise for the t.
constexpr Tone kFautMan[] = {
    {.start = 0.000,
     .length = 0.130,
     .from = 392,
     .to = 370,
     .gain = 1.0,
     .attack = 0.012,
     .decay = 0.20,
     .wave = Wave::Triangle},
    {.start = 0.000,
     .length = 0.130,
     .from = 784,
     .to = 740,
     .gain = 0.45,
     .attack = 0.012,
     .decay = 0.10},
    {.start = 0.000,
     .length = 0.130,
     .from = 1176,
     .to = 1110,
     .gain = 0.20,
     .attack = 0.012,
     .decay = 0.08},
    {.start = 0.120,
     .length = 0.240,
     .from = 311,
     .to = 247,
     .gain = 1.0,
     .attack = 0.015,
     .decay = 0.25,
     .wave = Wave::Triangle},
    {.start = 0.120,
     .length = 0.240,
     .from = 622,
     .to = 494,
     .gain = 0.45,
     .attack = 0.015,
     .decay = 0.14},
    {.start = 0.120,
     .length = 0.240,
     .from = 933,
     .to = 741,
     .gain = 0.20,
     .attack = 0.015,
     .decay = 0.10},
    {.start = 0.350,
     .length = 0.040,
     .from = 4500,
     .to = 4500,
     .gain = 0.30,
     .attack = 0.002,
     .decay = 0.012,
     .wave = Wave::Noise},
};

struct SoundEntry {
    std::string_view name;
    std::span<const Tone> tones;
    double peak;  // of full scale
};

constexpr std::array kSounds{
    SoundEntry{"Snd_Menu_Valid", kMenuValid, 0.40},
    SoundEntry{"Snd_Menu_Select", kMenuSelect, 0.25},
    SoundEntry{"Snd_FautMan", kFautMan, 0.45},
};

}  // namespace

void addSounds(runtime::Assets& assets) {
    for (const SoundEntry& s : kSounds) {
        assets.addSound(std::string(s.name), [s] { return synthesize(s.tones, s.peak); });
    }
}

}  // namespace art
