/*
 * Reads a whole regular file through a POSIX descriptor and sorts the outcome into a status.
 * readFileUpTo examines the path and opens it, readOpen checks and reads the descriptor, and
 * readFileText reduces the result to text or nothing.
 */
#include "runtime/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

namespace runtime {

namespace {

std::string errorText() {
    return std::generic_category().message(errno);
}

FileRead unreadable(std::string reason) {
    FileRead read;
    read.status = FileRead::Status::Unreadable;
    read.reason = std::move(reason);
    return read;
}

FileRead tooLarge(std::size_t size) {
    FileRead read;
    read.status = FileRead::Status::TooLarge;
    read.size = size;
    return read;
}

FileRead readOpen(int fd, std::size_t limit) {
    struct stat info {};
    // Asks the open descriptor, not the path, so the type and size belong to the very file being
    // read even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) return unreadable(errorText());
    if (S_ISDIR(info.st_mode)) return unreadable("it is a folder");
    if (!S_ISREG(info.st_mode)) return unreadable("it is not a regular file");
    // The limit is inclusive: with a limit of 10, a file of 10 bytes is read and one of 11 is
    // refused.
    if (static_cast<std::size_t>(info.st_size) > limit) {
        return tooLarge(static_cast<std::size_t>(info.st_size));
    }
    FileRead read;
    read.status = FileRead::Status::Read;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            read.text.append(buffer, static_cast<std::size_t>(got));
            // The file may grow while it is read.
            if (read.text.size() > limit) return tooLarge(read.text.size());
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            // EINTR does not end up here: the loop reads again, so a signal cannot fail the read.
            return unreadable(errorText());
        }
    }
    read.size = read.text.size();
    return read;
}

}  // namespace

// Plain POSIX reads: a stream would throw on a folder, and a folder or a device is no file.
FileRead readFileUpTo(const std::string& path, std::size_t limit) {
    // lstat does not follow links, so a dangling link counts as present and is later reported as
    // Unreadable, not Missing.
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return unreadable(errorText());
    }
    // O_NONBLOCK lets the open of a FIFO without a writer return at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT && S_ISLNK(link.st_mode)) return unreadable("a link to nothing");
        return unreadable(errorText());
    }
    FileRead read = readOpen(fd, limit);
    ::close(fd);
    return read;
}

std::optional<std::string> readFileText(const std::string& path) {
    FileRead read = readFileUpTo(path, std::numeric_limits<std::size_t>::max());
    if (read.status != FileRead::Status::Read) return std::nullopt;
    return std::move(read.text);
}

}  // namespace runtime
