#pragma once

#include <array>

#include "runtime/color.h"

// The game's rules that several tests hold the code against, typed once by hand.
namespace testing_support {

// victory: 0 the game goes on, 1 the opponent has won, 2 the user has won.
struct GameEndCase {
    int scorej;
    int scoreadv;
    int pointsMax;
    int winner;
};

// A game is won at `pointsMax` with a lead of two, or at 30 whatever the lead.
constexpr GameEndCase kGameEnds[] = {
    {21, 19, 21, 2},
    {21, 20, 21, 0},
    {22, 20, 21, 2},
    {29, 28, 21, 0},
    {30, 29, 21, 2},
    {29, 30, 21, 1},
    {5, 3, 5, 2},
    {5, 4, 5, 0},
    {0, 0, 21, 0},
    {19, 21, 21, 1},
    {11, 9, 11, 2},
    {12, 11, 11, 0},
    {3, 5, 5, 1},
    {30, 28, 21, 2},
    {28, 30, 21, 1},
    {20, 22, 21, 1},
    // Both at the cap can't come from play; the opponent is asked first.
    {30, 30, 21, 1},
    {0, 0, 0, 0},
};

// The venue floors 0 to 6: the flyers' colour and the pictures and tints of the floor.
struct VenueFloor {
    int floor;
    bool pink;  // the flyers of the floor are the _Pink ones
    const char* picture;
    runtime::Color floorTint;
    runtime::Color courtTint;
};

constexpr runtime::Color kUntinted{255, 255, 255, 255};

constexpr std::array<VenueFloor, 7> kVenueFloors{{
    {0, false, "Floor_A", kUntinted, kUntinted},
    {1, false, "Floor_B", {128, 128, 128, 255}, {255, 255, 0, 255}},
    {2, true, "Floor_B", {208, 174, 4, 255}, kUntinted},
    {3, true, "Floor_B", kUntinted, kUntinted},
    {4, false, "Floor_C", kUntinted, kUntinted},
    {5, true, "Floor_D", kUntinted, kUntinted},
    {6, false, "Floor_A", kUntinted, {0, 0, 0, 255}},
}};

}  // namespace testing_support
