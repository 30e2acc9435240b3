/*
 * Sounds are mixed from a fixed set of voices: start fills the slot channelFor picks, and mix
 * consumes each voice's samples from the front until the slot is free again.
 */
#include "platform/sound_mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

namespace platform {

void SoundMixer::start(std::string_view name, std::span<const std::int16_t> samples, int priority) {
    if (samples.empty()) return;
    const int channel = channelFor(priority);
    // Overwriting a busy voice cuts its sound off; at -1 the new sound is dropped.
    if (channel >= 0) voices_[static_cast<std::size_t>(channel)] = {name, samples, priority};
}

void SoundMixer::mix(std::span<std::int16_t> out) {
    // Mixing adds onto what the buffer holds, so it must start as silence.
    std::fill(out.begin(), out.end(), std::int16_t{0});
    auto* bytes = reinterpret_cast<Uint8*>(out.data());
    for (Voice& voice : voices_) {
        if (voice.left.empty()) continue;
        const std::size_t n = std::min(out.size(), voice.left.size());
        // SDL's mix clips the sum where a plain addition would wrap.
        SDL_MixAudioFormat(bytes, reinterpret_cast<const Uint8*>(voice.left.data()), AUDIO_S16SYS,
                           static_cast<Uint32>(n * sizeof(std::int16_t)), SDL_MIX_MAXVOLUME);
        // With 512-sample buffers, a 1200-sample sound has 688 left, then 176, then none.
        voice.left = voice.left.subspan(n);
        if (voice.left.empty()) voice = {};
    }
}

std::string_view SoundMixer::playing(int channel) const {
    if (channel < 0 || channel >= kChannels) return {};
    return voices_[static_cast<std::size_t>(channel)].name;
}

int SoundMixer::channelFor(int priority) const {
    int weakest = -1;
    for (int c = 0; c < kChannels; ++c) {
        const Voice& voice = voices_[static_cast<std::size_t>(c)];
        if (voice.left.empty()) return c;
        // Ties keep the lowest channel: if all are busy at 10, 5, 5 and then 10s, priority 5 takes
        // channel 1 and priority 4 gets -1.
        if (voice.priority <= priority &&
            (weakest < 0 || voice.priority < voices_[static_cast<std::size_t>(weakest)].priority)) {
            weakest = c;
        }
    }
    return weakest;
}

}  // namespace platform
