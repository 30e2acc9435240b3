#pragma once

#include <iosfwd>

namespace rally {

// JO_State: the user's player's numbered states. The numbers are the game's own (dumps show
// them); other subsystems read WaitServe and set Idle and WaitServe.
enum class JoState : int {
    Idle = 0,
    DropAim = 1,
    DropDecision = 2,
    DropMiss = 8,
    DropSwing = 9,
    LowDropSwing = 10,
    DriveAim = 12,
    DriveDecision = 13,
    SmashSwing = 14,
    DriveSwing = 15,
    DriveMiss = 16,
    ClearAim = 17,
    ClearDecision = 18,
    ClearMiss = 19,
    ClearSwing = 20,
    LowLiftSwing = 21,
    WaitServe = 22,
    ToShortServeStance = 23,
    ToLongServeStance = 24,
    ShortServeAim = 29,
    ShortServeRelease = 30,
    LongServeAim = 31,
    LongServeRelease = 32,
    // Running: free on the user's half, or moving in the service court while waiting to serve.
    FreeDownLeft = 33,
    CourtDownLeft = 34,
    FreeUpLeft = 35,
    CourtUpLeft = 36,
    CourtDownRight = 37,
    FreeDownRight = 38,
    CourtUpRight = 39,
    FreeUpRight = 40,
    CourtRight = 41,
    FreeRight = 42,
    CourtLeft = 43,
    FreeLeft = 44,
    CourtUp = 45,
    FreeUp = 46,
    FreeDown = 47,
    CourtDown = 48,
    Victory = 49,
};

// Prints its game number.
std::ostream& operator<<(std::ostream& os, JoState s);

}  // namespace rally
