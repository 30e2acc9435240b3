#include "platform/sdl_sound.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

runtime::Assets sounds() {
    runtime::Assets assets;
    assets.addSound("Snd_Click", [] { return std::vector<std::int16_t>(2205, 1000); });
    assets.addSound("Snd_Empty", [] { return std::vector<std::int16_t>{}; });
    return assets;
}

TEST(SdlSoundTest, EverySynthBecomesAChunkAndCopiesOverlapPastTheChannels) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    runtime::Assets assets = sounds();
    platform::SdlSound sound;
    ASSERT_TRUE(sound.open());
    sound.load(assets);
    EXPECT_EQ(sound.loaded(), 1u);
    for (int i = 0; i < 3 * platform::SdlSound::kChannels; ++i) sound.play("Snd_Click", i % 20);
    sound.play("Snd_Empty");
    sound.play("no such sound");
}

TEST(SdlSoundTest, WithoutAnAudioDeviceItStaysSilent) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        runtime::Assets assets = sounds();
        platform::SdlSound sound;
        EXPECT_FALSE(sound.open());
        sound.load(assets);
        EXPECT_EQ(sound.loaded(), 0u);
        sound.play("Snd_Click");
    }
    setenv("SDL_AUDIODRIVER", saved.empty() ? "dummy" : saved.c_str(), 1);
}

}  // namespace
