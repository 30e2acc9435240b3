#pragma once

#include <optional>

#include "game/autopilot_keys.h"
#include "rally/player/jo_tables.h"
#include "state/game_values.h"

namespace game {

// What the scripted user knows of the aim cross: how it moves while a key is held, read off
// the player's own aim rules the way a person learns them by playing.

// The aim a stroke key starts from idle, and the state it puts the player in.
rally::AimKind strokeAim(PilotKey stroke);
std::optional<rally::JoState> strokeAimState(PilotKey stroke);

// Frames of aim, from its start, until the cross's depth reaches `targetY`; 0 when it
// starts there or beyond.
int aimFramesTo(rally::AimKind kind, double targetY, const state::GameValues& v);

// The cross's y after `updates` more frames of aim from the depth reached so far.
double aimYAfter(rally::AimKind kind, int updates, const state::GameValues& v);

// The cross's x in the next frame of aim before any sideways step, and the size of one
// sideways step in pixels.
double aimXNow(double playerX, const state::GameValues& v);
double aimSideStep(rally::AimKind kind, const state::GameValues& v);

// The arrow to hold to bring the cross's x from `now` toward `target`, if any.
void steerAim(KeySet& keys, double now, double target, double step);

}  // namespace game
