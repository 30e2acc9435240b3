// The channels as the audio device's thread plays them, one buffer after another, here
// mixed by hand so that nothing plays on in between.
#include "platform/sound_mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kChannels = platform::SoundMixer::kChannels;

// Which channels play the tick ('t'), the click ('c') or nothing ('-').
std::string channels(const platform::SoundMixer& mixer) {
    std::string layout;
    for (int c = 0; c < kChannels; ++c) {
        const std::string_view name = mixer.playing(c);
        layout += name.empty() ? '-' : name == "Snd_Tick" ? 't' : name == "Snd_Click" ? 'c' : '?';
    }
    return layout;
}

TEST(SoundMixer, ASoundPlayedToItsEndFreesItsChannel) {
    struct Case {
        const char* what;
        std::vector<std::size_t> buffers;  // samples asked for, one device buffer each
    };
    const Case cases[] = {
        {"in one buffer longer than the sound", {512}},
        {"in one buffer just as long", {300}},
        {"over a few buffers", {100, 150, 49, 1}},
    };
    const std::vector<std::int16_t> tick(300, 20000);
    const std::vector<std::int16_t> click(44100, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::SoundMixer mixer;
        mixer.start("Snd_Tick", tick, 10);
        mixer.start("Snd_Click", click, 10);
        for (std::size_t i = 0; i < c.buffers.size(); ++i) {
            EXPECT_EQ(channels(mixer), "tc--------------") << "before buffer " << i;
            std::vector<std::int16_t> buffer(c.buffers[i]);
            mixer.mix(buffer);
        }
        EXPECT_EQ(channels(mixer), "-c--------------");
        mixer.start("Snd_Click", click, 10);
        EXPECT_EQ(channels(mixer), "cc--------------");
    }
}

// The buffer is the channels' sum alone, held within 16 bits, silent past every sound's end.
TEST(SoundMixer, TheChannelsAddUpClippedIntoASilentBuffer) {
    const std::vector<std::int16_t> loud{20000, -20000, 100, 5};
    const std::vector<std::int16_t> other{20000, -20000, -300};
    platform::SoundMixer mixer;
    mixer.start("Snd_Tick", loud, 10);
    mixer.start("Snd_Click", other, 10);
    std::vector<std::int16_t> buffer(6, 7);
    mixer.mix(buffer);
    EXPECT_EQ(buffer, (std::vector<std::int16_t>{32767, -32768, -200, 5, 0, 0}));
    mixer.mix(buffer);
    EXPECT_EQ(buffer, std::vector<std::int16_t>(6, 0));
}

}  // namespace
