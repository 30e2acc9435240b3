/*
 * Forecasts the aim cross so that the autopilot can time and steer its strokes. Depth is stepped
 * through the rally aim functions, from zero when planning and from the live profondeur during an
 * aim, then turned into a clamped screen position.
 */
#include "game/autopilot_aim.h"

#include "rally/player/jo_aim.h"

namespace game {

namespace {

// Past this many frames an aim has long left the court.
constexpr int kLongestAim = 120;

// Which way an aim's depth moves the cross: up the screen (deeper) or down (toward the net).
bool goesDeeper(rally::AimKind kind) {
    return kind != rally::AimKind::Drop && kind != rally::AimKind::ShortServe;
}

double crossY(rally::AimKind kind, double profondeur, const state::GameValues& v) {
    return rally::clampAimY(kind, rally::aimRawY(kind, profondeur, v));
}

}  // namespace

rally::AimKind strokeAim(PilotKey stroke) {
    switch (stroke) {
        case PilotKey::Drop:
            return rally::AimKind::Drop;
        case PilotKey::Drive:
            return rally::AimKind::Drive;
        default:
            return rally::AimKind::Clear;
    }
}

std::optional<rally::JoState> strokeAimState(PilotKey stroke) {
    for (const rally::AimState& a : rally::kAims) {
        if (a.kind == strokeAim(stroke)) return a.state;
    }
    return std::nullopt;
}

int aimFramesTo(rally::AimKind kind, double targetY, const state::GameValues& v) {
    double depth = 0;
    for (int frames = 0; frames < kLongestAim; ++frames) {
        const double y = crossY(kind, depth, v);
        // Deeper aims arrive once y has dropped to the target, the others once it has grown to it.
        // A target already met at zero depth takes 0 frames.
        if (goesDeeper(kind) ? y <= targetY : y >= targetY) return frames;
        depth += rally::aimDepthStep(kind, depth, v);
    }
    // A target out of reach also gives this cap, not an error value.
    return kLongestAim;
}

double aimYAfter(rally::AimKind kind, int updates, const state::GameValues& v) {
    double depth = v.aim.profondeur;
    for (int i = 0; i < updates; ++i) depth += rally::aimDepthStep(kind, depth, v);
    return crossY(kind, depth, v);
}

double aimXNow(double playerX, const state::GameValues& v) {
    return rally::clampAimX(playerX + v.aim.variation * rally::kLateralPixels);
}

double aimSideStep(rally::AimKind kind, const state::GameValues& v) {
    return rally::aimLateralStep(kind, true, v) * rally::kLateralPixels;
}

// Half a step is left as slack to stop the cross swinging around its target: with a step of 6, a
// gap of 3 holds no key, while 4 does.
void steerAim(KeySet& keys, double now, double target, double step) {
    if (target - now > step / 2) keys.hold(PilotKey::Right);
    if (now - target > step / 2) keys.hold(PilotKey::Left);
}

}  // namespace game
