#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "runtime/ini_store.h"

namespace runtime {

namespace {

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
    return ::close(fd) == 0 && written;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view contents,
                         const AtomicWriteHooks& hooks) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    if (!target.has_filename()) return false;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return false;

    // Same folder as the target, so the rename never crosses file systems.
    std::string name(1, '.');
    name.append(target.filename().string()).append(".XXXXXX");
    std::string temporary = (folder / name).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;

    const bool ready = fillTemporary(fd, contents) &&
                       (hooks.beforeRename == nullptr || hooks.beforeRename(hooks.context));
    if (!ready || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }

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
