// One seeded quick match played to its end by the scripted user, its final dump hashed and
// pinned, so any drift of the game's behaviour shows here even when no other test looks.
//
// When a change of behaviour is meant, renew the pinned values with:
//   BADMINTON_RENEW_HASH=1 build/check/badminton_tests --gtest_filter='Determinism.*'
// which prints the new frame count and hash and the line to paste them at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "challenge/setup_screens.h"
#include "play/match_screens.h"
#include "shell/start_menu.h"
#include "support/harness.h"

namespace {

// Pinned from the game's behaviour; renew only on purpose (see the top of the file).
constexpr int kPinnedFrames = 7350;
constexpr std::uint64_t kPinnedHash = 0xb83a5246f2aeadc7ull;
constexpr int kPinnedLine = __LINE__ - 2;

constexpr std::uint64_t kSeed = 7;
constexpr int kMostFrames = 10 * 60 * 60;

// FNV-1a, 64 bits: stable across compilers and standard libraries, unlike std::hash.
std::uint64_t fnv1a64(std::string_view text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string hex(std::uint64_t v) {
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(v));
    return text;
}

bool renewing() {
    const char* v = std::getenv("BADMINTON_RENEW_HASH");
    return v != nullptr && std::string_view(v) == "1";
}

TEST(Determinism, ASeededQuickMatchEndsInThePinnedState) {
    testing_support::Harness g("en", shell::kStartScreen, kSeed, true);
    g.frames(1);
    g.tap(175, 520);  // "Match"
    ASSERT_EQ(g.screen(), challenge::kMatchSetupDemoScreen);
    ASSERT_TRUE(g.tapOn("Confirm_Menu_Match_Demo"));
    ASSERT_EQ(g.screen(), play::kSingleMatchScreen);

    auto ended = [&] {
        return g.world().exists("MATCH_Return_MenuMatch_Vict") ||
               g.world().exists("MATCH_Return_MenuMatch_Lost");
    };
    for (int f = 0; f < kMostFrames && !ended(); ++f) g.frames(1);
    ASSERT_TRUE(ended()) << "the match never ended";

    // The same text the --dump option writes.
    const std::string text = g.session().dump().dump(2) + "\n";
    const int frames = static_cast<int>(g.world().frameNumber());
    const std::uint64_t hash = fnv1a64(text);
    if (renewing()) {
        std::printf(
            "Paste at %s:%d:\nconstexpr int kPinnedFrames = %d;\n"
            "constexpr std::uint64_t kPinnedHash = %sull;\n",
            __FILE__, kPinnedLine, frames, hex(hash).c_str());
        return;
    }
    const char* renew = "; if the change is meant, renew with BADMINTON_RENEW_HASH=1";
    EXPECT_EQ(frames, kPinnedFrames) << "the match ended at another frame" << renew;
    EXPECT_EQ(hex(hash), hex(kPinnedHash)) << "the final dump differs from the pinned one" << renew;
}

}  // namespace
