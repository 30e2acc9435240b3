#pragma once

#include <string>

namespace platform {

// The language code of the user's first preferred locale ("en", "fr"), lower case;
// "en" when the system names none.
std::string preferredLanguage();

// The user's data folder for the game, created if missing, ending in a slash. Empty when
// none can be found or made.
std::string saveFolder();

}  // namespace platform
