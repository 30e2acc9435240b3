// The real game, run as a person runs it, on save folders that a crash, a full disk or a
// careless hand left in a bad way: Continue, then the main menu's back button (a save).
// Whatever stands in the folder, the career on disk afterwards is the old one or the new one,
// never the defaults written over a real career, and no temporary file is left behind.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/file_text.h"
#include "runtime/ini_store.h"
#include "shell/profile.h"
#include "support/child_run.h"
#include "support/harness.h"
#include "support/param_names.h"

namespace {

namespace fs = std::filesystem;

// Career on the start screen, Continue on the career home, back on the main menu.
constexpr const char* kContinueThenBack =
    "3 down 0 175 850\n4 up 0\n"
    "8 down 0 175 815\n9 up 0\n"
    "14 down 0 420 1236\n15 up 0\n";
constexpr int kFrames = 25;

state::GameValues career() {
    state::GameValues g;
    g.profile.Player_Name = "ANA";
    g.profile.Pays_Player = 17;
    g.profile.Pays_Abv = "BRA";
    g.profile.XP.Clear = 120;
    g.profile.XP_General = 2345;
    g.profile.TAB_LOCK[4][10] = 1;
    g.profile.Player_Wins = 12;
    return g;
}

std::string careerText() {
    return shell::renderProfile(career());
}

void spit(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The game's own temporary files next to the save file.
std::vector<std::string> temporaries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) {
        const std::string name = item.path().filename().string();
        if (name.starts_with(".savefile.ini.") && name.size() == 20) names.push_back(name);
    }
    return names;
}

