/*
 * Plays sounds through SdlSound on SDL's dummy driver and reads back, as a string with one letter
 * per channel, which sound holds which channel. SDL_AUDIODRIVER picks the driver for the whole
 * process, so each test sets it before it builds its SdlSound, and those that name a driver that
 * doesn't exist put a usable one back. The rest covers who gives way when the channels are full,
 * and a device opened later or not at all.
 */
#include "platform/sdl_sound.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kChannels = platform::SdlSound::kChannels;
// Long enough that nothing ends while a test looks at the channels.
constexpr std::size_t kHeldSamples = 10 * 44100;
constexpr std::size_t kNewSamples = kHeldSamples + 4410;

runtime::Assets sounds() {
    runtime::Assets assets;
    assets.addSound("Snd_Click", [] { return std::vector<std::int16_t>(kHeldSamples, 1000); });
    assets.addSound("Snd_New", [] { return std::vector<std::int16_t>(kNewSamples, 1000); });
    assets.addSound("Snd_Empty", [] { return std::vector<std::int16_t>{}; });
    return assets;
}

// Which of the test's sounds each channel plays: 'c' the click, 'n' the new one, '-' none.
std::string channels(const platform::SdlSound& sound) {
    std::string layout;
    for (int c = 0; c < kChannels; ++c) {
        const std::string_view name = sound.playing(c);
        if (name.empty()) {
            layout += '-';
        } else if (name == "Snd_Click") {
            layout += 'c';
        } else if (name == "Snd_New") {
            layout += 'n';
        } else {
            // No expected layout holds a '?', so a sound under any other name fails the
            // comparison.
            layout += '?';
        }
    }
    return layout;
}

TEST(SdlSoundTest, EverySynthBecomesAChunkAndCopiesOverlapPastTheChannels) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    runtime::Assets assets = sounds();
    platform::SdlSound sound;
    ASSERT_TRUE(sound.open());
    sound.load(assets);
    // Three sounds are registered, but the one without samples isn't counted.
    EXPECT_EQ(sound.loaded(), 2u);
    sound.play("Snd_Click");
    EXPECT_EQ(channels(sound), "c---------------");
    // With the play above this makes 48 for 16 channels. The priorities run from 1 to 19 and start
    // over at 0, so some plays come in below sounds already held; the layout is all clicks
    // whichever of them win.
    for (int i = 1; i < 3 * kChannels; ++i) sound.play("Snd_Click", i % 20);
    EXPECT_EQ(channels(sound), std::string(kChannels, 'c'));
    // 99 is above every priority in the loop, so either of these would take a channel if it could
    // be played at all.
    sound.play("Snd_Empty", 99);
    sound.play("no such sound", 99);
    EXPECT_EQ(channels(sound), std::string(kChannels, 'c'));
}

// Which channel a new sound takes when the channels are held at these priorities.
struct Crowd {
    const char* name;
    int held;  // how many channels, from the first, play the click
    // Entry c goes to channel c; entries from `held` on are not used.
    std::array<int, kChannels> priorities;
    int priority;  // the new sound's
    // The channels after the new sound was played, in the letters of channels().
    const char* layout;
};

// How the list of tests and the failures show a case.
void PrintTo(const Crowd& c, std::ostream* os) {
    *os << c.name;
}

// A new sound takes a free channel first. With none free it replaces the lowest priority held, if
// that is no higher than its own, and the first such channel on a tie. In TheWeakestGivesWay
// channel 7 is held at 2, so a 9 lands there although every other channel is at 10 or more; a 3
// against sixteen 5s is dropped.
const Crowd kCrowds[] = {
    {"FreeChannelBeforeAnyGivesWay",
     15,
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
     20,
     "cccccccccccccccn"},
    {"HigherHeldSoundsKeepTheirChannels",
     16,
     {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
     3,
     "cccccccccccccccc"},
    {"AnEqualSoundGivesWay",
     16,
     {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
     5,
     "nccccccccccccccc"},
    {"TheWeakestGivesWay",
     16,
     {10, 11, 12, 13, 14, 15, 16, 2, 18, 19, 20, 21, 22, 23, 24, 25},
     9,
     "cccccccncccccccc"},
    {"TheWeakestOfSeveralWeakerGivesWay",
     16,
     {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
     30,
     "nccccccccccccccc"},
};

class SdlSoundCrowd : public testing::TestWithParam<Crowd> {};

TEST_P(SdlSoundCrowd, TheNewSoundTakesTheRightChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Crowd& crowd = GetParam();
    runtime::Assets assets = sounds();
    platform::SdlSound sound;
    ASSERT_TRUE(sound.open());
    sound.load(assets);
    // Clicks fill the free channels from the first on, which is what ties each priority to its
    // channel.
    for (int c = 0; c < crowd.held; ++c) {
        sound.play("Snd_Click", crowd.priorities[static_cast<std::size_t>(c)]);
    }
    // Stops here if the crowd isn't as described, since the result below would then mean nothing.
    ASSERT_EQ(channels(sound),
              std::string(crowd.held, 'c') + std::string(kChannels - crowd.held, '-'));
    sound.play("Snd_New", crowd.priority);
    EXPECT_EQ(channels(sound), crowd.layout);
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Channels, SdlSoundCrowd, testing::ValuesIn(kCrowds),
                         [](const testing::TestParamInfo<Crowd>& p) { return p.param.name; });

TEST(SdlSoundTest, WithoutAnAudioDeviceItStaysSilent) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the setenv below may invalidate the pointer getenv gave.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The inner scope destroys the sound before the driver is set back.
        runtime::Assets assets = sounds();
        platform::SdlSound sound;
        EXPECT_FALSE(sound.open());
        sound.load(assets);
        EXPECT_EQ(sound.loaded(), 0u);
        sound.play("Snd_Click");
    }
    // A variable that was unset or empty becomes "dummy", so tests that run later in this process
    // don't inherit the missing driver.
    setenv("SDL_AUDIODRIVER", saved.empty() ? "dummy" : saved.c_str(), 1);
}

// The window opens the device after its first frame; the sounds are made from the start.
TEST(SdlSoundTest, OpenedLaterItPlaysTheSoundsMadeBefore) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    runtime::Assets assets = sounds();
    platform::SdlSound sound(platform::SdlSound::Device::Later);
    EXPECT_FALSE(sound.open());
    sound.load(assets);
    // Played before there is a device, this is dropped and not saved up: the layout at the end
    // shows one click, not two.
    sound.play("Snd_Click");
    EXPECT_EQ(sound.loaded(), 0u);
    sound.openDevice();
    ASSERT_TRUE(sound.open());
    // Opening the device was enough to make the sounds passed to load() earlier playable, with no
    // second load.
    EXPECT_EQ(sound.loaded(), 2u);
    sound.play("Snd_Click");
    EXPECT_EQ(channels(sound), "c---------------");
}

TEST(SdlSoundTest, OpenedLaterWithoutAnAudioDeviceItStaysSilent) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        runtime::Assets assets = sounds();
        platform::SdlSound sound(platform::SdlSound::Device::Later);
        sound.load(assets);
        sound.openDevice();
        EXPECT_FALSE(sound.open());
        EXPECT_EQ(sound.loaded(), 0u);
        sound.play("Snd_Click");
        // Loading again after the device failed to open must leave the count at zero too.
        sound.load(assets);
        EXPECT_EQ(sound.loaded(), 0u);
    }
    setenv("SDL_AUDIODRIVER", saved.empty() ? "dummy" : saved.c_str(), 1);
}

}  // namespace
