#include "rally/player/jo_companions.h"

#include "rally/player/jo.h"
#include "rally/player/jo_pictures.h"

namespace rally {

namespace {

// Under the player, over the floor and the landing marker.
constexpr double kShadowDepth = 20;
constexpr double kShadowRadius = 20;
constexpr runtime::Vec2 kShadowOffset{20, 30};
// Black, as the floor's shadows are, but let the court show through.
constexpr runtime::Color kShadowColor{0, 0, 0, 96};

// Over the player it bursts from.
constexpr double kVibrationDepth = -20;
constexpr int kEndTimer = 0;
constexpr int kRestFrames = 5;
constexpr int kLastFrame = kVibrationFrames - 1;

}  // namespace

void OmbreJO::create() {
    depth = kShadowDepth;
}

void OmbreJO::draw(runtime::Canvas& canvas) {
    const runtime::Object* player = world().find(JO::kKind);
    if (player == nullptr) return;
    canvas.circle(player->x + kShadowOffset.x, player->y + kShadowOffset.y, kShadowRadius,
                  kShadowColor, false);
}

void Vibrations::create() {
    picture = "Vibrations";
    frame = 0;
    animSpeed = 1;
    depth = kVibrationDepth;
}

void Vibrations::step() {
    if (frame <= kLastFrame - 1) return;
    frame = kLastFrame;
    animSpeed = 0;
    // Once only: a timer restarted on every frame of rest would never run out.
    if (!ending_) {
        ending_ = true;
        timer[kEndTimer] = kRestFrames;
    }
}

void Vibrations::onTimer(int index) {
    if (index == kEndTimer) world().destroy(*this);
}

}  // namespace rally