bool fullDisk() {
    // As a shell's "ulimit -f 1": writes past 1024 bytes fail. The game must not die of it.
    const rlimit limit{1024, 1024};
    return ::signal(SIGXFSZ, SIG_DFL) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

bool readOnly() {
    return testing_support::giveUpFilePowers();
}

enum class Then {
    Loads,  // Continue loads the career, the save writes the same career back
    Kept,   // the file is not loaded and stays byte for byte; Continue stays on the home
};

struct SaveFolder {
    const char* name;
    void (*make)(const fs::path& folder);
    bool (*prepare)();  // in the child, before the game starts
    Then then;
    const char* says;  // the one line on stderr, in part; empty: nothing is said
    bool dumps = true;
    void (*lock)(const fs::path& folder) = nullptr;  // once the file's bytes are noted
};

void PrintTo(const SaveFolder& c, std::ostream* os) {
    *os << c.name;
}

void unreadableFile(const fs::path& folder) {
    spit(folder / "savefile.ini", careerText());
    fs::permissions(folder / "savefile.ini", fs::perms::none);
}

void folderInItsPlace(const fs::path& folder) {
    fs::create_directory(folder / "savefile.ini");
    spit(folder / "savefile.ini" / "inside.txt", "keep me");
}

void fifoInItsPlace(const fs::path& folder) {
    ASSERT_EQ(::mkfifo((folder / "savefile.ini").c_str(), 0644), 0);
}

void linkToNothing(const fs::path& folder) {
    fs::create_symlink(folder / "gone" / "savefile.ini", folder / "savefile.ini");
}

// A career at the top and megabytes of junk after it: the file is kept, not loaded.
void farTooLarge(const fs::path& folder) {
    spit(folder / "savefile.ini", careerText() + std::string(shell::kMaxSaveFileBytes, '\0'));
}

const SaveFolder kSaveFolders[] = {
    {"UnreadableFile", unreadableFile, readOnly, Then::Kept, "cannot read the save file"},
    {"FolderWithoutSearch",
     [](const fs::path& folder) { spit(folder / "savefile.ini", careerText()); }, readOnly,
     Then::Kept, "cannot read the save file", true,
     [](const fs::path& folder) {
         fs::permissions(folder,
                         fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                         fs::perm_options::remove);
     }},
    {"FolderInItsPlace", folderInItsPlace, nullptr, Then::Kept, "it is a folder"},
    {"FifoInItsPlace", fifoInItsPlace, nullptr, Then::Kept, "it is not a regular file"},
    {"LinkToNothing", linkToNothing, nullptr, Then::Kept, "a link to nothing"},
    {"FarTooLarge", farTooLarge, nullptr, Then::Kept, "far more than any save"},
    {"ReadOnlyFolder",
     [](const fs::path& folder) {
         spit(folder / "savefile.ini", careerText());
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
     },
     readOnly, Then::Loads, "could not save the profile"},
    // Saves killed before their rename, in earlier runs.
    {"StaleTemporaryFiles",
     [](const fs::path& folder) {
         spit(folder / "savefile.ini", careerText());
         for (const char* name : {".savefile.ini.AbC123", ".savefile.ini.x9Y8z7"}) {
             spit(folder / name, careerText().substr(0, 100));
         }
     },
     nullptr, Then::Loads, ""},
    // The dump would not fit under the limit either.
    {"FullDisk", [](const fs::path& folder) { spit(folder / "savefile.ini", careerText()); },
     fullDisk, Then::Loads, "could not save the profile", false},
};

class SaveFolderTable : public testing::TestWithParam<SaveFolder> {};

TEST_P(SaveFolderTable, ContinueThenASaveNeverLosesTheCareer) {
    const SaveFolder& c = GetParam();
    testing_support::TempFolder temp;
    const fs::path folder = fs::path(temp.path()) / "save";
    fs::create_directory(folder);
    const fs::path save = folder / "savefile.ini";
    const std::string script = temp.file("script.txt");
    spit(script, kContinueThenBack);
    const std::string dump = temp.file("end.json");
    c.make(folder);
    const auto before = runtime::readFileText(save.string());
    if (c.lock != nullptr) c.lock(folder);

    std::vector<std::string> args{"--headless", "--frames",      std::to_string(kFrames),
                                  "--save-dir", folder.string(), "--script",
                                  script};
    if (c.dumps) args.insert(args.end(), {"--dump", dump});
    const testing_support::ChildRun run = testing_support::runGame(args, c.prepare);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);

    ASSERT_NE(run.code, 99) << "the case could not be set up";
    EXPECT_EQ(run.signal, 0) << "the game was killed";
    EXPECT_EQ(run.code, 0) << run.err;
    const auto lines = std::count(run.err.begin(), run.err.end(), '\n');
    if (*c.says == '\0') {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_EQ(lines, 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    EXPECT_EQ(temporaries(folder), std::vector<std::string>{}) << "a temporary file was left";

    if (c.then == Then::Kept) {
        EXPECT_EQ(runtime::readFileText(save.string()), before) << "the file was touched";
        EXPECT_TRUE(fs::exists(fs::symlink_status(save))) << "the file was removed";
    } else {
        state::GameValues loaded;
        shell::loadProfile(loaded, runtime::IniStore(save.string()));
        EXPECT_EQ(loaded.profile.Player_Name, "ANA");
        EXPECT_EQ(loaded.profile.XP_General, 2345);
        EXPECT_EQ(loaded.profile.TAB_LOCK[4][10], 1);
    }
    if (!c.dumps) return;
    const nlohmann::json state = nlohmann::json::parse(runtime::readFileText(dump).value_or("{}"));
    EXPECT_EQ(state["screen"], "I_ACCUEIL");
    EXPECT_EQ(state["values"]["XP_General"], c.then == Then::Loads ? 2345 : 0);
}

INSTANTIATE_TEST_SUITE_P(SaveFolders, SaveFolderTable, testing::ValuesIn(kSaveFolders),
                         testing_support::ByName{});

// A kept file stays kept for the rest of the run: Continue again says so again and stays,
// and only a new career made with New Game is saved over it.
TEST(SaveFolders, OnlyANewCareerIsSavedOverAFileThatCouldNotBeRead) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& folder);
    };
    for (const Case& c : {Case{"FarTooLarge", farTooLarge}, Case{"FifoInItsPlace", fifoInItsPlace},
                          Case{"LinkToNothing", linkToNothing}}) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder temp;
        const fs::path folder = fs::path(temp.path()) / "save";
        fs::create_directory(folder);
        c.make(folder);
        const std::string script = temp.file("script.txt");
        // Career, Continue twice, the home's Return and Career again, then New Game with an
        // empty name, its confirm, and the main menu's back button.
        spit(script,
             "3 down 0 175 850\n4 up 0\n8 down 0 175 815\n9 up 0\n12 down 0 175 815\n13 up 0\n"
             "16 down 0 175 1115\n17 up 0\n20 down 0 175 850\n21 up 0\n"
             "25 down 0 175 615\n26 up 0\n30 down 0 420 790\n31 up 0\n"
             "36 down 0 420 1236\n37 up 0\n");
        const testing_support::ChildRun run = testing_support::runGame(
            {"--headless", "--frames", "45", "--save-dir", folder.string(), "--script", script});
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;

        const fs::path save = folder / "savefile.ini";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save)));
        state::GameValues loaded;
        loaded.profile.XP_General = 99;
        ASSERT_TRUE(shell::loadProfileText(loaded, runtime::readFileText(save.string()).value()));
        EXPECT_EQ(loaded.profile.Player_Name, "");
        EXPECT_EQ(loaded.profile.XP_General, 0);
        EXPECT_EQ(temporaries(folder), std::vector<std::string>{});
    }
}

}  // namespace
