/*
 * Runs the game binary in a child process and reports how it ended, with its stderr carried back
 * through a temporary file. The two limiting helpers change the process that calls them, so they
 * belong in `prepare`, between fork and exec, where the game inherits the effect and the test
 * process does not. Setup that fails in the child shows as an exit code: 97 for exec, 98 for the
 * redirection, 99 for `prepare`.
 */
#include "support/child_run.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

}  // namespace

bool limitMemory(std::size_t megabytes) {
    if (kAddressSanitizer) {
        const char* given = std::getenv("ASAN_OPTIONS");
        // The sanitizer reads this variable when a program starts, so the cap binds the program
        // executed next. Options already given are kept, and the cap goes last because a later
        // setting wins.
        std::string options = given == nullptr ? "" : std::string(given) + ":";
        options += "max_allocation_size_mb=" + std::to_string(megabytes);
        return ::setenv("ASAN_OPTIONS", options.c_str(), 1) == 0;
    }
    // Shifting by 20 turns megabytes into bytes: 512 gives 536870912.
    const rlim_t bytes = static_cast<rlim_t>(megabytes) << 20;
    const rlimit limit{bytes, bytes};
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

bool giveUpFilePowers() {
    constexpr std::array<int, 3> kPowers{CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};
    // Root gets every power back when it starts a program, unless the bounding set has lost
    // them; anyone else starts programs without them anyway.
    if (::geteuid() == 0) {
        for (const int power : kPowers) {
            // A power already gone from the bounding set is skipped, since dropping one needs a
            // privilege of its own.
            if (::prctl(PR_CAPBSET_READ, power) == 1 && ::prctl(PR_CAPBSET_DROP, power) != 0) {
                return false;
            }
        }
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> caps{};
    if (::syscall(SYS_capget, &header, caps.data()) != 0) return false;
    for (const int power : kPowers) {
        // CAP_FOWNER, number 3, is bit 3 of word 0, so its mask is 8.
        const auto bit = static_cast<unsigned>(1u << (power % 32));
        auto& word = caps[static_cast<std::size_t>(power / 32)];
        word.effective &= ~bit;
        word.permitted &= ~bit;
        word.inheritable &= ~bit;
    }
    return ::syscall(SYS_capset, &header, caps.data()) == 0;
}

ChildRun runGame(const std::vector<std::string>& args, const std::function<bool()>& prepare) {
    std::string errFile =
        (std::filesystem::temp_directory_path() / "badminton-err-XXXXXX").string();
    // The X's are replaced in place, so errFile then holds the real name. This descriptor closes
    // at exec, but the copy dup2 puts on stderr stays open.
    const int errFd = ::mkostemp(errFile.data(), O_CLOEXEC);
    ChildRun run;
    if (errFd < 0) return run;
    std::vector<std::string> argv{BADMINTON_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null < 0 || ::dup2(null, STDOUT_FILENO) < 0 || ::dup2(errFd, STDERR_FILENO) < 0) {
            ::_exit(98);
        }
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (prepare && !prepare()) ::_exit(99);
        ::execv(pointers[0], pointers.data());
        ::_exit(97);
    }
    int status = 0;
    // If fork fails, code stays -1 and signal 0.
    if (child > 0 && ::waitpid(child, &status, 0) == child) {
        if (WIFEXITED(status)) run.code = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    }
    ::close(errFd);
    run.err = slurp(errFile);
    std::filesystem::remove(errFile);
    return run;
}

}  // namespace testing_support
