// A machine that dies mid-save: a child process saves two careers in turn as fast as it can
// and is killed at random moments, a few hundred times. After every kill the file loads as
// one career or the other, whole, and the temporary files of killed saves do not pile up.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "runtime/file_text.h"
#include "shell/profile.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 300;

state::GameValues careerOf(int n) {
    state::GameValues g;
    g.profile.Player_Name = "CAREER" + std::to_string(n);
    g.profile.XP_General = 1000 * n;
    g.profile.XP.Clear = 10 * n;
    g.profile.TAB_LOCK[5][15] = n;
    g.profile.Player_T_Wins[15] = 7 * n;
    return g;
}

int whichCareer(const std::string& text) {
    state::GameValues g;
    g.profile.XP_General = -1;
    if (!shell::loadProfileText(g, text)) return -1;
    for (const int n : {0, 1}) {
        if (shell::renderProfile(g) == shell::renderProfile(careerOf(n))) return n;
    }
    return -1;
}

int temporaryFiles(const fs::path& folder) {
    int n = 0;
    for (const auto& item : fs::directory_iterator(folder)) {
        if (item.path().filename().string().starts_with(".savefile.ini.")) ++n;
    }
    return n;
}

TEST(ProfileKill, EveryKillLeavesOneWholeCareerAndNoPileOfTemporaryFiles) {
    testing_support::TempFolder folder;
    const std::string path = folder.file("savefile.ini");
    // Kills spread over the time of a few saves on this disk, so some land inside a save and
    // some after one.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(shell::saveProfile(careerOf(0), path));
    const auto save = (std::chrono::steady_clock::now() - start) / 4;
    const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(4 * save).count();
    std::mt19937 random(20261227);
    std::uniform_int_distribution<long long> wait(0, longest + 500);
    int mostTemporaries = 0;
    int insideASave = 0;  // kills that left a temporary file
    int sawSecond = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 1;; n = 1 - n) shell::saveProfile(careerOf(n), path);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        const runtime::FileRead read = runtime::readFileUpTo(path, shell::kMaxSaveFileBytes);
        ASSERT_EQ(read.status, runtime::FileRead::Status::Read) << "after kill " << kill;
        const int career = whichCareer(read.text);
        ASSERT_NE(career, -1) << "after kill " << kill << " the file holds:\n" << read.text;
        sawSecond += career;
        const int temporaries = temporaryFiles(folder.path());
        mostTemporaries = std::max(mostTemporaries, temporaries);
        if (temporaries > 0) ++insideASave;
    }
    // Only the save that the last kill cut short has left its file; the next save takes it.
    EXPECT_LE(mostTemporaries, 1);
    // The kills fell inside saves, and both before and after finished ones.
    EXPECT_GT(insideASave, 0);
    EXPECT_GT(sawSecond, 0);
    EXPECT_LT(sawSecond, kKills);
}

}  // namespace
