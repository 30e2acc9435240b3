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

// The umpire's calls. Love all: a three-note rising chime (C6 E6 G6), each note a bell
// with a soft fifth above it.
constexpr Tone kLoveAll[] = {
    {.start = 0.00, .length = 0.42, .from = 1046.5, .to = 1046.5, .gain = 1.0, .decay = 0.22},
    {.start = 0.00, .length = 0.30, .from = 3139.5, .to = 3139.5, .gain = 0.18, .decay = 0.08},
    {.start = 0.16, .length = 0.42, .from = 1318.5, .to = 1318.5, .gain = 1.0, .decay = 0.22},
    {.start = 0.16, .length = 0.30, .from = 3955.5, .to = 3955.5, .gain = 0.18, .decay = 0.08},
    {.start = 0.32, .length = 0.70, .from = 1568.0, .to = 1568.0, .gain = 1.0, .decay = 0.34},
    {.start = 0.32, .length = 0.40, .from = 4704.0, .to = 4704.0, .gain = 0.18, .decay = 0.10},
};

// Play: the umpire's whistle, a short toot and a long one, with breath on each.
constexpr Tone kPlay[] = {
    {.start = 0.00,
     .length = 0.10,
     .from = 2750,
     .to = 2850,
     .gain = 0.9,
     .attack = 0.008,
     .decay = 0.5},
    {.start = 0.00,
     .length = 0.10,
     .from = 6000,
     .to = 6000,
     .gain = 0.15,
     .attack = 0.008,
     .decay = 0.3,
     .wave = Wave::Noise},
    {.start = 0.16,
     .length = 0.36,
     .from = 2800,
     .to = 2950,
     .gain = 1.0,
     .attack = 0.01,
     .decay = 0.8},
    {.start = 0.16,
     .length = 0.36,
     .from = 6000,
     .to = 6000,
     .gain = 0.15,
     .attack = 0.01,
     .decay = 0.5,
     .wave = Wave::Noise},
};

// Service over, one of two calls at random: a falling two-tone chime (G6 to D6) ...
constexpr Tone kServiceOverA[] = {
    {.start = 0.00, .length = 0.40, .from = 1568.0, .to = 1568.0, .gain = 1.0, .decay = 0.2},
    {.start = 0.00, .length = 0.25, .from = 3136.0, .to = 3136.0, .gain = 0.2, .decay = 0.06},
    {.start = 0.20, .length = 0.60, .from = 1174.7, .to = 1174.7, .gain = 1.0, .decay = 0.3},
    {.start = 0.20, .length = 0.35, .from = 2349.3, .to = 2349.3, .gain = 0.2, .decay = 0.08},
};

// ... or a voice-like call on four syllables, "ser-vice o-ver", falling at its end.
constexpr Tone kServiceOverB[] = {
    {.start = 0.00,
     .length = 0.11,
     .from = 330,
     .to = 349,
     .gain = 1.0,
     .attack = 0.01,
     .decay = 0.2,
     .wave = Wave::Triangle},
    {.start = 0.00,
     .length = 0.05,
     .from = 5200,
     .to = 5200,
     .gain = 0.25,
     .attack = 0.004,
     .decay = 0.02,
     .wave = Wave::Noise},
    {.start = 0.12,
     .length = 0.13,
     .from = 392,
     .to = 392,
     .gain = 1.0,
     .attack = 0.01,
     .decay = 0.2,
     .wave = Wave::Triangle},
    {.start = 0.12,
     .length = 0.13,
     .from = 784,
     .to = 784,
     .gain = 0.35,
     .attack = 0.01,
     .decay = 0.1},
    {.start = 0.21,
     .length = 0.04,
     .from = 5200,
     .to = 5200,
     .gain = 0.2,
     .attack = 0.003,
     .decay = 0.015,
     .wave = Wave::Noise},
    {.start = 0.28,
     .length = 0.12,
     .from = 440,
     .to = 440,
     .gain = 1.0,
     .attack = 0.012,
     .decay = 0.2,
     .wave = Wave::Triangle},
    {.start = 0.28,
     .length = 0.12,
     .from = 880,
     .to = 880,
     .gain = 0.35,
     .attack = 0.012,
     .decay = 0.1},
    {.start = 0.41,
     .length = 0.26,
     .from = 392,
     .to = 311,
     .gain = 1.0,
     .attack = 0.012,
     .decay = 0.3,
     .wave = Wave::Triangle},
    {.start = 0.41,
     .length = 0.26,
     .from = 784,
     .to = 622,
     .gain = 0.35,
     .attack = 0.012,
     .decay = 0.16},
};

// The pink venues' service over: a brighter chime, E7 to C7.
constexpr Tone kServiceOverPink[] = {
    {.start = 0.00, .length = 0.34, .from = 2637.0, .to = 2637.0, .gain = 1.0, .decay = 0.16},
    {.start = 0.00, .length = 0.34, .from = 1318.5, .to = 1318.5, .gain = 0.35, .decay = 0.2},
    {.start = 0.17, .length = 0.55, .from = 2093.0, .to = 2093.0, .gain = 1.0, .decay = 0.26},
    {.start = 0.17, .length = 0.55, .from = 1046.5, .to = 1046.5, .gain = 0.35, .decay = 0.3},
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
    SoundEntry{"Snd_LoveAll", kLoveAll, 0.40},
    SoundEntry{"Snd_Play", kPlay, 0.35},
    SoundEntry{"Snd_ServiceOver_A", kServiceOverA, 0.40},
    SoundEntry{"Snd_ServiceOver_B", kServiceOverB, 0.45},
    SoundEntry{"Snd_ServiceOver", kServiceOverPink, 0.38},
};

}  // namespace

void addSounds(runtime::Assets& assets) {
    for (const SoundEntry& s : kSounds) {
        assets.addSound(std::string(s.name), [s] { return synthesize(s.tones, s.peak); });
    }
}

}  // namespace art
