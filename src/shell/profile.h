#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/ini_store.h"
#include "runtime/world.h"
#include "state/game_values.h"

namespace shell {

constexpr const char* kSaveFileName = "savefile.ini";
// A save is about 1.5 KB; a file far larger than that is no save file of the game's, and is
// not read into memory.
constexpr std::size_t kMaxSaveFileBytes = 1 << 20;

std::string saveFilePath(const runtime::World& world);
// Whether anything stands where the save file should be: the file, or something in its place
// (a folder, a FIFO, a link to nothing, a folder that cannot be searched) that Continue must
// not take for a missing file.
bool saveFileExists(const runtime::World& world);

// What Load_Parameters found where the save file should be.
enum class SaveFile {
    Missing,  // nothing: the whole default profile was loaded
    Loaded,   // the file, read key by key (a damaged key loads its default)
    Kept,     // there but unreadable, or far too large: nothing loaded, the file left as it is
};

// Writes the whole Player_Profile to the save file in the world's storage folder. The file
// is replaced atomically; a failed save leaves the previous file whole, says so in one line
// on stderr and returns false, and play goes on with the profile in memory.
bool Save_Parameters(runtime::World& world);
// Reads every member of the Player_Profile from the save file; each key that is missing or
// damaged loads its default. Nothing else changes. A file that is there but cannot be read, or
// is larger than kMaxSaveFileBytes, loads nothing and says why in one line on stderr: the
// profile in memory must not turn into the defaults, which the next save would write over the
// real career.
SaveFile Load_Parameters(runtime::World& world);

// The same, on a given file; the hooks let a test break a save before its rename.
bool saveProfile(const state::GameValues& g, const std::string& path,
                 const runtime::AtomicWriteHooks& hooks = {});
// A name longer than New Game can make (a hand-edited file) is cut to that length.
void loadProfile(state::GameValues& g, const runtime::IniStore& store);
// The same from the file's bytes; false, and nothing loaded, above kMaxSaveFileBytes.
bool loadProfileText(state::GameValues& g, std::string_view text);
// The save file's text for a profile, as a save writes it.
std::string renderProfile(const state::GameValues& g);

}  // namespace shell
