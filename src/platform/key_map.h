#pragma once

#include <SDL.h>

namespace platform {

// The game's code for an SDL key: arrows 37 to 40, letters and digits by their upper-case
// ASCII, and a few control keys by their ASCII codes. 0 for a key the game does not know.
int gameKey(SDL_Keycode key);

}  // namespace platform
