#pragma once

#include <span>
#include <string_view>

#include "art/figure_motion.h"

namespace art {

// The user's player's animations, by the role its picture table names them by.
std::span<const RoleAnimation> playerAnimations();

// Frame `frame` of `frames` of the player's animation of `role`.
AnimationFrame playerAnimation(std::string_view role, int frame, int frames);

}  // namespace art
