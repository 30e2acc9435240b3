#pragma once

#include <string_view>
#include <vector>

#include "art/court_figure.h"

namespace art {

// The pose of an animation (named by its role, as the player's picture table names it) at
// frame `frame` of `frames`, and the racket's recent path where it is moving fast.
struct AnimationFrame {
    Pose pose;
    std::vector<Pose> trail;
};
AnimationFrame playerAnimation(std::string_view role, int frame, int frames);

}  // namespace art
