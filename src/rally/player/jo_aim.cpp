/*
 * Works out how a held aim moves over the far court. The step functions tell how much profondeur
 * and variation change in one frame; the others turn depth into a screen y and keep both axes in
 * bounds. Nothing is stored here, since skills, fatigue and base heights come from the game values
 * passed in. Depth is subtracted from y, so a negative depth step moves the aim down the screen,
 * toward the net.
 */
#include "rally/player/jo_aim.h"

#include <algorithm>
#include <cmath>

#include "rally/player/stamina.h"

namespace rally {

namespace {

constexpr double kSkillShrink = 0.00067;
constexpr double kLeastShare = 0.25;
constexpr double kNetLine = 597;

// Depth grows faster the longer a drive or clear is held, and settles just under 20.
double pushedDepthStep(double profondeur) {
    double step = 0.65;
    if (profondeur < 5) {
        step = 0.25;
    } else if (profondeur < 10) {
        step = 0.45;
    }
    // At 19.5 a full step would reach 20.15, so the step becomes -0.35 and the depth drops to
    // 19.15 before climbing again.
    return profondeur + step >= 20 ? step - 1 : step;
}

}  // namespace

double shrinkingStep(double base, double skill) {
    // A base of 0.8 with skill 300 gives 0.599; from about 896 the floor of 0.2 holds. Negative
    // skill counts as 0.
    return std::max(base * kLeastShare, base - kSkillShrink * std::max(0.0, skill));
}

double aimDepthStep(AimKind kind, double profondeur, const state::GameValues& g) {
    const double serve = weakened(g.profile.XP.Serve, g.userFatigue.servePenalty);
    switch (kind) {
        case AimKind::Drop:
            return -0.1;
        case AimKind::Drive:
        case AimKind::Clear:
            return pushedDepthStep(profondeur);
        case AimKind::ShortServe:
            return -shrinkingStep(0.8, serve);
        case AimKind::LongServe:
            return shrinkingStep(1.0, serve);
    }
    return 0;
}

double aimLateralStep(AimKind kind, bool right, const state::GameValues& g) {
    switch (kind) {
        case AimKind::Drop:
            return 0.4;
        case AimKind::Drive:
            return right ? g.user.Rplus : g.user.Rmoins;
        case AimKind::Clear:
            return 0.6;
        case AimKind::ShortServe:
        case AimKind::LongServe:
            return shrinkingStep(0.7, weakened(g.profile.XP.Serve, 0));
    }
    return 0;
}

double boundVariation(double variation, double playerX) {
    const double lo = (kAimLeft - playerX) / kLateralPixels;
    const double hi = (kAimRight - playerX) / kLateralPixels;
    // std::clamp would let a NaN through, so this comes first. For a player at x = 500 the range
    // is about -14.5 to 8.9.
    if (!std::isfinite(variation)) return 0;
    return std::clamp(variation, lo, hi);
}

double aimRawY(AimKind kind, double profondeur, const state::GameValues& g) {
    const double depth = profondeur * kDepthPixels;
    switch (kind) {
        case AimKind::Drop:
            // Skill is added here but subtracted for drives and clears: it brings a drop nearer
            // the net and sends the others deeper. A weakened skill of 60 at depth -2 gives 404 +
            // 30 + 46 = 480.
            return g.user.JO_Y_Drop + weakened(g.profile.XP.Drop, g.userFatigue.dropPenalty) / 2 -
                   depth;
        case AimKind::Drive:
            return g.user.JO_Y_Smash -
                   weakened(g.profile.XP.Drive, g.userFatigue.drivePenalty) / 2 - depth;
        case AimKind::Clear:
            return g.user.JO_Y_Clear -
                   weakened(g.profile.XP.Clear, g.userFatigue.clearPenalty) / 2 - depth;
        case AimKind::ShortServe:
            return 32 - depth;
        case AimKind::LongServe:
            return 512 - depth;
    }
    return 0;
}

double clampAimY(AimKind kind, double rawY) {
    const bool netSide = kind == AimKind::Drop || kind == AimKind::ShortServe;
    const bool topSide = kind != AimKind::Drop;
    if (netSide && rawY >= kNetLine) return kNetLine;
    if (topSide && rawY <= 0) return 0;
    return rawY;
}

double clampAimX(double rawX) {
    if (rawX <= kAimLeft) return kAimLeft;
    if (rawX >= kAimRight) return kAimRight;
    return rawX;
}

}  // namespace rally
