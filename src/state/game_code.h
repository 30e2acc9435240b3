#pragma once

#include <type_traits>

namespace state {

// The game's own number for one of its coded values (a player's state, serviceover,
// victory, DEMO): what dumps and the save file show.
template <class E>
requires std::is_enum_v<E>
constexpr int code(E e) {
    return static_cast<int>(e);
}

}  // namespace state
