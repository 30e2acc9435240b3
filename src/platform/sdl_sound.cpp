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
    // The lookup gives null when no ALSA library is loaded in the process, and both constructor
    // and destructor then do nothing.
    QuietAlsa()
        : set_(reinterpret_cast<SetAlsaErrorHandler>(
              dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))) {
        if (set_) set_(ignoreAlsaError);
    }
    ~QuietAlsa() {
        // A null handler gives ALSA its own default back, so messages are silenced only while this
        // object lives.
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
    // Set before the attempt, so a failure is not tried again, and load() can tell a device that
    // failed from one not tried yet.
    deviceTried_ = true;
    {
        QuietAlsa quiet;
        // Kept apart from open_: the subsystem can start and the device still fail, and the
        // destructor must then quit the subsystem all the same.
        audioReady_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // No format changes allowed: SDL converts, so our samples play as they are.
        SDL_AudioSpec wanted{};
        wanted.freq = runtime::kSampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = kBufferSamples;
        wanted.callback = &SdlSound::mix;
        wanted.userdata = this;
        if (audioReady_) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        open_ = device_ != 0;
    }
    if (open_) {
        // SDL opens a device paused; the callback brings sound only after this.
        SDL_PauseAudioDevice(device_, 0);
    } else {
        std::cerr << "badminton: playing without sound: " << runtime::oneLine(SDL_GetError())
                  << "\n";
        // A load() made before the device was tried may still be working. Its sounds could not be
        // played, so the worker is stopped.
        release();
    }
}

SdlSound::~SdlSound() {
    release();
    if (open_) SDL_CloseAudioDevice(device_);
    if (audioReady_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::release() {
    if (making_.valid()) {
        stopMaking_->store(true);
        making_.get();
    }
    if (open_) {
        SDL_LockAudioDevice(device_);
        mixer_.stopAll();
        SDL_UnlockAudioDevice(device_);
    }
    clips_.clear();
}

void SdlSound::load(const runtime::Assets& assets) {
    release();
    if (deviceTried_ && !open_) return;
    std::vector<std::pair<std::string, runtime::Synth>> synths;
    for (const auto& [name, synth] : assets.sounds()) {
        if (synth) synths.emplace_back(name, synth);
    }
    // Each load gets a fresh flag, since release() leaves the old one set. The worker shares
    // ownership of it and holds its own list of synths, so it does not touch this object.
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
    // get() blocks until the worker is done and leaves the future invalid, so later calls return
    // at once.
    for (auto& [name, samples] : making_.get()) {
        if (!samples.empty()) clips_.emplace(std::move(name), std::move(samples));
    }
}

void SDLCALL SdlSound::mix(void* self, Uint8* stream, int bytes) {
    static_cast<SdlSound*>(self)->mixer_.mix(
        {reinterpret_cast<std::int16_t*>(stream),
         static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

std::string_view SdlSound::playing(int channel) const {
    if (!open_) return {};
    SDL_LockAudioDevice(device_);
    const std::string_view name = mixer_.playing(channel);
    SDL_UnlockAudioDevice(device_);
    return name;
}

void SdlSound::play(std::string_view name, int priority) {
    if (!open_) return;
    collect();
    auto it = clips_.find(name);
    if (it == clips_.end()) return;
    SDL_LockAudioDevice(device_);
    mixer_.start(it->first, it->second, priority);
    SDL_UnlockAudioDevice(device_);
}

}  // namespace platform
