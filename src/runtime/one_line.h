#pragma once

#include <string>
#include <string_view>

namespace runtime {

// Text as a one-line message shows it: line breaks, tabs and other control bytes become
// escapes (\n, \r, \t, \x1b), so a file name or argument holding them cannot break the line.
std::string oneLine(std::string_view text);

}  // namespace runtime
