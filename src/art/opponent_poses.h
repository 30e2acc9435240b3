#pragma once

#include <span>

#include "art/figure_motion.h"

namespace art {

// The computer opponent's animations, by the role its picture table names them by. Its
// victory is the user's player's.
std::span<const RoleAnimation> opponentAnimations();

}  // namespace art
