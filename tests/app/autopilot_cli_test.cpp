// The command line's --autopilot: a scripted quick match played to its end without a person.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/harness.h"

namespace {

// Taps "Match" on the start screen, then PLAY on the quick-play setup (5 points).
constexpr const char* kStartAQuickMatch =
    "2 down 0 175 520\n"
    "3 up 0\n"
    "10 down 0 420 1428\n"
    "11 up 0\n";
// A game to 5 is long over by then.
constexpr int kFrames = 9000;

struct HeadlessRun {
    int code = -1;
    nlohmann::json dump;
};

// Runs the game binary as a person would from a shell, without a display or sound.
HeadlessRun playHeadless(const testing_support::TempFolder& folder, const std::string& extra) {
    const std::string script = folder.file("match.txt");
    std::ofstream(script) << kStartAQuickMatch;
    const std::string dump = folder.file("end.json");
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                std::string(BADMINTON_BINARY) + "' --headless --seed 3 --frames " +
                                std::to_string(kFrames) + " --save-dir '" + folder.path() +
                                "' --script '" + script + "' --dump '" + dump + "' " + extra +
                                " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    HeadlessRun run;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dump);
    run.dump = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    return run;
}

// The result button standing at the end of the run, or "" when there is none.
std::string resultButton(const nlohmann::json& dump) {
    if (!dump.contains("objects")) return "";
    for (const auto& o : dump["objects"]) {
        const std::string kind = o.value("kind", "");
        if (kind == "MATCH_Return_MenuMatch_Vict" || kind == "MATCH_Return_MenuMatch_Lost") {
            return kind;
        }
    }
    return "";
}

TEST(AutopilotCommandLine, AScriptedQuickMatchIsPlayedToItsEnd) {
    testing_support::TempFolder folder;
    const HeadlessRun run = playHeadless(folder, "--autopilot");
    ASSERT_EQ(run.code, 0);
    ASSERT_TRUE(run.dump.is_object()) << "no dump written";
    EXPECT_EQ(run.dump["screen"], "MATCH_CHALLENGE");
    EXPECT_EQ(run.dump["values"]["PointsMAX"], 5);
    // The weakest preset opponent is no match for the scripted user, while a user who never
    // touches the keys loses every point.
    EXPECT_EQ(resultButton(run.dump), "MATCH_Return_MenuMatch_Vict");

    testing_support::TempFolder idle;
    const HeadlessRun alone = playHeadless(idle, "");
    ASSERT_EQ(alone.code, 0);
    EXPECT_EQ(resultButton(alone.dump), "MATCH_Return_MenuMatch_Lost");
}

}  // namespace
