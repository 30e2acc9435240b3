#pragma once

#include <string>

namespace platform {

// The language code of the user's first preferred locale ("en", "fr"), lower case;
// "en" when the system names none.
std::string preferredLanguage();

// The user's data folder for the game, created if missing, ending in a slash. Empty when
// none can be found or made.
std::string saveFolder();

// Spares the window's start two costs that buy this game nothing, each only where the user's
// environment leaves it open: X's compose table, which Xlib parses at every start (about
// 15 ms) for typed text the game never reads, and the session bus that D-Bus would start on
// a desktop that runs none. Changes the environment: call before any thread starts.
void skipUnusedStartWork();

}  // namespace platform
