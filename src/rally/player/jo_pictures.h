#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/geometry.h"

namespace rally {

// The user's player's pictures. Their frame counts and boxes are rules of play: the states
// hold frames and end swings by the counter, and a swing strikes when its box meets the
// shuttle's.
constexpr int kJoSlots = 20;
constexpr int kJoOutfits = 2;
// Outfits the opponent may wear; the victory picture of each is shared with it.
constexpr int kVictoryOutfits = 6;

// The body: what an obstacle or a start spot meets. Pictures with this box are squares with
// the player's position in the middle, since the runs turn them.
constexpr int kJoPictureSide = 152;
constexpr runtime::Vec2 kJoOrigin{kJoPictureSide / 2.0, kJoPictureSide / 2.0};
constexpr runtime::Rect kJoBodyBox{-22, -22, 22, 22};  // relative to the position

// A swing's reach, its whole picture: the reach circle (radius 60, centred 20 pixels
// toward the net) and room around it for the shuttle to travel on while the racket comes
// through, since a swing strikes up to a few frames after the decision that saw the
// shuttle in reach, and fast shuttles come from the net side.
constexpr int kJoSwingWidth = 168;
constexpr int kJoSwingHeight = 184;
constexpr runtime::Vec2 kJoSwingOrigin{84, 100};
constexpr runtime::Rect kJoSwingBox{-84, -100, 84, 84};

enum class JoBox { Body, Swing };

struct JoSlot {
    std::string_view role;  // the picture's name is "JO<outfit>_<role>"
    int frames;
    JoBox box;
};

// Slot by slot. A state holding frame N needs at least N + 1 frames; a swing ending after
// frame E needs E + 2, so that the counter can rest on E + 1 without wrapping. A swing
// goes on from the counter its aim reached, and even one entered past its end frame runs
// its strike test once, on the frame that ends it.
// clang-format off
constexpr std::array<JoSlot, kJoSlots> kJoSlotTable{{
    {"Stand",         8,  JoBox::Body},   // 0  idle
    {"Run",           8,  JoBox::Body},   // 1  running up or down, rotated for diagonals
    {"Run_Side",      8,  JoBox::Body},   // 2  running sideways
    {"Stand",         8,  JoBox::Body},   // 3  filled, not shown
    {"Overhead",      6,  JoBox::Swing},  // 4  drop and clear swing: ends after 4
    {"Low",           6,  JoBox::Swing},  // 5  low swing: ends after 4; drop aim at the net holds 5
    {"Drive_Aim",     3,  JoBox::Body},   // 6  holds 2
    {"Smash",         9,  JoBox::Swing},  // 7  ends after 7, strikes above 6
    {"Drive",         5,  JoBox::Swing},  // 8  ends after 3, strikes above 2
    {"Serve_Long",    4,  JoBox::Body},   // 9  drawn facing right: turned toward the far court
    {"Serve_Short",   4,  JoBox::Body},   // 10 likewise
    {"To_Short",      17, JoBox::Body},   // 11 over once the counter passes 15
    {"To_Long",       17, JoBox::Body},   // 12 likewise
    {"Short_Aim",     4,  JoBox::Body},   // 13 holds 3
    {"Short_Release", 7,  JoBox::Body},   // 14 holds 6
    {"Long_Aim",      3,  JoBox::Body},   // 15 holds 2
    {"Long_Release",  4,  JoBox::Body},   // 16 holds 3
    {"Clear_Aim",     3,  JoBox::Body},   // 17 holds 2
    {"Clear_Aim",     3,  JoBox::Body},   // 18 filled, not shown
    {"Victory",       12, JoBox::Body},   // 19 shared with the opponent of the same outfit
}};
// clang-format on

constexpr int kVictorySlot = 19;
// Pictures drawn facing right rather than up the screen.
constexpr bool facesRight(std::string_view role) {
    return role == "Serve_Long" || role == "Serve_Short" || role == "To_Short" || role == "To_Long";
}

// The victory picture of an outfit, the same for the user's player and the opponent.
inline std::string victoryPicture(int outfit) {
    return "Victory_" + std::to_string(outfit);
}

// The picture of a slot in an outfit (1 or 2).
inline std::string joPicture(int outfit, int slot) {
    const JoSlot& s = kJoSlotTable[static_cast<std::size_t>(slot)];
    if (slot == kVictorySlot) return victoryPicture(outfit);
    return "JO" + std::to_string(outfit) + "_" + std::string(s.role);
}

// The smash effect: it rests on its last frame, 8.
constexpr int kVibrationFrames = 9;

}  // namespace rally
