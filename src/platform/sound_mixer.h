#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// Sixteen channels of 44.1 kHz mono 16-bit samples, added up as they play. It holds no lock
// of its own: its owner calls it under the audio device's lock, and a test calls it straight.
class SoundMixer {
  public:
    static constexpr int kChannels = 16;

    // On a free channel; when all are busy, a sound of no higher priority gives way. The
    // samples are played from where they are, so they must last until the sound ends.
    void start(std::string_view name, std::span<const std::int16_t> samples, int priority);
    // The playing channels added up into `out`, each moved on by as much; a channel whose
    // sound ends is free.
    void mix(std::span<std::int16_t> out);
    void stopAll() { voices_.fill({}); }

    // The sound a channel plays; empty when it plays none.
    std::string_view playing(int channel) const;

  private:
    struct Voice {
        std::string_view name;
        std::span<const std::int16_t> left;  // empty: the channel is free
        int priority = 0;
    };
    int channelFor(int priority) const;

    std::array<Voice, kChannels> voices_{};
};

}  // namespace platform
