#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// How a child process ended.
struct ChildRun {
    int code = -1;    // the exit code; -1 when a signal ended it
    int signal = 0;   // the signal that ended it, or 0
    std::string err;  // everything it wrote to stderr
};

// Runs the game binary as a person would from a shell, without a display or sound, with
// `prepare` run in the child first (a limit, powers given up); stdout is dropped. A prepare
// that fails ends the child with code 99.
ChildRun runGame(const std::vector<std::string>& args, const std::function<bool()>& prepare = {});

// Gives up root's power to pass file permissions, for this process and the programs it runs:
// ./check runs as root, and root reads and writes whatever the permissions say. True when the
// permissions now hold (also when there was no such power to give up).
bool giveUpFilePowers();

// For a child's `prepare`: its memory stops near `megabytes`, so a run that grows without end
// fails at once instead of taking the machine's memory. The address sanitizer maps far more
// address space than that for its own use, so under it no single allocation may pass the
// figure; elsewhere the address space is limited.
bool limitMemory(std::size_t megabytes);

}  // namespace testing_support
