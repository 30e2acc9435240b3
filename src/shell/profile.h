#pragma once

#include <string>

#include "runtime/ini_store.h"
#include "runtime/world.h"
#include "state/game_values.h"

namespace shell {

constexpr const char* kSaveFileName = "savefile.ini";

std::string saveFilePath(const runtime::World& world);
bool saveFileExists(const runtime::World& world);

// Writes the whole Player_Profile to the save file in the world's storage folder. The file
// is replaced atomically; a failed save leaves the previous file whole, says so in one line
// on stderr and returns false, and play goes on with the profile in memory.
bool Save_Parameters(runtime::World& world);
// Reads every member of the Player_Profile from the save file; each key that is missing or
// damaged loads its default. Nothing else changes.
void Load_Parameters(runtime::World& world);

// The same, on a given file; the hooks let a test break a save before its rename.
bool saveProfile(const state::GameValues& g, const std::string& path,
                 const runtime::AtomicWriteHooks& hooks = {});
void loadProfile(state::GameValues& g, const runtime::IniStore& store);
// The save file's text for a profile, as a save writes it.
std::string renderProfile(const state::GameValues& g);

}  // namespace shell
