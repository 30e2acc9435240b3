/*
 * Holds the player's movements as data and plays them by role name. Each movement is a short list
 * of keys, a pose with its moment from 0 at the start to 1 at the end, which `swing` or `shift`
 * turns into an animation; others are held or looped. A table ties these to role names, and a
 * lookup in it supplies the animation for a requested frame.
 */
#include "art/player_poses.h"

#include <array>

#include "art/key_poses.h"

namespace art {

namespace {

// Each swing's follow-through falls on its picture's last frame.
constexpr std::array<Key, 4> kOverhead{
    {{0, kOverPrep}, {0.4, kOverMid}, {0.65, kOverContact}, {1, kOverFollow}}};
// Counter 6 to 7 is the strike: the whip and the contact sit there.
constexpr std::array<Key, 5> kSmash{{{0, kOverPrep},
                                     {0.55, kSmashCoil},
                                     {0.74, kSmashWhip},
                                     {0.86, kSmashContact},
                                     {1, kSmashFollow}}};
// Keys stay in rising order of time, from 0 to 1.
constexpr std::array<Key, 4> kDrive{
    {{0, kDriveBack}, {0.5, kDriveMid}, {0.75, kDriveContact}, {1, kDriveFollow}}};
constexpr std::array<Key, 4> kLow{
    {{0, kLowBack}, {0.45, kLowMid}, {0.7, kLowContact}, {1, kNetReady}}};
// Ends on the pose that opens `kDrive`, so the stroke takes over without a jump; change both
// together. `kClearAim` does the same with `kOverPrep`, which opens both `kOverhead` and `kSmash`.
constexpr std::array<Key, 2> kDriveAim{{{0, kReady}, {1, kDriveBack}}};
constexpr std::array<Key, 2> kClearAim{{{0, kReady}, {1, kOverPrep}}};
// This shift and the next are each other's reverse, and their end poses are the ones held by
// Serve_Short and Serve_Long.
constexpr std::array<Key, 2> kToShort{{{0, kServeLong}, {1, kServeShort}}};
constexpr std::array<Key, 2> kToLong{{{0, kServeShort}, {1, kServeLong}}};
constexpr std::array<Key, 3> kShortRelease{{{0, kShortBack}, {0.45, kShortHit}, {1, kShortFollow}}};
constexpr std::array<Key, 4> kLongRelease{
    {{0, kLongBack}, {0.35, kLongSwing}, {0.65, kLongHit}, {1, kLongFollow}}};

constexpr Rhythm kBounce{.twist = 5, .racket = 15, .hop = 0.06};

constexpr auto kPlayerAnimations = std::to_array<RoleAnimation>({
    {"Stand", kStanding},
    {"Run", loop(kRunCarry, kStride)},
    {"Run_Side", kRunningSideways},
    {"Victory", loop(kCheer, kBounce)},
    {"Serve_Long", steady(kServeLong, 3)},
    {"Serve_Short", steady(kServeShort, 3)},
    {"Overhead", swing(kOverhead)},
    {"Smash", swing(kSmash)},
    {"Drive", swing(kDrive)},
    {"Low", swing(kLow)},
    {"Drive_Aim", shift(kDriveAim)},
    {"Clear_Aim", shift(kClearAim)},
    {"To_Short", shift(kToShort)},
    {"To_Long", shift(kToLong)},
    {"Short_Aim", shift(kShortWindUp)},
    {"Short_Release", swing(kShortRelease)},
    {"Long_Aim", shift(kLongWindUp)},
    {"Long_Release", swing(kLongRelease)},
});

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const RoleAnimation> playerAnimations() {
    return kPlayerAnimations;
}

AnimationFrame playerAnimation(std::string_view role, int frame, int frames) {
    return animate(animationOf(kPlayerAnimations, role), frame, frames);
}

}  // namespace art
