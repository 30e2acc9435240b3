#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "runtime/ini_store.h"

namespace runtime {

namespace {

// mkostemp's six characters.
constexpr std::size_t kTemporaryTail = 6;

std::string temporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".";
}

bool isTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kTemporaryTail || !name.starts_with(prefix)) return false;
    const std::string_view tail = name.substr(prefix.size());
    return std::all_of(tail.begin(), tail.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes and syncs the temporary file; false leaves it for the caller to remove.
bool fillTemporary(int fd, std::string_view contents) {
    const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    // mkstemp makes the file private; a save file reads like any other file of the user.
    ::fchmod(fd, 0644);
    return written;
}

}  // namespace

void removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    if (!target.has_filename()) return;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = temporaryPrefix(target);
    std::error_code error;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (isTemporaryName(it->path().filename().string(), prefix)) stale.push_back(it->path());
    }
    for (const fs::path& file : stale) {
        // A save in progress holds a lock on its temporary file until the rename; the lock
        // dies with its process, so a file that can be locked is left over from a kill.
        const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(file.c_str());
        }
        ::close(fd);
    }
}

bool writeFileAtomically(const std::string& path, std::string_view contents,
                         const AtomicWriteHooks& hooks) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    if (!target.has_filename()) return false;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return false;

    removeStaleTemporaries(path);
    // Same folder as the target, so the rename never crosses file systems.
    std::string temporary = (folder / (temporaryPrefix(target) + "XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // Held until the file is renamed or removed: the mark of a save still in progress.
    ::flock(fd, LOCK_EX | LOCK_NB);

    const bool ready = fillTemporary(fd, contents) &&
                       (hooks.beforeRename == nullptr || hooks.beforeRename(hooks.context));
    if (!ready || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        ::close(fd);
        return false;
    }
    ::close(fd);

    // The new file is in place; syncing the folder makes the rename itself survive a power
    // cut. Some file systems refuse to sync a folder, which does not undo the save.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

}  // namespace runtime
