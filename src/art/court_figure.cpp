/*
 * Turns a pose, a handful of angles and reaches in the player's own frame, into a painted player
 * seen from above. Key poses are blended by track and mix; paintCourtFigure then has skeletonOf
 * work out the joints and a Projection carry them to picture pixels. The helpers that paint arms,
 * racket and trail take points in the player's frame and convert them on the way to the layer.
 * What is painted later covers what came before, so the order of the calls decides what lies on
 * top. No state is kept between calls.
 */
#include "art/court_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/palette.h"

namespace art {

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
Vec2 lerp(Vec2 a, Vec2 b, double t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

Vec2 polar(double angle, double length) {
    return {length * std::cos(angle * kRadians), length * std::sin(angle * kRadians)};
}
Vec2 add(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
Vec2 turn(Vec2 p, double angle) {
    const double c = std::cos(angle * kRadians);
    const double s = std::sin(angle * kRadians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// The body's joints in the player's own frame.
struct Skeleton {
    Vec2 rightShoulder;
    Vec2 leftShoulder;
    Vec2 hand;
    Vec2 freeHand;
    Vec2 racketDir;
    double racketLength;
};

// Twist moves the shoulders, and the hands along with them, but it is not added to the hand or
// racket angles: those are measured from the player's right whatever the shoulders do. With twist
// 90 the right shoulder goes from (0.42, 0) to (0, 0.42), while a handAngle of 90 still points
// straight forward.
Skeleton skeletonOf(const Pose& p) {
    Skeleton s;
    s.rightShoulder = turn({0.42, 0}, p.twist);
    s.leftShoulder = turn({-0.42, 0}, p.twist);
    s.hand = add(s.rightShoulder, polar(p.handAngle, p.handReach));
    s.freeHand = add(s.leftShoulder, polar(p.freeAngle, p.freeReach));
    s.racketDir = polar(p.racketAngle, 1);
    s.racketLength = p.racketLength;
    return s;
}

// `d` is a share of the racket as seen, starting at the hand: a smaller racketLength pulls grip,
// shaft and head centre in together, and a negative `d` lies behind the hand.
Vec2 alongRacket(const Skeleton& s, double d) {
    return add(s.hand, {s.racketDir.x * d * s.racketLength, s.racketDir.y * d * s.racketLength});
}

// From the player's frame to picture pixels.
struct Projection {
    FigureView view;
    // Scales positions and sizes alike about the view's centre, so a jump enlarges the whole
    // figure without shifting it.
    double lift;
    Vec2 operator()(Vec2 p) const {
        const double f = view.facing * kRadians;
        // Picture y grows downward, hence the minus sign. Facing 90 gives forward (0, -1) and
        // right (1, 0), so at unit 32 and lift 1 a point one width ahead lands 32 pixels above the
        // centre.
        const Vec2 forward{std::cos(f), -std::sin(f)};
        const Vec2 right{std::sin(f), std::cos(f)};
        const double u = view.unit * lift;
        return {view.centre.x + u * (p.x * right.x + p.y * forward.x),
                view.centre.y + u * (p.x * right.y + p.y * forward.y)};
    }
    double size(double units) const { return units * view.unit * lift; }
    // A direction in the player's frame as screen degrees.
    double angleOf(double localAngle) const { return view.facing - 90 + localAngle; }
};

void paintArm(Image& layer, const Projection& at, Vec2 shoulder, Vec2 hand, bool right) {
    const Vec2 mid = lerp(shoulder, hand, 0.5);
    const Vec2 dir{hand.x - shoulder.x, hand.y - shoulder.y};
    const double len = std::hypot(dir.x, dir.y);
    Vec2 bend{0, 0};
    // Hands on top of their shoulder have no direction to bend across; the test avoids dividing by
    // zero and leaves the arm unbent.
    if (len > 1e-6) {
        // Elbows bow out to the side of their own arm; less as the arm straightens.
        const double amount = std::max(0.0, 0.16 - 0.18 * len);
        bend = right ? Vec2{dir.y / len * amount, -dir.x / len * amount}
                     : Vec2{-dir.y / len * amount, dir.x / len * amount};
    }
    const Vec2 elbow = add(mid, bend);
    fill(layer, polyline({at(shoulder), at(elbow), at(hand)}, at.size(0.15)), palette::kSkin);
    fill(layer, circle(at(hand), at.size(0.085)), palette::kSkinShade);
}

// A racket about one and a quarter shoulder widths long: grip, shaft, then the head.
constexpr double kGripEnd = 0.3;
constexpr double kShaftEnd = 0.6;
constexpr double kHeadCentre = 0.92;
// Half the head's length: from its centre at 0.92 it reaches back to 0.60, just where the shaft
// ends. Change one of the three and a gap or an overlap appears.
constexpr double kHeadAlong = 0.32;
constexpr double kHeadAcross = 0.25;

void paintRacket(Image& layer, const Projection& at, const Skeleton& s) {
    fill(layer, line(at(alongRacket(s, -0.04)), at(alongRacket(s, kGripEnd)), at.size(0.09)),
         palette::kGrip);
    fill(layer,
         line(at(alongRacket(s, kGripEnd - 0.02)), at(alongRacket(s, kShaftEnd)), at.size(0.045)),
         palette::kRacketFrame);
    // Only the length shrinks when the racket is seen end on; the width stays. Below a
    // racketLength of 0.125 the floor of 0.04 holds, so the head remains a thin ellipse.
    const double along = std::max(0.04, kHeadAlong * s.racketLength);
    const double angle = at.angleOf(std::atan2(s.racketDir.y, s.racketDir.x) / kRadians);
    const Vec2 centre = at(alongRacket(s, kHeadCentre));
    const Shape head = ellipse(centre, at.size(along), at.size(kHeadAcross), angle);
    fill(layer, head, withAlpha(palette::kRacketStrings, 0.3));
    for (int i = -3; i <= 3; ++i) {
        const double across = 0.07 * i;
        // Half the chord of the ellipse at this distance from its axis, so that strings end at the
        // frame. The outermost, at 0.21 of 0.25, gets about 0.54 of the half length.
        const double reach =
            along * std::sqrt(std::max(0.0, 1 - std::pow(across / kHeadAcross, 2)));
        const Vec2 off = rotated({0, at.size(across)}, angle);
        const Vec2 axis = rotated({at.size(reach), 0}, angle);
        fill(layer,
             line({centre.x + off.x - axis.x, centre.y + off.y - axis.y},
                  {centre.x + off.x + axis.x, centre.y + off.y + axis.y}, 0.8),
             palette::kRacketStrings);
    }
    fill(layer, head.outline(at.size(0.06)), palette::kRacketFrame);
}

void paintTrail(Image& layer, const Projection& at, const Pose& pose, std::span<const Pose> trail) {
    if (trail.empty()) return;
    std::vector<Vec2> points;
    for (const Pose& p : trail) points.push_back(at(alongRacket(skeletonOf(p), kHeadCentre)));
    // The current pose closes the path, so the arc ends at the racket head being drawn. Earlier
    // poses go through the current projection too, and so take the current lift rather than their
    // own.
    points.push_back(at(alongRacket(skeletonOf(pose), kHeadCentre)));
    fill(layer, polyline(points, at.size(0.26)), withAlpha(palette::kWhite, 0.16));
    fill(layer, polyline(points, at.size(0.1)), withAlpha(palette::kWhite, 0.22));
}

void paintShuttleInHand(Image& layer, const Projection& at, Vec2 hand, double amount) {
    if (amount <= 0) return;
    const Vec2 c = at(add(hand, {0, 0.1}));
    fill(layer, circle(c, at.size(0.11)), withAlpha(palette::kFeather, amount));
    fill(layer, circle(c, at.size(0.05)), withAlpha(palette::kCork, amount));
}

}  // namespace

// Angles blend as plain numbers, not by the shorter way round: 350 to 10 sweeps back through 180,
// so a key meant to pass 360 must say 370. A flag cannot be blended, so racketOver switches
// halfway.
Pose mix(const Pose& a, const Pose& b, double t) {
    Pose p;
    p.twist = lerp(a.twist, b.twist, t);
    p.handAngle = lerp(a.handAngle, b.handAngle, t);
    p.handReach = lerp(a.handReach, b.handReach, t);
    p.racketAngle = lerp(a.racketAngle, b.racketAngle, t);
    p.racketLength = lerp(a.racketLength, b.racketLength, t);
    p.freeAngle = lerp(a.freeAngle, b.freeAngle, t);
    p.freeReach = lerp(a.freeReach, b.freeReach, t);
    p.leftFoot = lerp(a.leftFoot, b.leftFoot, t);
    p.rightFoot = lerp(a.rightFoot, b.rightFoot, t);
    p.lift = lerp(a.lift, b.lift, t);
    p.shuttle = lerp(a.shuttle, b.shuttle, t);
    p.racketOver = t < 0.5 ? a.racketOver : b.racketOver;
    return p;
}

// Keys must be in ascending time. Outside their range the first or last pose holds, and no keys
// give the default pose. Two keys at one time make a jump: the earlier shows at that instant, the
// later just after.
Pose track(std::span<const Key> keys, double t) {
    if (keys.empty()) return Pose{};
    if (t <= keys.front().at) return keys.front().pose;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].at) {
            const double span = keys[i].at - keys[i - 1].at;
            double u = span > 0 ? (t - keys[i - 1].at) / span : 1;
            // Eases in and out, so motion slows to rest at each key: a quarter of the way in time
            // is 0.156 of the way in pose, while halfway stays 0.5.
            u = u * u * (3 - 2 * u);
            return mix(keys[i - 1].pose, keys[i].pose, u);
        }
    }
    return keys.back().pose;
}

runtime::PictureInfo figurePicture(int side, runtime::Rect body, int frames) {
    // Dividing by 2.0 keeps the half pixel of an odd side. The box is moved by this origin: with
    // side 160, a body.left of -20 becomes 60.
    const Vec2 o{side / 2.0, side / 2.0};
    return {.width = side,
            .height = side,
            .origin = o,
            .frames = frames,
            .box = {o.x + body.left, o.y + body.top, o.x + body.right, o.y + body.bottom}};
}

void paintCourtFigure(Image& image, const FigureView& view, const Kit& kit, const Pose& pose,
                      std::span<const Pose> trail) {
    const Projection at{view, pose.lift};
    const Skeleton s = skeletonOf(pose);
    // For the parts that turn with the shoulders: torso, trim and head. Legs and shorts use `at`
    // directly.
    auto body = [&](Vec2 p) { return at(turn(p, pose.twist)); };

    // The figure is gathered on a layer of the picture's size, so that one shadow can be taken
    // from its whole outline before it is laid down.
    Image layer(image.width(), image.height());
    // Legs and shoes: the hips face forward whatever the shoulders do.
    for (const auto& [hip, foot] : {std::pair{Vec2{-0.17, -0.04}, pose.leftFoot},
                                    std::pair{Vec2{0.17, -0.04}, pose.rightFoot}}) {
        fill(layer, line(at(hip), at(foot), at.size(0.13)), palette::kSkinShade);
        const Vec2 toe = at(add(foot, {0, 0.09}));
        const Vec2 heel = at(add(foot, {0, -0.09}));
        fill(layer, line(heel, toe, at.size(0.16)), palette::kSole);
        fill(layer, line(heel, toe, at.size(0.12)), palette::kShoe);
    }
    fill(layer, ellipse(at({0, -0.05}), at.size(0.3), at.size(0.17), at.angleOf(0)), kit.shorts);

    paintTrail(layer, at, pose, trail);
    // A low racket goes under the torso and head, a raised one over them further down; exactly one
    // of the two branches runs. In both the arm follows the racket, so the hand covers the grip.
    if (!pose.racketOver) {
        paintRacket(layer, at, s);
        paintArm(layer, at, s.rightShoulder, s.hand, true);
    }
    paintArm(layer, at, s.leftShoulder, s.freeHand, false);

    const Shape torso = ellipse(body({0, 0}), at.size(0.5), at.size(0.27), at.angleOf(pose.twist));
    fill(layer, torso,
         Fill::linear(body({0, 0.27}), body({0, -0.27}), mix(kit.shirt, palette::kWhite, 0.2),
                      kit.shirt));
    fill(layer, line(body({-0.42, -0.02}), body({-0.2, 0.2}), at.size(0.07)), kit.trim);
    fill(layer, line(body({0.42, -0.02}), body({0.2, 0.2}), at.size(0.07)), kit.trim);
    fill(layer, torso.outline(at.size(0.03)), withAlpha(palette::kSurroundEdge, 0.6));

    fill(layer, circle(body({-0.2, -0.02}), at.size(0.06)), palette::kSkinShade);
    fill(layer, circle(body({0.2, -0.02}), at.size(0.06)), palette::kSkinShade);
    fill(layer, circle(body({0, 0}), at.size(0.2)), palette::kHair);
    fill(layer, ellipse(body({-0.05, 0.07}), at.size(0.08), at.size(0.05), at.angleOf(pose.twist)),
         withAlpha(palette::kWhite, 0.18));

    if (pose.racketOver) {
        paintRacket(layer, at, s);
        paintArm(layer, at, s.rightShoulder, s.hand, true);
    }
    paintShuttleInHand(layer, at, s.freeHand, pose.shuttle);

    // On the ground the shadow is offset by (1.8, 3); at lift 1.2 the rise is 11 and the offset
    // (6.6, 11). It must go into the image before the layer does, or it would darken the figure
    // itself.
    const double rise = 3 + 40 * (pose.lift - 1);
    shadowOf(image, layer, {rise * 0.6, rise}, 4 + 30 * (pose.lift - 1), palette::kShadowSoft);
    composite(image, layer);
}

}  // namespace art
