#include "art/player_poses.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace art {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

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
                          .lift = 1.1,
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
                             .lift = 1.07,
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
constexpr Pose kDriveMid{.twist = -5,
                         .handAngle = 30,
                         .handReach = 0.58,
                         .racketAngle = 30,
                         .racketLength = 1,
                         .freeAngle = 140,
                         .freeReach = 0.45,
                         .leftFoot = {-0.3, 0.15},
                         .rightFoot = {0.38, 0.0}};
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
constexpr Pose kLowMid{.twist = -5,
                       .handAngle = 40,
                       .handReach = 0.6,
                       .racketAngle = 20,
                       .racketLength = 1,
                       .freeAngle = 175,
                       .freeReach = 0.5,
                       .leftFoot = {-0.25, -0.25},
                       .rightFoot = {0.35, 0.6}};
constexpr Pose kLowContact{.twist = 10,
                           .handAngle = 70,
                           .handReach = 0.62,
                           .racketAngle = 70,
                           .racketLength = 0.8,
                           .freeAngle = 185,
                           .freeReach = 0.45,
                           .leftFoot = {-0.25, -0.25},
                           .rightFoot = {0.35, 0.6}};
constexpr Pose kNetReady{.twist = 5,
                         .handAngle = 90,
                         .handReach = 0.55,
                         .racketAngle = 95,
                         .racketLength = 0.55,
                         .freeAngle = 160,
                         .freeReach = 0.45,
                         .leftFoot = {-0.25, -0.2},
                         .rightFoot = {0.33, 0.5}};

constexpr Pose kServeLong{.twist = -20,
                          .handAngle = -60,
                          .handReach = 0.55,
                          .racketAngle = -120,
                          .racketLength = 0.95,
                          .freeAngle = 80,
                          .freeReach = 0.55,
                          .leftFoot = {-0.15, 0.3},
                          .rightFoot = {0.3, -0.3},
                          .shuttle = 1};
