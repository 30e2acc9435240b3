// The INI text is read by a small line parser of our own rather than by inih. inih as packaged
// cuts lines at 200 bytes and reads the rest as a new line (a long name would turn its tail
// into a key), drops a value's end after " ;", joins indented lines to the key above and stops
// at a NUL byte; its switches for these are process-wide globals. Save files must carry any
// text whole, so the parser here keeps every line and every byte of a value.
#include "runtime/ini_store.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <system_error>

#include "runtime/file_text.h"

namespace runtime {

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// A line also loses byte order marks at its start: the one that opens the file, and any
// left where files were joined.
std::string_view trimLine(std::string_view line) {
    for (;;) {
        line = trim(line);
        if (line.substr(0, kByteOrderMark.size()) != kByteOrderMark) return line;
        line.remove_prefix(kByteOrderMark.size());
    }
}

// Names are written bare, so only names that read back as themselves are accepted.
bool canStoreSection(std::string_view section) {
    return section.find('\n') == std::string_view::npos && trim(section) == section;
}

bool canStoreKey(std::string_view key) {
    return !key.empty() && key.find_first_of("=\n") == std::string_view::npos &&
           trimLine(key) == key && key.front() != '[' && key.front() != ';' && key.front() != '#';
}

std::string quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
                break;
        }
    }
    out += '"';
    return out;
}

// A quoted value ends at its closing quote, or at the end of a cut line.
std::string unquote(std::string_view value) {
    if (value.empty() || value.front() != '"') return std::string(value);
    std::string out;
    for (std::size_t i = 1; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"') break;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == value.size()) break;
        switch (value[i]) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                out += value[i];
                break;
        }
    }
    return out;
}

// Whole numbers beyond this are written in the shortest form, which may be an exponent.
constexpr double kPlainDigitsBelow = 9.2e18;

std::string formatNumber(double value) {
    if (value == 0.0) value = 0.0;  // no "-0" in the file
    std::array<char, 32> buffer{};
    char* end = buffer.data() + buffer.size();
    std::to_chars_result result{};
    // The shortest form would write 1000000 as "1e+06"; a whole number reads best as digits.
    if (value == std::trunc(value) && std::abs(value) < kPlainDigitsBelow) {
        result = std::to_chars(buffer.data(), end, static_cast<long long>(value));
    } else {
        // The shortest form that reads back to the same double: "0.1", "-2.5", "1e+300".
        result = std::to_chars(buffer.data(), end, value);
    }
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

IniStore::IniStore(std::string path) : path_(std::move(path)) {
    if (const auto text = readFileText(path_)) load(*text);
}

IniStore IniStore::parse(std::string_view text) {
    IniStore store;
    store.load(text);
    return store;
}

void IniStore::load(std::string_view text) {
    // Keys before any header belong to the section "". A header without its closing bracket
    // is junk like any other line: the keys after it stay in the section they were in.
    std::string section;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const auto line = trimLine(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const auto close = line.rfind(']');
            if (close != std::string_view::npos) section = trim(line.substr(1, close - 1));
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const auto key = trim(line.substr(0, equals));
        if (key.empty() || find(section, key) != nullptr) continue;  // the first one counts
        const std::string_view value = trim(line.substr(equals + 1));
        index_.emplace(std::pair{section, std::string(key)}, entries_.size());
        entries_.push_back({section, std::string(key), std::string(value)});
    }
}

bool IniStore::fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

const IniStore::Entry* IniStore::find(std::string_view section, std::string_view key) const {
    const auto it = index_.find(std::pair{std::string(section), std::string(key)});
    return it == index_.end() ? nullptr : &entries_[it->second];
}

std::string IniStore::readText(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    const Entry* entry = find(section, key);
    return entry != nullptr ? unquote(entry->value) : std::string(fallback);
}

double IniStore::readNumber(std::string_view section, std::string_view key, double fallback) const {
    const Entry* entry = find(section, key);
    if (entry == nullptr) return fallback;
    const std::string text = unquote(entry->value);
    std::string_view digits = trim(text);
    // from_chars takes no '+'; a hand-edited "+5" still reads, "+-5" does not.
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    const bool whole = error == std::errc{} && end == digits.data() + digits.size();
    return whole && std::isfinite(value) ? value : fallback;
}

void IniStore::store(std::string_view section, std::string_view key, std::string value) {
    if (!canStoreSection(section) || !canStoreKey(key)) return;
    dirty_ = true;
    const auto [it, added] =
        index_.emplace(std::pair{std::string(section), std::string(key)}, entries_.size());
    if (added) {
        entries_.push_back({std::string(section), std::string(key), std::move(value)});
    } else {
        entries_[it->second].value = std::move(value);
    }
}

void IniStore::writeText(std::string_view section, std::string_view key, std::string_view value) {
    store(section, key, quote(value));
}

void IniStore::writeNumber(std::string_view section, std::string_view key, double value) {
    store(section, key, formatNumber(value));
}

bool IniStore::close() {
    if (!dirty_) return true;
    if (path_.empty() || !writeFileAtomically(path_, render())) return false;
    dirty_ = false;
    return true;
}

std::string IniStore::render() const {
    // Keys without a section can only stand before the first header, so they go first.
    std::vector<std::string_view> order;
    std::map<std::string_view, std::vector<const Entry*>> groups;
    for (const Entry& entry : entries_) {
        auto& group = groups[entry.section];
        if (group.empty()) order.push_back(entry.section);
        group.push_back(&entry);
    }
    std::stable_partition(order.begin(), order.end(),
                          [](std::string_view section) { return section.empty(); });

    std::string out;
    for (const std::string_view section : order) {
        if (!out.empty()) out += '\n';
        if (!section.empty()) {
            out += '[';
            out += section;
            out += "]\n";
        }
        for (const Entry* entry : groups[section]) {
            out += entry->key;
            out += " = ";
            out += entry->value;
            out += '\n';
        }
    }
    return out;
}

}  // namespace runtime
