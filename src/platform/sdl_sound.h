#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound_mixer.h"
#include "runtime/assets.h"
#include "runtime/sound.h"

namespace platform {

// Sounds on an SDL audio device, whose thread runs the mixer.
// Where no audio device opens, every call is silent.
class SdlSound : public runtime::Sound {
  public:
    enum class Device { Now, Later };
    // With `Device::Later` nothing plays until `openDevice`, so that the device's opening
    // need not hold up what comes first.
    explicit SdlSound(Device device = Device::Now);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Synthesises every sound of the assets, on a thread of its own so that the game's first
    // frame does not wait for it; the first sound played waits for the rest. The assets may
    // be made after the sound device, since the game is built with its sound already in place.
    void load(const runtime::Assets& assets);

    // Opens the sound device once; where none opens, the sounds under way are given up.
    void openDevice();

    // On a free channel; when all are busy, a sound of no higher priority gives way.
    void play(std::string_view name, int priority = 10) override;

    bool open() const { return open_; }
    std::size_t loaded() {
        collect();
        return clips_.size();
    }
    // The sound a channel plays; empty when it plays none.
    std::string_view playing(int channel) const;

    static constexpr int kChannels = SoundMixer::kChannels;

  private:
    using Made = std::vector<std::pair<std::string, std::vector<std::int16_t>>>;
    // Takes the synthesised sounds in, once they are made.
    void collect();
    void release();
    // The device's callback, under the device's lock.
    static void SDLCALL mix(void* self, Uint8* stream, int bytes);

    bool deviceTried_ = false;
    bool audioReady_ = false;
    bool open_ = false;
    SDL_AudioDeviceID device_ = 0;
    // The channels play straight from these samples.
    std::map<std::string, std::vector<std::int16_t>, std::less<>> clips_;
    SoundMixer mixer_;
    std::future<Made> making_;
    // Set when the sounds under way are no longer wanted: a game quit at once then does not
    // wait for all of them to be made.
    std::shared_ptr<std::atomic<bool>> stopMaking_;
};

}  // namespace platform
