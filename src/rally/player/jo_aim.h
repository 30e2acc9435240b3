#pragma once

#include "rally/player/jo_tables.h"
#include "state/game_values.h"

namespace rally {

// The cross stays on the far court's width.
constexpr double kAimLeft = 64;
constexpr double kAimRight = 768;
constexpr double kDepthPixels = 23;    // one depth unit
constexpr double kLateralPixels = 30;  // one lateral unit

// A step that shrinks as a skill grows but never below a quarter of itself, so that no
// skill, however large, stops an aim or turns it round.
double shrinkingStep(double base, double skill);

// How far `profondeur` moves in one frame of an aim.
double aimDepthStep(AimKind kind, double profondeur, const state::GameValues& g);
// How far `variation` moves in one frame toward the held side.
double aimLateralStep(AimKind kind, bool right, const state::GameValues& g);
// The lateral value held where the cross still answers: the cross's x stays within
// kAimLeft..kAimRight, so turning back moves it at once.
double boundVariation(double variation, double playerX);

// The aim point's y before its clamp (`i_CFy`), and the clamp.
double aimRawY(AimKind kind, double profondeur, const state::GameValues& g);
double clampAimY(AimKind kind, double rawY);
double clampAimX(double rawX);

}  // namespace rally
