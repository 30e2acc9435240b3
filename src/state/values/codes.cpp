/*
 * Prints the coded enums as their integers through code(), since a scoped enum has no stream
 * output of its own.
 */
#include <ostream>

#include "state/game_code.h"
#include "state/values/match_state.h"
#include "state/values/shell_values.h"

namespace state {

std::ostream& operator<<(std::ostream& os, ServiceOver s) {
    return os << code(s);
}

std::ostream& operator<<(std::ostream& os, Victory v) {
    return os << code(v);
}

std::ostream& operator<<(std::ostream& os, PlayMode m) {
    return os << code(m);
}

}  // namespace state
