#pragma once

#include <optional>
#include <string>

namespace runtime {

// The whole content of a file, byte for byte; nothing when it cannot be read.
std::optional<std::string> readFileText(const std::string& path);

}  // namespace runtime
