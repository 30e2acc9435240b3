#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Screenshot {
    std::uint64_t frame = 0;
    std::string file;
};

// What the command line asks for.
struct Options {
    bool headless = false;
    std::optional<std::uint64_t> frames;  // none: until the game ends
    std::optional<std::uint64_t> seed;    // none: a fixed seed headless, a fresh one in the window
    std::string script;
    std::string dump;
    std::vector<Screenshot> screenshots;
    std::string saveDir;  // empty: the user's data folder
    std::string lang;     // empty: the system's preferred locale
    bool autopilot = false;
    bool help = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // one line; empty when the command line is good
    bool ok() const { return error.empty(); }
};

// The arguments after the program's name. Values follow their option ("--seed 7") or
// join it with '=' ("--seed=7").
ParsedOptions parseOptions(std::span<const std::string_view> args);

// The text of --help.
std::string usage();

}  // namespace app
