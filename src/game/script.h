#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/input.h"

namespace game {

// Timed input for a run without a person at the controls, one event a line:
//
//   FRAME down SLOT X Y      a touch goes down in slot 0..4 at (X, Y)
//   FRAME move SLOT X Y      a held touch moves
//   FRAME up SLOT            a touch lifts
//   FRAME key NAME down|up   LEFT UP RIGHT DOWN, or a letter A..Z
//   FRAME shot FILE          a PNG of that frame
//   FRAME dump FILE          the game's state after that frame, as JSON
//
// Frames count from 1, the first frame stepped; the events of frame N reach the input just
// before frame N steps. Blank lines and lines starting with '#' are skipped.

// A script is a few kilobytes; a file beyond these is refused before it is read whole, so a
// device or a pipe that never ends cannot fill the memory.
constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;
constexpr std::size_t kMaxScriptLineBytes = std::size_t{1} << 16;

struct ScriptEvent {
    enum class Type { Down, Move, Up, Key, Shot, Dump };
    std::uint64_t frame = 1;
    Type type = Type::Down;
    int slot = 0;
    runtime::Vec2 at;
    int key = 0;
    bool down = true;
    std::string file;
    int line = 0;  // where it stands in the script
};

class Script {
  public:
    struct Parsed;
    // A bad line gives an error such as "line 4: touch slot 7 is not between 0 and 4".
    static Parsed parse(std::string_view text);
    // As parse, with the file's name before the line number; an unreadable file is an error,
    // and so is one past kMaxScriptBytes or with a line past kMaxScriptLineBytes.
    static Parsed load(const std::string& path);

    // Queues the input events of a frame, in script order.
    void apply(std::uint64_t frame, runtime::Input& input) const;
    std::vector<std::string> shots(std::uint64_t frame) const;
    std::vector<std::string> dumps(std::uint64_t frame) const;

    const std::vector<ScriptEvent>& events() const { return events_; }
    bool empty() const { return events_.empty(); }
    // The last frame that has an event; 0 for an empty script.
    std::uint64_t lastFrame() const;

  private:
    std::vector<std::string> files(std::uint64_t frame, ScriptEvent::Type type) const;
    std::vector<ScriptEvent> events_;  // ordered by frame, then by line
};

struct Script::Parsed {
    Script script;
    std::string error;  // empty when the script is good
    bool ok() const { return error.empty(); }
};

// The game's code of a key name of the script; none for an unknown name.
std::optional<int> scriptKey(std::string_view name);

}  // namespace game
