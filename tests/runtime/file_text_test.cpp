/*
 * Checks that a size-limited read tells a missing file from one that is there but cannot be read,
 * and from one that is too large. Each row of a table puts something at a path in a fresh
 * temporary folder, and one test reads that path and compares the result. The permission case
 * needs a separate process, because it gives up rights that the test program keeps.
 */
#include "runtime/file_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

#include "support/child_run.h"
#include "support/harness.h"
#include "support/param_names.h"

namespace {

namespace fs = std::filesystem;
using Status = runtime::FileRead::Status;

constexpr std::size_t kLimit = 64;

void spit(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// make gets a path where nothing exists yet, and two rows leave it that way.
struct Place {
    const char* name;
    void (*make)(const fs::path& at);  // puts something at `at`
    Status status;
    const char* reason;  // for Unreadable, in part
};

void PrintTo(const Place& c, std::ostream* os) {
    *os << c.name;
}

// The limit itself is allowed: 64 bytes are Read and 65 are TooLarge. A plain blocking open of a
// fifo with no writer would wait forever, so that row would hang, not just fail. A link to nothing
// counts as Unreadable, not Missing.
const Place kPlaces[] = {
    {"AFile", [](const fs::path& at) { spit(at, "[player]\nWins = 3\n"); }, Status::Read, ""},
    {"AnEmptyFile", [](const fs::path& at) { spit(at, ""); }, Status::Read, ""},
    {"AFileOfTheLimit", [](const fs::path& at) { spit(at, std::string(kLimit, 'x')); },
     Status::Read, ""},
    {"ALinkToAFile",
     [](const fs::path& at) {
         spit(at.string() + ".real", "[player]\nWins = 3\n");
         fs::create_symlink(at.string() + ".real", at);
     },
     Status::Read, ""},
    {"Nothing", [](const fs::path&) {}, Status::Missing, ""},
    {"NoFolder", [](const fs::path&) {}, Status::Missing, ""},  // read below a file, see below
    {"AFolder", [](const fs::path& at) { fs::create_directory(at); }, Status::Unreadable,
     "it is a folder"},
    {"AFifoWithNoWriter", [](const fs::path& at) { ::mkfifo(at.c_str(), 0644); },
     Status::Unreadable, "it is not a regular file"},
    {"ALinkToNothing", [](const fs::path& at) { fs::create_symlink(at.string() + ".gone", at); },
     Status::Unreadable, "a link to nothing"},
    {"AFileOverTheLimit", [](const fs::path& at) { spit(at, std::string(kLimit + 1, 'x')); },
     Status::TooLarge, ""},
};

class FileReadPlaces : public testing::TestWithParam<Place> {};

TEST_P(FileReadPlaces, TellMissingFromUnreadable) {
    const Place& c = GetParam();
    testing_support::TempFolder folder;
    fs::path at = fs::path(folder.path()) / "savefile.ini";
    // Here the parent of the path is a file, so the system reports ENOTDIR instead of ENOENT, and
    // both have to come out as Missing.
    if (std::string_view(c.name) == "NoFolder") {
        spit(at, "a file where a folder should be");
        at /= "savefile.ini";
    }
    c.make(at);
    const runtime::FileRead read = runtime::readFileUpTo(at.string(), kLimit);
    EXPECT_EQ(read.status, c.status);
    // An empty expected reason is found in any string, so this line checks only the rows that name
    // one.
    EXPECT_NE(read.reason.find(c.reason), std::string::npos) << read.reason;
    if (c.status == Status::Read) {
        EXPECT_EQ(read.text, runtime::readFileText(at.string()));
    }
    if (c.status == Status::TooLarge) {
        EXPECT_EQ(read.size, kLimit + 1);
        EXPECT_EQ(read.text, "");
    }
}

INSTANTIATE_TEST_SUITE_P(FileText, FileReadPlaces, testing::ValuesIn(kPlaces),
                         testing_support::ByName{});

// Root reads any file, and ./check runs as root: the read runs in a child that has given up
// that power.
TEST(FileText, AFileWithoutReadPermissionIsUnreadable) {
    testing_support::TempFolder folder;
    const fs::path at = fs::path(folder.path()) / "savefile.ini";
    spit(at, "[player]\nWins = 3\n");
    fs::permissions(at, fs::perms::none);
    // A failed EXPECT in the child would not reach the parent, so the child answers by exit code:
    // 0 as expected, 1 wrong result, 2 powers not given up. _exit skips the destructors and exit
    // handlers copied from the parent.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!testing_support::giveUpFilePowers()) ::_exit(2);
        const runtime::FileRead read = runtime::readFileUpTo(at.string(), kLimit);
        ::_exit(read.status == Status::Unreadable && !read.reason.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WEXITSTATUS means something only after a normal exit, so this check comes first.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "the powers could not be given up";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
