#pragma once

#include <array>
#include <span>
#include <string_view>

#include "drills/practice_targets.h"
#include "runtime/geometry.h"

namespace drills {

// The lottery numbers a feeder draws from at one level, both ends included.
struct Lottery {
    int first;
    int last;
};

// One feeder: where its shuttles land by lottery number, which numbers each level draws
// from and the sound of a feed.
struct FeederTable {
    std::string_view kind;
    std::span<const runtime::Vec2> points;
    std::array<Lottery, kDrillLevels> lotteries;
    std::string_view sound;
};

// Centre of the back court first, then along the back line out to the side lines. 2 and 3
// are the same point on purpose: level 1 sends there twice as often.
constexpr std::array<runtime::Vec2, 9> kDrivePoints{{
    {507, 1060},
    {507, 1080},
    {507, 1150},
    {507, 1150},
    {487, 1150},
    {387, 1150},
    {317, 1150},
    {627, 1150},
    {692, 1150},
}};

// Short by the net (0 to 2), then deep (3 to 5), left, centre and right.
constexpr std::array<runtime::Vec2, 6> kDropPoints{{
    {343, 650},
    {520, 650},
    {663, 650},
    {343, 1000},
    {520, 1000},
    {663, 1000},
}};

// Deep in the back court, where a clear comes down, a pair at a time further out from the
// centre, so every level sends wider than the one before.
constexpr std::array<runtime::Vec2, 8> kClearPoints{{
    {507, 1000},
    {507, 1060},
    {457, 1060},
    {557, 1060},
    {407, 1100},
    {607, 1100},
    {347, 1120},
    {667, 1120},
}};

// Each feeder: its points, its lotteries at levels 0 to 3, the sound of a feed.
constexpr FeederTable kDriveFeeder{.kind = "LANCEUR_DRIVE",
                                   .points = kDrivePoints,
                                   .lotteries = {{{0, 1}, {0, 3}, {2, 5}, {5, 8}}},
                                   .sound = "Snd_Clear"};
constexpr FeederTable kDropFeeder{.kind = "LANCEUR_DROP",
                                  .points = kDropPoints,
                                  .lotteries = {{{0, 2}, {3, 5}, {2, 5}, {4, 5}}},
                                  .sound = "Snd_Drive"};
constexpr FeederTable kClearFeeder{.kind = "LANCEUR_CLEAR",
                                   .points = kClearPoints,
                                   .lotteries = {{{0, 1}, {0, 3}, {2, 5}, {4, 7}}},
                                   .sound = "Snd_Clear"};

constexpr std::array<const FeederTable*, 3> kFeeders{&kDriveFeeder, &kDropFeeder, &kClearFeeder};

}  // namespace drills
