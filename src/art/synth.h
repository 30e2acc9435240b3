#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace art {

enum class Wave { Sine, Triangle, Square, Noise };

// One voice of a sound: it rises over `attack`, then falls away with time constant `decay`,
// and always ends with a short fade so nothing clicks.
struct Tone {
    double start = 0;   // seconds
    double length = 0;  // seconds
    double from = 440;  // Hz at the start; for noise, the low-pass cut-off
    double to = 440;    // Hz at the end (an even glide in pitch)
    double gain = 1;    // loudness against the other voices
    double attack = 0.003;
    double decay = 0.03;
    Wave wave = Wave::Sine;
};

// Mixes the voices at runtime::kSampleRate, scales the loudest sample to `peak` (0..1 of full
// scale) and fades both ends. The same tones always give the same samples.
std::vector<std::int16_t> synthesize(std::span<const Tone> tones, double peak);

}  // namespace art
