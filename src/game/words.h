#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/one_line.h"

namespace game {

// What the command line and scripts say back about a bad word: the word in quotes, its line
// breaks escaped so the message stays one line.
inline std::string quoted(std::string_view s) {
    std::string out(1, '\'');
    out.append(runtime::oneLine(s));
    out.push_back('\'');
    return out;
}

// A whole number written in full, nothing before or after it.
inline std::optional<std::uint64_t> wholeNumber(std::string_view s) {
    std::uint64_t value = 0;
    if (s.empty()) return std::nullopt;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace game
