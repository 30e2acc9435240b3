/*
 * Turns the text of a script into events sorted by frame and plays them back one frame at a time.
 * parse() cuts the text into lines and words, readLine() fills one event from them or returns a
 * fault, and the first fault ends the parse with an empty script. The sort at the end of parse()
 * is what playback rests on: apply() and files() find a frame by binary search, and lastFrame()
 * reads the last event. Input goes out through apply(), file names through shots() and dumps().
 */
#include "game/script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "game/words.h"

namespace game {
namespace {

struct NamedKey {
    std::string_view name;
    int key;
};

constexpr std::array<NamedKey, 4> kNamedKeys{{
    {"LEFT", runtime::keys::Left},
    {"UP", runtime::keys::Up},
    {"RIGHT", runtime::keys::Right},
    {"DOWN", runtime::keys::Down},
}};

// The words are views into the line, so they last only as long as the script's text does.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
        std::size_t end = pos;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        // Spaces at the end of a line leave pos and end both at its size, which must not add an
        // empty word: parse() takes front() of the first one.
        if (end > pos) out.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return out;
}

std::optional<double> realNumber(std::string_view s) {
    // from_chars for doubles is not everywhere yet; a stream reads the same forms.
    std::istringstream in{std::string(s)};
    // A global locale with a decimal comma would otherwise stop "1.5" at the point.
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    // The whole word must be used up: "12px" leaves 'p' to peek at and is refused, and so is
    // "1e999", which overflows a double.
    if (!in || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Reads one line into `event`; returns the fault, or empty when it is good.
std::string readLine(const std::vector<std::string_view>& w, ScriptEvent& event) {
    // Needs at least one word, which parse() sees to by skipping blank lines.
    auto frame = wholeNumber(w[0]);
    if (!frame || *frame == 0) return "frame " + quoted(w[0]) + " is not a whole number from 1";
    event.frame = *frame;
    if (w.size() < 2) return "an event is missing after the frame";
    std::string_view kind = w[1];
    // The count takes in the frame and the kind, so "5 up 0" has 3. It is checked before readSlot
    // and readPoint run, as they index w[2] to w[4] without looking at the size.
    auto expect = [&](std::size_t count, std::string_view form) -> std::string {
        if (w.size() != count) return "expected " + std::string(form);
        return {};
    };
    auto readSlot = [&]() -> std::string {
        auto slot = wholeNumber(w[2]);
        // Compared at 64 bits before the cast to int, so 4294967296 is refused and cannot wrap
        // round to slot 0.
        if (!slot || *slot >= static_cast<std::uint64_t>(runtime::kTouchSlots)) {
            return "touch slot " + quoted(w[2]) + " is not between 0 and " +
                   std::to_string(runtime::kTouchSlots - 1);
        }
        event.slot = static_cast<int>(*slot);
        return {};
    };
    auto readPoint = [&]() -> std::string {
        auto x = realNumber(w[3]);
        auto y = realNumber(w[4]);
        if (!x) return "x " + quoted(w[3]) + " is not a number";
        if (!y) return "y " + quoted(w[4]) + " is not a number";
        event.at = {*x, *y};
        return {};
    };
    if (kind == "down" || kind == "move") {
        event.type = kind == "down" ? ScriptEvent::Type::Down : ScriptEvent::Type::Move;
        if (auto e = expect(5, "FRAME " + std::string(kind) + " SLOT X Y"); !e.empty()) return e;
        if (auto e = readSlot(); !e.empty()) return e;
        return readPoint();
    }
    if (kind == "up") {
        event.type = ScriptEvent::Type::Up;
        if (auto e = expect(3, "FRAME up SLOT"); !e.empty()) return e;
        return readSlot();
    }
    if (kind == "key") {
        event.type = ScriptEvent::Type::Key;
        if (auto e = expect(4, "FRAME key NAME down|up"); !e.empty()) return e;
        auto key = scriptKey(w[2]);
        if (!key) return "unknown key " + quoted(w[2]) + " (LEFT, UP, RIGHT, DOWN or A to Z)";
        event.key = *key;
        if (w[3] != "down" && w[3] != "up")
            return "key state " + quoted(w[3]) + " is not down or up";
        event.down = w[3] == "down";
        return {};
    }
    if (kind == "shot" || kind == "dump") {
        event.type = kind == "shot" ? ScriptEvent::Type::Shot : ScriptEvent::Type::Dump;
        if (auto e = expect(3, "FRAME " + std::string(kind) + " FILE"); !e.empty()) return e;
        // Copied out of the text, since the event outlives it: load() parses from a local string.
        event.file = std::string(w[2]);
        return {};
    }
    return "unknown event " + quoted(kind) + " (down, move, up, key, shot or dump)";
}

}  // namespace

std::optional<int> scriptKey(std::string_view name) {
    for (const NamedKey& k : kNamedKeys) {
        if (k.name == name) return k.key;
    }
    // A letter's key code is its own character code, 65 for "A"; lower case is unknown.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return name[0];
    return std::nullopt;
}

Script::Parsed Script::parse(std::string_view text) {
    Parsed parsed;
    int number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Steps over the line break. When the last line has none, pos ends one past the size and
        // the loop stops all the same.
        pos = end + 1;
        ++number;
        // A carriage return is no separator to words() and would cling to the last word, making
        // "up" an unknown event.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string_view> w = words(line);
        // An indented '#' starts a comment too, but one after an event counts as a further word
        // and fails the count.
        if (w.empty() || w[0].front() == '#') continue;
        ScriptEvent event;
        event.line = number;
        if (std::string fault = readLine(w, event); !fault.empty()) {
            parsed.error = "line " + std::to_string(number) + ": " + fault;
            parsed.script = {};
            return parsed;
        }
        parsed.script.events_.push_back(std::move(event));
    }
    // Lines may come in any frame order. A stable sort keeps events of one frame as written, so a
    // touch goes down before it moves.
    std::stable_sort(parsed.script.events_.begin(), parsed.script.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return parsed;
}

void Script::apply(std::uint64_t frame, runtime::Input& input) const {
    // With events at frames 1, 3, 3 and 7, asking for 3 starts at the second and plays two; asking
    // for 4 lands on 7 and plays none.
    auto first =
        std::lower_bound(events_.begin(), events_.end(), frame,
                         [](const ScriptEvent& e, std::uint64_t f) { return e.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frame; ++it) {
        switch (it->type) {
            case ScriptEvent::Type::Down:
                input.touchDown(it->slot, it->at);
                break;
            case ScriptEvent::Type::Move:
                input.touchMove(it->slot, it->at);
                break;
            case ScriptEvent::Type::Up:
                input.touchUp(it->slot);
                break;
            case ScriptEvent::Type::Key:
                if (it->down) {
                    input.keyDown(it->key);
                } else {
                    input.keyUp(it->key);
                }
                break;
            // These give no input; files() hands their names out.
            case ScriptEvent::Type::Shot:
            case ScriptEvent::Type::Dump:
                break;
        }
    }
}

std::vector<std::string> Script::files(std::uint64_t frame, ScriptEvent::Type type) const {
    std::vector<std::string> out;
    auto first =
        std::lower_bound(events_.begin(), events_.end(), frame,
                         [](const ScriptEvent& e, std::uint64_t f) { return e.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frame; ++it) {
        // A name written twice for one frame is returned twice.
        if (it->type == type) out.push_back(it->file);
    }
    return out;
}

std::vector<std::string> Script::shots(std::uint64_t frame) const {
    return files(frame, ScriptEvent::Type::Shot);
}

std::vector<std::string> Script::dumps(std::uint64_t frame) const {
    return files(frame, ScriptEvent::Type::Dump);
}

std::uint64_t Script::lastFrame() const {
    return events_.empty() ? 0 : events_.back().frame;
}

}  // namespace game