constexpr Pose kServeShort{.twist = 10,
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

// --- animations -----------------------------------------------------------------------------
constexpr std::array<Key, 4> kOverhead{
    {{0, kOverPrep}, {0.4, kOverMid}, {0.65, kOverContact}, {1, kOverFollow}}};
// Counter 6 to 7 is the strike: the whip and the contact sit there.
constexpr std::array<Key, 5> kSmash{{{0, kOverPrep},
                                     {0.55, kSmashCoil},
                                     {0.74, kSmashWhip},
                                     {0.86, kSmashContact},
                                     {1, kSmashFollow}}};
constexpr std::array<Key, 4> kDrive{
    {{0, kDriveBack}, {0.5, kDriveMid}, {0.75, kDriveContact}, {1, kDriveFollow}}};
constexpr std::array<Key, 4> kLow{
    {{0, kLowBack}, {0.45, kLowMid}, {0.7, kLowContact}, {1, kNetReady}}};
constexpr std::array<Key, 2> kDriveAim{{{0, kReady}, {1, kDriveBack}}};
constexpr std::array<Key, 2> kClearAim{{{0, kReady}, {1, kOverPrep}}};
constexpr std::array<Key, 2> kToShort{{{0, kServeLong}, {1, kServeShort}}};
constexpr std::array<Key, 2> kToLong{{{0, kServeShort}, {1, kServeLong}}};
constexpr std::array<Key, 2> kShortAim{{{0, kServeShort}, {1, kShortBack}}};
constexpr std::array<Key, 3> kShortRelease{{{0, kShortBack}, {0.45, kShortHit}, {1, kShortFollow}}};
constexpr std::array<Key, 2> kLongAim{{{0, kServeLong}, {1, kLongBack}}};
constexpr std::array<Key, 4> kLongRelease{
    {{0, kLongBack}, {0.35, kLongSwing}, {0.65, kLongHit}, {1, kLongFollow}}};

Pose standing(double phase) {
    Pose p = kReady;
    p.twist = 4 * std::sin(phase);
    p.racketAngle += 6 * std::sin(phase);
    p.handReach += 0.02 * std::cos(phase);
    p.rightFoot.y += 0.03 * std::sin(phase);
    return p;
}

Pose running(double phase) {
    const double s = std::sin(phase);
    Pose p{.twist = 10 * s,
           .handAngle = 35,
           .handReach = 0.45,
           .racketAngle = 80,
           .racketLength = 0.75,
           .freeAngle = 120 + 25 * s,
           .freeReach = 0.45};
    p.leftFoot = {-0.22, 0.45 * s};
    p.rightFoot = {0.22, -0.45 * s};
    return p;
}

Pose shuffling(double phase) {
    const double spread = 0.26 + 0.2 * std::abs(std::sin(phase / 2));
    Pose p = kReady;
    p.twist = 3 * std::sin(phase);
    p.leftFoot = {-spread, 0.05};
    p.rightFoot = {spread, 0.0};
    return p;
}

Pose celebrating(double phase) {
    Pose p{.twist = 5 * std::sin(phase),
           .handAngle = 70,
           .handReach = 0.6,
           .racketAngle = 80 + 15 * std::sin(phase),
           .racketLength = 0.35,
           .freeAngle = 110,
           .freeReach = 0.6,
           .leftFoot = {-0.2, 0.0},
           .rightFoot = {0.2, 0.0},
           .lift = 1 + 0.06 * (0.5 - 0.5 * std::cos(phase)),
           .racketOver = true};
    return p;
}

// The swings leave a trail where the racket moves fast.
constexpr bool trails(std::string_view role) {
    return role == "Overhead" || role == "Smash" || role == "Drive" || role == "Low" ||
           role == "Long_Release" || role == "Short_Release";
}

Pose keyed(std::string_view role, double t) {
    if (role == "Overhead") return track(kOverhead, t);
    if (role == "Smash") return track(kSmash, t);
    if (role == "Drive") return track(kDrive, t);
    if (role == "Low") return track(kLow, t);
    if (role == "Drive_Aim") return track(kDriveAim, t);
    if (role == "Clear_Aim") return track(kClearAim, t);
    if (role == "To_Short") return track(kToShort, t);
    if (role == "To_Long") return track(kToLong, t);
    if (role == "Short_Aim") return track(kShortAim, t);
    if (role == "Short_Release") return track(kShortRelease, t);
    if (role == "Long_Aim") return track(kLongAim, t);
    if (role == "Long_Release") return track(kLongRelease, t);
    return kReady;
}

// Swings rest on their frame after the end frame, so that frame holds the follow-through.
double swingTime(std::string_view role, int frame, int frames) {
    const int last = frames - 1;
    if (role == "Overhead" || role == "Low") return frame / 5.0;
    if (role == "Smash") return frame / 8.0;
    if (role == "Drive") return frame / 4.0;
    return last > 0 ? static_cast<double>(frame) / last : 0;
}

}  // namespace

AnimationFrame playerAnimation(std::string_view role, int frame, int frames) {
    const double phase = frames > 0 ? kTau * frame / frames : 0;
    AnimationFrame out;
    if (role == "Stand") {
        out.pose = standing(phase);
    } else if (role == "Run") {
        out.pose = running(phase);
    } else if (role == "Run_Side") {
        out.pose = shuffling(phase);
    } else if (role == "Victory") {
        out.pose = celebrating(phase);
    } else if (role == "Serve_Long" || role == "Serve_Short") {
        out.pose = role == "Serve_Long" ? kServeLong : kServeShort;
        out.pose.twist += 3 * std::sin(phase);
        out.pose.racketAngle += 5 * std::sin(phase);
    } else {
        const double t = swingTime(role, frame, frames);
        out.pose = keyed(role, t);
        if (trails(role) && frame > 0) {
            const double back = swingTime(role, 1, frames) * 0.8;
            for (int k = 4; k >= 1; --k) out.trail.push_back(keyed(role, t - back * k / 4));
        }
    }
    return out;
}

}  // namespace art
