#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {

// An INI file held in memory: the constructor reads it, close writes it back when anything
// was written. Writing replaces the file atomically (temporary file in the same folder,
// flush, fsync, rename, fsync of the folder), so a failed save leaves the previous file whole.
// A damaged file reads key by key: whatever cannot be read takes the caller's default.
//
// Keys keep the blanks inside them ("TAB_LOCK[4, 0]" and "TAB_LOCK[4,0]" are two keys); only
// blanks around a key are dropped. When a key stands twice in a section, the first one counts.
class IniStore {
  public:
    // Reads the file at `path`; a missing or unreadable file gives an empty store.
    explicit IniStore(std::string path);
    // A store read from text, bound to no file (close has nowhere to write and fails).
    static IniStore parse(std::string_view text);

    static bool fileExists(const std::string& path);

    // Texts written by writeText read back exactly; a plain unquoted value reads as it stands.
    std::string readText(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
    // A value that is not, as a whole, a finite number reads as the fallback.
    double readNumber(std::string_view section, std::string_view key, double fallback) const;

    // A section or key the file format cannot carry (empty, a line break, '=' or ']' in
    // the wrong place, blanks around it) is not stored.
    void writeText(std::string_view section, std::string_view key, std::string_view value);
    void writeNumber(std::string_view section, std::string_view key, double value);

    // Stores the file when something was written, creating its folder when missing.
    // False when the file could not be replaced.
    bool close();

    // The file's text as close would write it: sections in the order first seen, keys in
    // the order first seen inside each section.
    std::string render() const;

  private:
    struct Entry {
        std::string section;
        std::string key;
        std::string value;  // as it stands in the file: texts quoted and escaped
    };
    IniStore() = default;
    void load(std::string_view text);
    const Entry* find(std::string_view section, std::string_view key) const;
    void store(std::string_view section, std::string_view key, std::string value);

    std::string path_;
    std::vector<Entry> entries_;
    // (section, key) to its place in entries_, which keeps the order first written.
    std::map<std::pair<std::string, std::string>, std::size_t> index_;
    bool dirty_ = false;
};

// Writes `contents` to `path` atomically, creating the folder when missing. On failure the
// temporary file is removed and the previous file, if any, is left as it was.
struct AtomicWriteHooks {
    // Called after the temporary file is written and synced, before the rename; false aborts.
    bool (*beforeRename)(void* context) = nullptr;
    void* context = nullptr;
};
bool writeFileAtomically(const std::string& path, std::string_view contents,
                         const AtomicWriteHooks& hooks = {});

// Removes the temporary files that saves of `path` left behind when they were killed before
// their rename (".savefile.ini.Ab12Cd" beside "savefile.ini"), and nothing else: not a
// temporary file of a save still in progress, nor any other file. Every save runs it first.
void removeStaleTemporaries(const std::string& path);

}  // namespace runtime
