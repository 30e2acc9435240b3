#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "game/script.h"
#include "runtime/one_line.h"

namespace game {
namespace {

constexpr std::size_t kPieceBytes = std::size_t{1} << 16;

std::string tooLarge() {
    return "it is larger than " + std::to_string(kMaxScriptBytes >> 20) +
           " MiB, far more than any script";
}

std::string lineTooLong(int line) {
    return "line " + std::to_string(line) + " is longer than " +
           std::to_string(kMaxScriptLineBytes >> 10) + " KiB, far longer than any event";
}

// A piece at a time, so a pipe or a device that never ends stops at the first limit it
// passes; the fault, or empty when `text` holds the whole script.
std::string readWithinLimits(std::istream& in, std::string& text) {
    int line = 1;
    std::size_t lineStart = 0;
    while (in) {
        const std::size_t start = text.size();
        // One byte past the limit tells a script at the limit from a larger one.
        text.resize(start + std::min(kPieceBytes, kMaxScriptBytes + 1 - start));
        in.read(text.data() + start, static_cast<std::streamsize>(text.size() - start));
        text.resize(start + static_cast<std::size_t>(in.gcount()));
        const std::string_view all(text);
        for (std::size_t end = all.find('\n', start); end != std::string_view::npos;
             end = all.find('\n', end + 1)) {
            if (end - lineStart > kMaxScriptLineBytes) return lineTooLong(line);
            ++line;
            lineStart = end + 1;
        }
        if (text.size() - lineStart > kMaxScriptLineBytes) return lineTooLong(line);
        if (text.size() > kMaxScriptBytes) return tooLarge();
    }
    return in.bad() ? "it could not be read to its end" : "";
}

}  // namespace

Script::Parsed Script::load(const std::string& path) {
    const std::string cannot = "cannot read the script " + runtime::oneLine(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A stream opens a folder and reads nothing from it, which would pass for an empty script.
    if (std::filesystem::is_directory(status)) return {{}, cannot + ": it is a folder"};
    if (std::filesystem::is_regular_file(status)) {
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (!error && size > kMaxScriptBytes) return {{}, cannot + ": " + tooLarge()};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, cannot};
    std::string text;
    if (std::string fault = readWithinLimits(in, text); !fault.empty()) {
        return {{}, cannot + ": " + fault};
    }
    Parsed parsed = parse(text);
    if (!parsed.ok()) parsed.error = runtime::oneLine(path) + ": " + parsed.error;
    return parsed;
}

}  // namespace game
