#include "art/pictures_adv.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/court_figure.h"
#include "art/outfits.h"
#include "art/palette.h"
#include "art/player_poses.h"
#include "rally/adv_pictures.h"
#include "rally/adv_tables.h"

namespace art {

namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kUnit = 32;  // the user's player's scale, so both players match

// --- key poses ------------------------------------------------------------------------------
constexpr Pose kReady{};

constexpr Pose kOverPrep{.twist = -35,
                         .handAngle = -30,
                         .handReach = 0.45,
                         .racketAngle = -110,
                         .racketLength = 0.55,
                         .freeAngle = 100,
                         .freeReach = 0.6,
                         .leftFoot = {-0.2, 0.3},
                         .rightFoot = {0.35, -0.25},
                         .racketOver = true};
constexpr Pose kOverMid{.twist = -10,
                        .handAngle = 20,
                        .handReach = 0.5,
                        .racketAngle = -15,
                        .racketLength = 0.3,
                        .freeAngle = 120,
                        .freeReach = 0.45,
                        .leftFoot = {-0.22, 0.25},
                        .rightFoot = {0.33, -0.15},
                        .racketOver = true};
constexpr Pose kOverContact{.twist = 20,
                            .handAngle = 75,
                            .handReach = 0.62,
                            .racketAngle = 85,
                            .racketLength = 0.55,
                            .freeAngle = 200,
                            .freeReach = 0.35,
                            .leftFoot = {-0.25, 0.1},
                            .rightFoot = {0.3, 0.05},
                            .racketOver = true};
constexpr Pose kOverFollow{.twist = 35,
                           .handAngle = 150,
                           .handReach = 0.5,
                           .racketAngle = 200,
                           .racketLength = 0.9,
                           .freeAngle = 240,
                           .freeReach = 0.3,
                           .leftFoot = {-0.28, 0.2},
                           .rightFoot = {0.25, -0.1}};

constexpr Pose kSmashCoil{.twist = -50,
                          .handAngle = -40,
                          .handReach = 0.42,
                          .racketAngle = -130,
                          .racketLength = 0.5,
                          .freeAngle = 95,
                          .freeReach = 0.62,
                          .leftFoot = {-0.18, 0.25},
                          .rightFoot = {0.32, -0.3},
                          .lift = 1.1,
                          .racketOver = true};
constexpr Pose kSmashWhip{.twist = -5,
                          .handAngle = 35,
                          .handReach = 0.55,
                          .racketAngle = -5,
                          .racketLength = 0.3,
                          .freeAngle = 150,
                          .freeReach = 0.4,
                          .leftFoot = {-0.2, 0.2},
                          .rightFoot = {0.3, -0.2},
                          .lift = 1.12,
                          .racketOver = true};
constexpr Pose kSmashContact{.twist = 25,
                             .handAngle = 80,
                             .handReach = 0.62,
                             .racketAngle = 92,
                             .racketLength = 0.6,
                             .freeAngle = 210,
                             .freeReach = 0.35,
                             .leftFoot = {-0.24, 0.1},
                             .rightFoot = {0.3, 0.0},
                             .lift = 1.08,
                             .racketOver = true};
constexpr Pose kSmashFollow{.twist = 45,
                            .handAngle = 160,
                            .handReach = 0.5,
                            .racketAngle = 215,
                            .racketLength = 0.95,
                            .freeAngle = 245,
                            .freeReach = 0.3,
                            .leftFoot = {-0.3, 0.05},
                            .rightFoot = {0.22, 0.3}};

constexpr Pose kDriveBack{.twist = -30,
                          .handAngle = -15,
                          .handReach = 0.55,
                          .racketAngle = -55,
                          .racketLength = 0.95,
                          .freeAngle = 120,
                          .freeReach = 0.5,
                          .leftFoot = {-0.3, 0.15},
                          .rightFoot = {0.38, -0.05}};
constexpr Pose kDriveContact{.twist = 15,
                             .handAngle = 60,
                             .handReach = 0.62,
                             .racketAngle = 88,
                             .racketLength = 1,
                             .freeAngle = 170,
                             .freeReach = 0.4,
                             .leftFoot = {-0.3, 0.12},
                             .rightFoot = {0.38, 0.05}};
constexpr Pose kDriveFollow{.twist = 30,
                            .handAngle = 115,
                            .handReach = 0.45,
                            .racketAngle = 160,
                            .racketLength = 0.95,
                            .freeAngle = 210,
                            .freeReach = 0.35,
                            .leftFoot = {-0.3, 0.1},
                            .rightFoot = {0.36, 0.08}};

constexpr Pose kLowBack{.twist = -20,
                        .handAngle = -45,
                        .handReach = 0.5,
                        .racketAngle = -75,
                        .racketLength = 1,
                        .freeAngle = 160,
                        .freeReach = 0.5,
                        .leftFoot = {-0.25, -0.25},
                        .rightFoot = {0.35, 0.55}};
constexpr Pose kLowContact{.twist = 10,
                           .handAngle = 70,
                           .handReach = 0.62,
                           .racketAngle = 70,
                           .racketLength = 0.8,
                           .freeAngle = 185,
                           .freeReach = 0.45,
                           .leftFoot = {-0.25, -0.25},
                           .rightFoot = {0.35, 0.6}};
constexpr Pose kLowLift{.twist = 20,
                        .handAngle = 100,
                        .handReach = 0.55,
                        .racketAngle = 120,
                        .racketLength = 0.6,
                        .freeAngle = 190,
                        .freeReach = 0.4,
                        .leftFoot = {-0.25, -0.2},
                        .rightFoot = {0.35, 0.55}};
constexpr Pose kNetReady{.twist = 5,
                         .handAngle = 90,
                         .handReach = 0.55,
                         .racketAngle = 95,
                         .racketLength = 0.55,
                         .freeAngle = 160,
                         .freeReach = 0.45,
                         .leftFoot = {-0.25, -0.2},
                         .rightFoot = {0.33, 0.5}};
constexpr Pose kLineReady{.twist = -15,
                          .handAngle = 10,
                          .handReach = 0.58,
                          .racketAngle = 40,
                          .racketLength = 1,
                          .freeAngle = 140,
                          .freeReach = 0.45,
                          .leftFoot = {-0.34, 0.05},
                          .rightFoot = {0.4, 0.05}};

constexpr Pose kServeStance{.twist = -20,
                            .handAngle = -60,
                            .handReach = 0.55,
                            .racketAngle = -120,
                            .racketLength = 0.95,
                            .freeAngle = 80,
                            .freeReach = 0.55,
                            .leftFoot = {-0.15, 0.3},
                            .rightFoot = {0.3, -0.3},
                            .shuttle = 1};
constexpr Pose kLongBack{.twist = -30,
                         .handAngle = -80,
                         .handReach = 0.55,
                         .racketAngle = -150,
                         .racketLength = 0.95,
                         .freeAngle = 80,
                         .freeReach = 0.55,
                         .leftFoot = {-0.15, 0.3},
                         .rightFoot = {0.3, -0.3},
                         .shuttle = 1};
constexpr Pose kLongSwing{.twist = -10,
                          .handAngle = 0,
                          .handReach = 0.6,
                          .racketAngle = -40,
                          .racketLength = 1,
                          .freeAngle = 100,
                          .freeReach = 0.45,
                          .leftFoot = {-0.15, 0.3},
                          .rightFoot = {0.3, -0.2},
                          .shuttle = 0.4};
constexpr Pose kLongHit{.twist = 10,
                        .handAngle = 70,
                        .handReach = 0.62,
                        .racketAngle = 70,
                        .racketLength = 0.8,
                        .freeAngle = 150,
                        .freeReach = 0.4,
                        .leftFoot = {-0.18, 0.25},
                        .rightFoot = {0.3, -0.1}};
constexpr Pose kLongFollow{.twist = 30,
                           .handAngle = 110,
                           .handReach = 0.5,
                           .racketAngle = 140,
                           .racketLength = 0.45,
                           .freeAngle = 200,
                           .freeReach = 0.35,
                           .leftFoot = {-0.2, 0.2},
                           .rightFoot = {0.3, 0.05},
                           .racketOver = true};
constexpr Pose kShortStance{.twist = 10,
                            .handAngle = 115,
                            .handReach = 0.45,
                            .racketAngle = 165,
                            .racketLength = 0.8,
                            .freeAngle = 75,
                            .freeReach = 0.55,
                            .leftFoot = {-0.3, 0.1},
                            .rightFoot = {0.3, 0.15},
                            .shuttle = 1};
constexpr Pose kShortBack{.twist = 15,
                          .handAngle = 130,
                          .handReach = 0.4,
                          .racketAngle = 185,
                          .racketLength = 0.8,
                          .freeAngle = 75,
                          .freeReach = 0.55,
                          .leftFoot = {-0.3, 0.1},
                          .rightFoot = {0.3, 0.15},
                          .shuttle = 1};
constexpr Pose kShortHit{.twist = 5,
                         .handAngle = 100,
                         .handReach = 0.55,
                         .racketAngle = 120,
                         .racketLength = 0.85,
                         .freeAngle = 120,
                         .freeReach = 0.4,
                         .leftFoot = {-0.3, 0.1},
                         .rightFoot = {0.3, 0.15}};
constexpr Pose kShortFollow{.twist = 0,
                            .handAngle = 90,
                            .handReach = 0.62,
                            .racketAngle = 100,
                            .racketLength = 0.8,
                            .freeAngle = 150,
                            .freeReach = 0.4,
                            .leftFoot = {-0.3, 0.1},
                            .rightFoot = {0.3, 0.15}};

constexpr Pose kLate{.twist = 8,
                     .handAngle = -70,
                     .handReach = 0.5,
                     .racketAngle = -95,
                     .racketLength = 0.9,
                     .freeAngle = 200,
                     .freeReach = 0.42,
                     .leftFoot = {-0.24, 0.02},
                     .rightFoot = {0.24, 0.02}};

// --- animations: each key sits on the frame the counter shows it ----------------------------
// A frame's time is its number over the frame the follow-through rests on.

// Smash: coil and whip up to the release (above 6), contact until the rest on 13.
constexpr std::array<Key, 5> kSmash{{{0, kSmashCoil},
                                     {4.0 / 13, kSmashCoil},
                                     {6.0 / 13, kSmashWhip},
                                     {7.0 / 13, kSmashContact},
                                     {1, kSmashFollow}}};
// Middle stroke: released above 7, resting on 8.
constexpr std::array<Key, 4> kMiddle{
    {{0, kOverPrep}, {4.0 / 8, kOverMid}, {7.0 / 8, kOverContact}, {1, kOverFollow}}};
// Low stroke: released above 6, resting on 8.
constexpr std::array<Key, 4> kLow{
    {{0, kLowBack}, {6.0 / 8, kLowContact}, {7.0 / 8, kLowLift}, {1, kNetReady}}};
// Drive: released above 3, resting on 5.
constexpr std::array<Key, 3> kDrive{{{0, kDriveBack}, {3.0 / 5, kDriveContact}, {1, kDriveFollow}}};
// Serves: the wind-ups rest on 2 and 3; the strikes run on from there.
constexpr std::array<Key, 2> kLongWindUp{{{0, kServeStance}, {1, kLongBack}}};
constexpr std::array<Key, 4> kLongStrike{
    {{0, kLongSwing}, {2.0 / 4, kLongHit}, {3.0 / 4, kLongHit}, {1, kLongFollow}}};
constexpr std::array<Key, 2> kShortWindUp{{{0, kShortStance}, {1, kShortBack}}};
constexpr std::array<Key, 3> kShortStrike{
    {{0, kShortBack}, {5.0 / 6, kShortHit}, {1, kShortFollow}}};

double keyTime(int frame, int restsOn) {
    return restsOn > 0 ? std::min(1.0, static_cast<double>(frame) / restsOn) : 0;
}

// The racket's recent path, for the fast part of a swing.
std::vector<Pose> trailOf(std::span<const Key> keys, double t, double step) {
    std::vector<Pose> trail;
    if (t <= 0) return trail;
    for (int k = 4; k >= 1; --k) trail.push_back(track(keys, t - step * k / 4));
    return trail;
}

struct Drawn {
    Pose pose;
    std::vector<Pose> trail;
};

Drawn swing(std::span<const Key> keys, int frame, int restsOn) {
    const double t = keyTime(frame, restsOn);
    return {track(keys, t), trailOf(keys, t, 0.8 / restsOn)};
}

Drawn still(const Pose& pose, int frame, int frames, double sway) {
    Pose p = pose;
    const double phase = frames > 0 ? kTau * frame / frames : 0;
    p.twist += sway * std::sin(phase);
    p.racketAngle += 1.5 * sway * std::sin(phase);
    return {p, {}};
}

// Running back keeps the racket up for the overhead to come; toward the net it leads low.
Drawn running(int frame, int frames, bool back) {
    Pose p = playerAnimation("Run", frame, frames).pose;
    if (back) {
        p.handAngle = 60;
        p.racketAngle = 110;
        p.racketLength = 0.45;
        p.racketOver = true;
    } else {
        p.handAngle = 70;
        p.racketAngle = 75;
        p.racketLength = 0.9;
    }
    return {p, {}};
}

Drawn pose(int slot, int frame, int frames) {
    switch (slot) {
        case 0:
        case 9:
            return {playerAnimation("Stand", frame, frames).pose, {}};
        case 1:
            return running(frame, frames, true);
        case 2:
            return running(frame, frames, false);
        case 3:
            return {playerAnimation("Run_Side", frame, frames).pose, {}};
        case 4:
            return still(kLate, frame, frames, 3);
        case 5:
            return swing(kLongWindUp, frame, 2);
        case 6:
            return swing(kLongStrike, frame, 4);
        case 7:
            return swing(kShortWindUp, frame, 3);
        case 8:
            return swing(kShortStrike, frame, 6);
        case 10:
            return swing(kLow, frame, 8);
        case 11:
            return swing(kDrive, frame, 5);
        case 12:
            return still(kSmashCoil, frame, frames, 2);
        case 13:
            return still(kNetReady, frame, frames, 4);
        case 14:
            return swing(kSmash, frame, 13);
        case 15:
            return swing(kMiddle, frame, 8);
        case 16:
            return still(kLineReady, frame, frames, 3);
        default:
            return {kReady, {}};
    }
}

runtime::PictureInfo opponentInfo(int frames) {
    const Vec2 o = rally::kAdvOrigin;
    const runtime::Rect b = rally::kAdvBodyBox;
    return {.width = rally::kAdvPictureSide,
            .height = rally::kAdvPictureSide,
            .origin = o,
            .frames = frames,
            .box = {o.x + b.left, o.y + b.top, o.x + b.right, o.y + b.bottom}};
}

void paintOpponent(Image& image, int frame, int slot, const Kit& kit) {
    const rally::AdvSlot& s = rally::kAdvSlotTable[static_cast<std::size_t>(slot)];
    const Drawn d = pose(slot, frame, s.frames);
    const double facing = s.facing == rally::AdvFacing::Net ? 270.0 : 0.0;
    paintCourtFigure(image, {rally::kAdvOrigin, kUnit, facing}, kit, d.pose, d.trail);
}

// A faint ring on the floor: the area where the opponent counts as back in position.
void paintZone(Image& image, int diameter) {
    const double r = diameter / 2.0;
    const Vec2 c{r, r};
    fill(image, circle(c, r - 1), withAlpha(palette::kWhite, 0.05));
    fill(image, ring(c, r - 2, 2), withAlpha(palette::kWhite, 0.22));
}

}  // namespace

void addOpponentPictures(runtime::Assets& assets) {
    for (int outfit = 1; outfit <= rally::kAdvOutfits; ++outfit) {
        std::set<std::string> done;
        for (int slot = 0; slot < rally::kAdvSlots; ++slot) {
            const std::string name = rally::advPicture(outfit, slot);
            // The victory picture is the user's player's; repeated slots share one picture.
            if (slot == rally::kAdvVictorySlot || !done.insert(name).second) continue;
            const int frames = rally::kAdvSlotTable[static_cast<std::size_t>(slot)].frames;
            assets.addPicture(name, opponentInfo(frames),
                              [slot, outfit](Image& image, int frame, runtime::TextPainter&) {
                                  paintOpponent(image, frame, slot, kitFor(outfit));
                              });
        }
    }
    for (const rally::CenterZoneSize& zone : rally::kCenterZoneSizes) {
        const int d = zone.diameter;
        assets.addPicture(
            std::string(zone.name),
            {.width = d, .height = d, .origin = {d / 2.0, d / 2.0}, .frames = 1, .box = {}},
            [d](Image& image, int, runtime::TextPainter&) { paintZone(image, d); });
    }
}

}  // namespace art
