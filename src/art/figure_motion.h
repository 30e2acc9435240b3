#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "art/court_figure.h"

namespace art {

// How a looping picture moves about its pose over its frames: the reach of one sine wave
// through the loop, field by field.
struct Rhythm {
    double twist = 0;
    double racket = 0;   // racket angle
    double reach = 0;    // racket hand, a quarter of the loop ahead: breathing
    double freeArm = 0;  // free hand's angle
    double stride = 0;   // feet forward and back in turn
    double bob = 0;      // right foot, forward and back
    double spread = 0;   // feet apart and together, once a loop
    double hop = 0;      // lift, up from the pose and back
};

// What a picture shows over its frames: a pose looping to a rhythm, or, given keys, a
// stroke from its first key to its last.
struct Animation {
    Pose pose{};
    Rhythm rhythm{};
    std::span<const Key> keys{};
    int restsOn = 0;     // the frame the last key falls on; 0 for the picture's last frame
    bool trail = false;  // the racket leaves its recent path where it moves fast
};

constexpr Animation loop(const Pose& pose, const Rhythm& rhythm) {
    return {.pose = pose, .rhythm = rhythm};
}
// Standing in a stance: the shoulders rock, `sway` degrees, and the racket with them.
constexpr Animation steady(const Pose& pose, double sway) {
    return loop(pose, {.twist = sway, .racket = 1.5 * sway});
}
// A fast stroke: the frames after `restsOn` hold the follow-through.
constexpr Animation swing(std::span<const Key> keys, int restsOn = 0) {
    return {.keys = keys, .restsOn = restsOn, .trail = true};
}
// A slow change of stance, such as a wind-up.
constexpr Animation shift(std::span<const Key> keys, int restsOn = 0) {
    return {.keys = keys, .restsOn = restsOn};
}

// The pictures of one player, by the role their names end in.
struct RoleAnimation {
    std::string_view role;
    Animation animation;
};
// The row of `role`; null where the table has none.
const Animation* findAnimation(std::span<const RoleAnimation> table, std::string_view role);
// The animation of `role`; standing still where the table has none.
const Animation& animationOf(std::span<const RoleAnimation> table, std::string_view role);

struct AnimationFrame {
    Pose pose;
    std::vector<Pose> trail;  // earlier poses of the swing, oldest first
};
// Frame `frame` of a picture of `frames` frames.
AnimationFrame animate(const Animation& animation, int frame, int frames);

// Paints frame `frame` of `frames` of the animation.
void paintAnimation(Image& image, const FigureView& view, const Kit& kit,
                    const Animation& animation, int frame, int frames);

}  // namespace art
