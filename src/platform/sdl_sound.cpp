#include "platform/sdl_sound.h"

#include <SDL.h>
#include <dlfcn.h>

#include <iostream>

#include "runtime/one_line.h"

namespace platform {
namespace {

// ALSA writes every failed step of finding a device to stderr, eight lines where there is
// no sound card. It is looked up rather than linked, since SDL may not use it at all.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

class QuietAlsa {
  public:
    QuietAlsa()
        : set_(reinterpret_cast<SetAlsaErrorHandler>(
              dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))) {
        if (set_) set_(ignoreAlsaError);
    }
    ~QuietAlsa() {
        if (set_) set_(nullptr);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

  private:
    SetAlsaErrorHandler set_;
};

// Samples per buffer: about 12 ms, so a hit is heard with its frame; closing the device
// waits out a couple of buffers, which a longer one makes felt when the game quits.
constexpr int kBufferSamples = 512;

}  // namespace

SdlSound::SdlSound(Device device) {
    if (device == Device::Now) openDevice();
}

void SdlSound::openDevice() {
    if (deviceTried_) return;
    deviceTried_ = true;
    {
        QuietAlsa quiet;
        audioReady_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // No format changes allowed: SDL converts, so our samples play as they are.
        open_ = audioReady_ && Mix_OpenAudioDevice(runtime::kSampleRate, AUDIO_S16SYS, 1,
                                                   kBufferSamples, nullptr, 0) == 0;
    }
    if (open_) {
        Mix_AllocateChannels(kChannels);
    } else {
        std::cerr << "badminton: playing without sound: " << runtime::oneLine(SDL_GetError())
                  << "\n";
        release();
    }
}

SdlSound::~SdlSound() {
    release();
    if (open_) Mix_CloseAudio();
    if (audioReady_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::release() {
    if (making_.valid()) {
        stopMaking_->store(true);
        making_.get();
    }
    if (open_) Mix_HaltChannel(-1);
    for (auto& [name, clip] : chunks_) {
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    }
    chunks_.clear();
}

void SdlSound::load(const runtime::Assets& assets) {
    release();
    if (deviceTried_ && !open_) return;
    std::vector<std::pair<std::string, runtime::Synth>> synths;
    for (const auto& [name, synth] : assets.sounds()) {
        if (synth) synths.emplace_back(name, synth);
    }
    stopMaking_ = std::make_shared<std::atomic<bool>>(false);
    making_ = std::async(std::launch::async, [synths = std::move(synths), stop = stopMaking_] {
        Made made;
        for (const auto& [name, synth] : synths) {
            if (stop->load()) break;
            made.emplace_back(name, synth());
        }
        return made;
    });
}

void SdlSound::collect() {
    if (!open_ || !making_.valid()) return;
    for (auto& [name, samples] : making_.get()) {
        if (samples.empty()) continue;
        auto [it, added] = chunks_.emplace(std::move(name), Clip{std::move(samples), nullptr});
        Clip& stored = it->second;
        stored.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(stored.samples.data()),
                                         static_cast<Uint32>(stored.samples.size() * 2));
    }
}

int SdlSound::channelFor(int priority) const {
    int weakest = -1;
    for (int c = 0; c < kChannels; ++c) {
        if (!Mix_Playing(c)) return c;
        int held = priorities_[static_cast<std::size_t>(c)];
        if (held <= priority &&
            (weakest < 0 || held < priorities_[static_cast<std::size_t>(weakest)])) {
            weakest = c;
        }
    }
    return weakest;
}

void SdlSound::play(std::string_view name, int priority) {
    if (!open_) return;
    collect();
    auto it = chunks_.find(name);
    if (it == chunks_.end() || !it->second.chunk) return;
    int channel = channelFor(priority);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    if (Mix_PlayChannel(channel, it->second.chunk, 0) >= 0) {
        priorities_[static_cast<std::size_t>(channel)] = priority;
    }
}

}  // namespace platform
