#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rally/player/jo_pictures.h"
#include "runtime/geometry.h"

namespace rally {

// The opponent's pictures. Their frame counts and boxes are rules of play: the wind-ups
// stop and release by the counter, and the chase, the recovery zone and the shot line
// test the box.
constexpr int kAdvSlots = 18;
constexpr int kAdvOutfits = 6;

// Every opponent picture is the user's player's square, with its origin in the middle.
constexpr int kAdvPictureSide = kJoPictureSide;
constexpr runtime::Vec2 kAdvOrigin{kAdvPictureSide / 2.0, kAdvPictureSide / 2.0};
// The body, relative to the opponent's position: what meets the landing marker, the
// recovery zone and the line of a drive. Square, so that the running pictures' rotation
// barely changes it.
constexpr runtime::Rect kAdvBodyBox{-24, -24, 24, 24};

// How a picture is drawn unturned: facing down the screen toward the net, or facing right
// for the running pictures that the opponent turns to its direction of running.
enum class AdvFacing { Net, Right };

struct AdvSlot {
    std::string_view role;  // the picture's name is "ADV<outfit>_<role>"
    int frames;
    AdvFacing facing;
};

// Slot by slot. A cap "set to n whenever above n - 1" needs n + 1 frames; a stroke's stop
// "once above s, set to s + 1" needs s + 2, so that the counter always climbs past the
// release value before it could wrap: every wind-up then releases within a bounded number
// of frames, whatever counter the stance left it.
// clang-format off
constexpr std::array<AdvSlot, kAdvSlots> kAdvSlotTable{{
    {"Stand",        8,  AdvFacing::Net},    // 0  idle, serve stance; capped at 2 on a line
    {"Run_Back",     8,  AdvFacing::Right},  // 1  toward its back line, turned to the run
    {"Run_Net",      8,  AdvFacing::Right},  // 2  toward the net, turned likewise
    {"Run_Side",     8,  AdvFacing::Net},    // 3  sideways
    {"Late",         8,  AdvFacing::Net},    // 4  late pose
    {"Serve_Long",   4,  AdvFacing::Net},    // 5  capped at 2
    {"Serve_Long_Hit", 5, AdvFacing::Net},   // 6  stops at 3
    {"Serve_Short",  5,  AdvFacing::Net},    // 7  capped at 3
    {"Serve_Short_Hit", 7, AdvFacing::Net},  // 8  stops at 5
    {"Stand",        8,  AdvFacing::Net},    // 9  filled, never shown
    {"Low",          10, AdvFacing::Net},    // 10 stops at 8, releases above 6
    {"Drive",        7,  AdvFacing::Net},    // 11 stops at 5, releases above 3
    {"Smash_Stance", 4,  AdvFacing::Net},    // 12 capped at 2
    {"Ready_Front",  8,  AdvFacing::Net},    // 13 on the marker near the net
    {"Smash",        15, AdvFacing::Net},    // 14 stops at 13, releases above 6
    {"Middle",       10, AdvFacing::Net},    // 15 stops at 8, releases above 7
    {"Ready_Line",   4,  AdvFacing::Net},    // 16 capped at 2
    {"Victory",      12, AdvFacing::Net},    // 17 the user's player's victory picture
}};
// clang-format on

constexpr int kAdvVictorySlot = 17;

// The picture of a slot in an outfit (1 to 6). Slot 0 of an outfit is also its preview on
// the opponent choice screens.
inline std::string advPicture(int outfit, int slot) {
    if (slot == kAdvVictorySlot) return victoryPicture(outfit);
    const AdvSlot& s = kAdvSlotTable[static_cast<std::size_t>(slot)];
    return "ADV" + std::to_string(outfit) + "_" + std::string(s.role);
}

// The outfit preview of the choice screens.
inline std::string advOutfitPreview(int outfit) {
    return advPicture(outfit, 0);
}

}  // namespace rally
