#pragma once

#include <cstddef>
#include <string_view>

namespace runtime {

// Whether two short names are the same, compared in line: the names the frame checks over
// and over (kinds, pictures) are shorter than a call to the library's compare costs.
inline bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace runtime
