#include "art/opponent_poses.h"

#include <array>

#include "art/key_poses.h"

namespace art {

namespace {

// Each key sits on the frame the counter shows it: a key at k / n, in a stroke that rests
// on frame n, is frame k.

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
// The serves' strikes run on from the wind-ups, which rest on 2 and 3.
constexpr std::array<Key, 4> kLongStrike{
    {{0, kLongSwing}, {2.0 / 4, kLongHit}, {3.0 / 4, kLongHit}, {1, kLongFollow}}};
constexpr std::array<Key, 3> kShortStrike{
    {{0, kShortBack}, {5.0 / 6, kShortHit}, {1, kShortFollow}}};

constexpr auto kOpponentAnimations = std::to_array<RoleAnimation>({
    {"Stand", kStanding},
    // Running back keeps the racket up for the overhead to come; toward the net it leads low.
    {"Run_Back", loop(kRunRacketUp, kStride)},
    {"Run_Net", loop(kRunRacketLow, kStride)},
    {"Run_Side", kRunningSideways},
    {"Late", steady(kLate, 3)},
    {"Serve_Long", shift(kLongWindUp, 2)},
    {"Serve_Long_Hit", swing(kLongStrike, 4)},
    {"Serve_Short", shift(kShortWindUp, 3)},
    {"Serve_Short_Hit", swing(kShortStrike, 6)},
    {"Low", swing(kLow, 8)},
    {"Drive", swing(kDrive, 5)},
    {"Smash_Stance", steady(kSmashCoil, 2)},
    {"Ready_Front", steady(kNetReady, 4)},
    {"Smash", swing(kSmash, 13)},
    {"Middle", swing(kMiddle, 8)},
    {"Ready_Line", steady(kLineReady, 3)},
});

}  // namespace

std::span<const RoleAnimation> opponentAnimations() {
    return kOpponentAnimations;
}

}  // namespace art
