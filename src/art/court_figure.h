#pragma once

#include <span>

#include "art/outfits.h"
#include "art/paint.h"
#include "runtime/assets.h"

namespace art {

// A player on the court seen from above, in its own frame: x to the player's right, y
// forward (where it faces), in shoulder widths. Angles are degrees counter-clockwise from
// the player's right, so 90 points forward.
struct Pose {
    double twist = 0;       // shoulders; positive brings the right (racket) shoulder forward
    double handAngle = 20;  // racket hand, from the right shoulder
    double handReach = 0.55;
    double racketAngle = 75;
    double racketLength = 0.85;  // below 1 where the racket points up or down, seen end on
    double freeAngle = 150;      // the other hand, from the left shoulder
    double freeReach = 0.45;
    Vec2 leftFoot{-0.3, -0.05};
    Vec2 rightFoot{0.32, 0.12};
    double lift = 1;          // above 1 in a jump: drawn larger, shadow further off
    double shuttle = 0;       // 1 holds a shuttle in the free hand (serves)
    bool racketOver = false;  // raised over the head, so drawn over the body
};

Pose mix(const Pose& a, const Pose& b, double t);

// Key poses at times 0..1; the pose at `t` eases between the two keys around it.
struct Key {
    double at;
    Pose pose;
};
Pose track(std::span<const Key> keys, double t);

// Screen degrees a figure faces.
constexpr double kFacingRight = 0;
constexpr double kFacingUp = 90;
constexpr double kFacingDown = 270;

// Both players are drawn at this scale, so that they match on the court: the racket's tip
// reaches about 73 pixels out.
constexpr double kFigureUnit = 32;

struct FigureView {
    Vec2 centre;                // where the player's position falls in the picture
    double unit = kFigureUnit;  // pixels per shoulder width
    double facing = kFacingUp;
};

// A square picture with the player's position in the middle and `body` (relative to the
// position) as its collision box.
runtime::PictureInfo figurePicture(int side, runtime::Rect body, int frames);

// Paints the figure; `trail` poses (earlier in the swing) leave a faint arc of the racket.
void paintCourtFigure(Image& image, const FigureView& view, const Kit& kit, const Pose& pose,
                      std::span<const Pose> trail = {});

}  // namespace art
