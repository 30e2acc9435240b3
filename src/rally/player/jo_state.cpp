/*
 * Streams a JoState as the number state::code gives, not a name.
 */
#include "rally/player/jo_state.h"

#include <ostream>

#include "state/game_code.h"

namespace rally {

std::ostream& operator<<(std::ostream& os, JoState s) {
    return os << state::code(s);
}

}  // namespace rally
