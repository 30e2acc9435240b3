/*
 * Works out which pose a figure shows on a given frame and paints it. A table lookup picks the
 * animation, `animate` turns the frame number into a pose and, for some strokes, a trail, and the
 * painter receives both. An animation without keys loops about its pose; one with keys plays once
 * and then holds.
 */
#include "art/figure_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/key_poses.h"

namespace art {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

Pose looped(const Pose& pose, const Rhythm& r, double phase) {
    const double s = std::sin(phase);
    // The half angle makes this zero at the loop's start and widest halfway, so the feet part once
    // per loop.
    const double apart = r.spread * std::abs(std::sin(phase / 2));
    Pose p = pose;
    p.twist += r.twist * s;
    p.racketAngle += r.racket * s;
    p.handReach += r.reach * std::cos(phase);
    p.freeAngle += r.freeArm * s;
    p.leftFoot = {p.leftFoot.x - apart, p.leftFoot.y + r.stride * s};
    p.rightFoot = {p.rightFoot.x + apart, p.rightFoot.y - r.stride * s + r.bob * s};
    p.lift += r.hop * (0.5 - 0.5 * std::cos(phase));
    return p;
}

}  // namespace

const Animation* findAnimation(std::span<const RoleAnimation> table, std::string_view role) {
    const auto row = std::ranges::find(table, role, &RoleAnimation::role);
    return row == table.end() ? nullptr : &row->animation;
}

const Animation& animationOf(std::span<const RoleAnimation> table, std::string_view role) {
    const Animation* a = findAnimation(table, role);
    return a != nullptr ? *a : kStanding;
}

AnimationFrame animate(const Animation& a, int frame, int frames) {
    if (a.keys.empty()) {
        // The last frame stops one step short of a full turn, so the loop restarts without showing
        // a pose twice.
        const double phase = frames > 0 ? kTau * frame / frames : 0;
        return {looped(a.pose, a.rhythm, phase), {}};
    }
    const int restsOn = a.restsOn > 0 ? a.restsOn : frames - 1;
    if (restsOn <= 0) return {track(a.keys, 0), {}};
    const double t = std::min(1.0, static_cast<double>(frame) / restsOn);
    AnimationFrame out{track(a.keys, t), {}};
    if (a.trail && t > 0) {
        // The last frame's worth of the swing, in four steps.
        const double back = 0.8 / restsOn;
        // Oldest first. With `restsOn` 5, frame 1 has t 0.2 and looks back to 0.04, so times stay
        // above 0.
        for (int k = 4; k >= 1; --k) out.trail.push_back(track(a.keys, t - back * k / 4));
    }
    return out;
}

void paintAnimation(Image& image, const FigureView& view, const Kit& kit,
                    const Animation& animation, int frame, int frames) {
    const AnimationFrame f = animate(animation, frame, frames);
    paintCourtFigure(image, view, kit, f.pose, f.trail);
}

}  // namespace art
