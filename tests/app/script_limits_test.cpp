// Scripts far beyond any real one: a huge file, a huge line, a pipe or a device that never
// ends. Each is refused with one line before it is read whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

#include "game/script.h"
#include "support/child_run.h"
#include "support/harness.h"
#include "support/param_names.h"

namespace {

const std::string kTooLarge = ": it is larger than 16 MiB, far more than any script";

std::string lineTooLong(int line) {
    return ": line " + std::to_string(line) + " is longer than 64 KiB, far longer than any event";
}

// Comment lines of `lineBytes` each (the break included), `bytes` in all.
std::string comments(std::size_t bytes, std::size_t lineBytes = 1024) {
    std::string text;
    text.reserve(bytes);
    while (text.size() < bytes) {
        const std::size_t size = std::min(lineBytes, bytes - text.size());
        text += '#';
        text.append(size - 1, 'x');
        text.back() = '\n';
    }
    return text;
}

struct ScriptFile {
    const char* name;
    void (*make)(const std::string& path);
    std::string says;  // after "cannot read the script PATH"; empty: the script loads
    std::size_t events = 0;
};

void PrintTo(const ScriptFile& c, std::ostream* os) {
    *os << c.name;
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

const std::string kLongest = "1 up 0\n#" + std::string(game::kMaxScriptLineBytes - 1, 'x');

const ScriptFile kScriptFiles[] = {
    {"AtTheSizeLimit",
     [](const std::string& path) {
         writeText(path, "1 up 0\n" + comments(game::kMaxScriptBytes - 7));
     },
     "", 1},
    // Sparse: the test costs no disk and no time.
    {"OneBytePastTheSizeLimit",
     [](const std::string& path) {
         writeText(path, "1 up 0\n");
         std::filesystem::resize_file(path, game::kMaxScriptBytes + 1);
     },
     kTooLarge},
    {"TheLongestLine", [](const std::string& path) { writeText(path, kLongest + "\n2 up 0\n"); },
     "", 2},
    {"ALineOneBytePastTheLimit",
     [](const std::string& path) { writeText(path, kLongest + "x\n2 up 0\n"); }, lineTooLong(2)},
    {"ALastLinePastTheLimitWithoutABreak",
     [](const std::string& path) { writeText(path, "\n\n" + kLongest + "x"); }, lineTooLong(4)},
    {"ALongLineInAScriptOfShortOnes",
     [](const std::string& path) {
         writeText(path, comments(300'000, 10) + std::string(game::kMaxScriptLineBytes + 1, ' '));
     },
     lineTooLong(30001)},
};

class ScriptFileTable : public testing::TestWithParam<ScriptFile> {};

TEST_P(ScriptFileTable, LoadsWithinTheLimitsAndIsRefusedPastThem) {
    const ScriptFile& c = GetParam();
    testing_support::TempFolder folder;
    const std::string path = folder.file("flow.txt");
    c.make(path);
    const game::Script::Parsed parsed = game::Script::load(path);
    if (c.says.empty()) {
        ASSERT_TRUE(parsed.ok()) << parsed.error.substr(0, 200);
        EXPECT_EQ(parsed.script.events().size(), c.events);
        return;
    }
    // Cut, so that a fault's message of megabytes does not bury the report.
    EXPECT_EQ(parsed.error.substr(0, 300), "cannot read the script " + path + c.says);
    EXPECT_TRUE(parsed.script.empty());
}

INSTANTIATE_TEST_SUITE_P(ScriptLimits, ScriptFileTable, testing::ValuesIn(kScriptFiles),
                         testing_support::ByName{});

// Writes `piece` into a FIFO again and again until its reader goes, or twice the size limit.
class EndlessWriter {
  public:
    EndlessWriter(std::string path, std::string piece)
        : path_(std::move(path)), thread_([this, piece = std::move(piece)] { write(piece); }) {}
    EndlessWriter(const EndlessWriter&) = delete;
    EndlessWriter& operator=(const EndlessWriter&) = delete;
    // A reader that never came lets the writer's open return; its writes then fail.
    ~EndlessWriter() {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
        thread_.join();
    }

  private:
    void write(const std::string& piece) {
        // The reader's leaving fails the write instead of ending the tests.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return;
        for (std::size_t sent = 0; sent < 2 * game::kMaxScriptBytes;) {
            const ssize_t wrote = ::write(fd, piece.data(), piece.size());
            if (wrote <= 0) break;
            sent += static_cast<std::size_t>(wrote);
        }
        ::close(fd);
    }

    std::string path_;
    std::thread thread_;
};

TEST(ScriptLimits, APipeThatNeverEndsStopsAtTheFirstLimit) {
    struct Case {
        std::string piece;
        std::string says;
    };
    for (const Case& c : {Case{comments(4096, 16), kTooLarge}, Case{"1 up 0 ", lineTooLong(1)}}) {
        SCOPED_TRACE(c.says);
        testing_support::TempFolder folder;
        const std::string fifo = folder.file("endless");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        game::Script::Parsed parsed;
        {
            EndlessWriter writer(fifo, c.piece);
            parsed = game::Script::load(fifo);
        }
        EXPECT_EQ(parsed.error.substr(0, 300), "cannot read the script " + fifo + c.says);
    }
}

// The game itself, on devices that never end, under a memory limit: one line and exit 2.
TEST(ScriptLimits, ADeviceThatNeverEndsExitsTwoWithOneLine) {
    struct Case {
        std::string device;
        std::string says;
    };
    for (const Case& c : {Case{"/dev/zero", lineTooLong(1)}, Case{"/dev/urandom", kTooLarge}}) {
        SCOPED_TRACE(c.device);
        testing_support::TempFolder folder;
        const testing_support::ChildRun run = testing_support::runGame(
            {"--headless", "--frames", "3", "--save-dir", folder.path(), "--script", c.device},
            [] { return testing_support::limitMemory(1024); });
        ASSERT_NE(run.code, 99) << "the limit could not be set";
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.err.substr(0, 300),
                  "badminton: cannot read the script " + c.device + c.says + "\n");
    }
}

}  // namespace
