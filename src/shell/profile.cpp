#include "shell/profile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "runtime/file_text.h"
#include "runtime/one_line.h"
#include "shell/countries.h"
#include "shell/player_creation_rules.h"
#include "shell/save_keys.h"

namespace shell {

namespace {

// Whatever a damaged file holds, the member gets a value the game can live with.
int acceptLoaded(const SaveKey& k, double value) {
    const bool whole = value == std::trunc(value);
    switch (k.check) {
        case LoadCheck::Clamp:
            return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(k.low),
                                               static_cast<double>(k.high)));
        case LoadCheck::OneOf:
            return whole && value >= k.low && value <= k.high ? static_cast<int>(value)
                                                              : k.defaultNumber;
        case LoadCheck::Flag:
            // The range test keeps the conversion to int defined; the locked placeholder
            // is no country a player can have.
            return whole && std::abs(value) <= state::kMaxProfileCount &&
                           isFlagId(static_cast<int>(value)) &&
                           static_cast<int>(value) != kLockedFlag
                       ? static_cast<int>(value)
                       : k.defaultNumber;
    }
    return k.defaultNumber;
}

// At most kNameLimit characters, a character being any byte and the UTF-8 continuation bytes
// after it (at most three), so a cut never splits a character of a well-formed name.
void cutName(std::string& name) {
    std::size_t end = 0;
    for (std::size_t count = 0; count < kNameLimit && end < name.size(); ++count) {
        ++end;
        for (int more = 0; more < 3 && end < name.size() &&
                           (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80;
             ++more) {
            ++end;
        }
    }
    name.resize(end);
}

runtime::IniStore filledStore(const state::Profile& profile) {
    runtime::IniStore store = runtime::IniStore::parse({});
    for (const SaveKey& k : kSaveKeys) {
        if (k.slot == SaveSlot::Text) {
            store.writeText(k.section, k.key.view(), profile.*k.text);
        } else {
            store.writeNumber(k.section, k.key.view(), numberOf(profile, k));
        }
    }
    return store;
}

}  // namespace

std::string saveFilePath(const runtime::World& world) {
    const std::string& folder = world.services().storageFolder;
    if (folder.empty()) return kSaveFileName;
    return (std::filesystem::path(folder) / kSaveFileName).string();
}

bool saveFileExists(const runtime::World& world) {
    std::error_code error;
    // A folder without search permission hides whether the file is there; it is no missing
    // file, and the load says why it cannot read it.
    return std::filesystem::symlink_status(saveFilePath(world), error).type() !=
           std::filesystem::file_type::not_found;
}

std::string renderProfile(const state::GameValues& g) {
    return filledStore(g.profile).render();
}

// Starts from an empty store rather than the old file, so junk in a damaged file does not
// survive the next save and every save of the same profile writes the same bytes.
bool saveProfile(const state::GameValues& g, const std::string& path,
                 const runtime::AtomicWriteHooks& hooks) {
    if (runtime::writeFileAtomically(path, renderProfile(g), hooks)) return true;
    std::cerr << "badminton: could not save the profile to " << runtime::oneLine(path) << "\n";
    return false;
}

void loadProfile(state::GameValues& values, const runtime::IniStore& store) {
    state::Profile& profile = values.profile;
    for (const SaveKey& k : kSaveKeys) {
        if (k.slot == SaveSlot::Text) {
            profile.*k.text = store.readText(k.section, k.key.view(), k.defaultText);
        } else {
            const double value = store.readNumber(k.section, k.key.view(), k.defaultNumber);
            numberOf(profile, k) = acceptLoaded(k, value);
        }
    }
    // A 10 MB name would cost every frame that draws it; no screen needs more than New Game makes.
    cutName(profile.Player_Name);
}

bool loadProfileText(state::GameValues& g, std::string_view text) {
    if (text.size() > kMaxSaveFileBytes) return false;
    loadProfile(g, runtime::IniStore::parse(text));
    return true;
}

bool Save_Parameters(runtime::World& world) {
    return saveProfile(world.values<state::GameValues>(), saveFilePath(world));
}

SaveFile Load_Parameters(runtime::World& world) {
    const std::string path = saveFilePath(world);
    state::GameValues& g = world.values<state::GameValues>();
    const runtime::FileRead read = runtime::readFileUpTo(path, kMaxSaveFileBytes);
    switch (read.status) {
        case runtime::FileRead::Status::Read:
            loadProfileText(g, read.text);
            return SaveFile::Loaded;
        case runtime::FileRead::Status::Missing:
            loadProfileText(g, {});
            return SaveFile::Missing;
        case runtime::FileRead::Status::Unreadable:
            std::cerr << "badminton: cannot read the save file " << runtime::oneLine(path) << " ("
                      << runtime::oneLine(read.reason) << "); it is kept as it is\n";
            return SaveFile::Kept;
        case runtime::FileRead::Status::TooLarge:
            std::cerr << "badminton: the save file " << runtime::oneLine(path) << " holds "
                      << read.size << " bytes, far more than any save; it is kept as it is\n";
            return SaveFile::Kept;
    }
    return SaveFile::Kept;
}

}  // namespace shell
