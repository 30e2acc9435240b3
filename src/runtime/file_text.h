#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace runtime {

// A file as a reader finds it, for readers that must tell a missing file from one that is
// there and cannot be read.
struct FileRead {
    enum class Status {
        Read,        // `text` holds every byte of the file
        Missing,     // nothing stands at the path
        Unreadable,  // something stands there that cannot be read as a file; `reason` says why
        TooLarge,    // a file larger than the reader's limit, left unread; `size` is its size
    };
    Status status = Status::Missing;
    std::string text;
    std::string reason;
    std::size_t size = 0;
};

// Reads the regular file at `path` when it holds at most `limit` bytes. A folder, a FIFO or a
// device is no file: it is never opened for long, so a FIFO with no writer cannot hang the read.
FileRead readFileUpTo(const std::string& path, std::size_t limit);

// The whole content of a file, byte for byte; nothing when it cannot be read.
std::optional<std::string> readFileText(const std::string& path);

}  // namespace runtime
