#include "platform/system.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

constexpr const char* kOrganisation = "badminton";
constexpr const char* kApplication = "badminton";

bool isLanguageCode(const std::string& code) {
    if (code.size() < 2 || code.size() > 3) return false;
    for (char c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

std::string preferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language;
    if (locales && locales[0].language) language = locales[0].language;
    SDL_free(locales);
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "C" and "POSIX" name no language at all.
    return isLanguageCode(language) ? language : "en";
}

std::string saveFolder() {
    // SDL would place the folder at the filesystem root when XDG_DATA_HOME is set but empty.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '\0') {
        const char* home = std::getenv("HOME");
        if (!home || *home == '\0') return {};
        std::filesystem::path folder =
            std::filesystem::path(home) / ".local" / "share" / kOrganisation / kApplication;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) return {};
        return folder.string() + "/";
    }
    char* path = SDL_GetPrefPath(kOrganisation, kApplication);
    if (!path) return {};
    std::string folder = path;
    SDL_free(path);
    return folder;
}

void skipUnusedStartWork() {
    // Keys come as key events whatever the table holds; an empty one leaves them alone.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    // Without a session bus, libdbus would fork dbus-launch to make one for the game alone.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

}  // namespace platform
