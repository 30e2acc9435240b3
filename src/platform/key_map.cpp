/*
 * Letters and digits map by their offset in a range, other keys through a short table searched in
 * order; a key found in neither gives 0.
 */
#include "platform/key_map.h"

#include <array>

#include "runtime/input.h"

namespace platform {
namespace {

struct KeyPair {
    SDL_Keycode sdl;
    int game;
};

constexpr std::array<KeyPair, 9> kNamedKeys{{
    {SDLK_LEFT, runtime::keys::Left},
    {SDLK_UP, runtime::keys::Up},
    {SDLK_RIGHT, runtime::keys::Right},
    {SDLK_DOWN, runtime::keys::Down},
    {SDLK_BACKSPACE, 8},
    {SDLK_TAB, 9},
    {SDLK_RETURN, 13},
    {SDLK_ESCAPE, 27},
    {SDLK_SPACE, 32},
}};

}  // namespace

int gameKey(SDL_Keycode key) {
    // SDL's letter codes are lower-case ASCII, so SDLK_c gives 'A' + 2, which is 67.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.sdl == key) return pair.game;
    }
    return 0;
}

}  // namespace platform
