#include "play/flyers.h"

namespace play {

namespace {
constexpr int kSoundPriority = 10;
}  // namespace

void Countdown::create() {
    values().flyers.*call_.countdown = kCountdownStart;
}

void Countdown::step() {
    values().flyers.*call_.countdown -= world().services().frameSeconds;
}

void AnnouncementFlyer::create() {
    picture = std::string(picture_);
    animSpeed = 0;
    depth = kFlyerDepth;
    // Only a real choice draws a random number, so that one-sound flyers leave the
    // rally's draws as they are.
    std::size_t pick = 0;
    if (sounds_.size() > 1) {
        pick =
            static_cast<std::size_t>(world().rng().range(0, static_cast<int>(sounds_.size()) - 1));
    }
    if (!sounds_.empty()) world().sound().play(sounds_[pick], kSoundPriority);
    timer[kHoldTimer] = kFlyerHoldFrames;
}

void AnnouncementFlyer::onTimer(int index) {
    if (index != kHoldTimer) return;
    world().create(call_.countdownKind, x, y);
    values().flyers.*call_.hold = 1;
}

double AnnouncementFlyer::scale() const {
    const state::GameValues& v = values();
    // The shrink follows real time, so a long frame ends it at once.
    return v.flyers.*call_.hold != 0 ? v.flyers.*call_.countdown - kShrinkOver : 1;
}

void AnnouncementFlyer::lateStep() {
    if (scale() <= 0) vanish();
}

void AnnouncementFlyer::draw(runtime::Canvas& canvas) const {
    const double s = scale();
    if (s <= 0) return;
    canvas.picture(runtime::PictureDraw{picture, 0, x + call_.drawOffsetX, y, s, s});
}

// Every flyer of this kind goes at once, also one that came while this one was shrinking;
// a gone flyer never comes back, so it is freed rather than kept out of play.
void AnnouncementFlyer::vanish() {
    for (runtime::Object* flyer : world().all(kind())) world().destroy(*flyer);
    if (!call_.recurs) return;
    for (runtime::Object* countdown : world().all(call_.countdownKind)) {
        world().destroy(*countdown);
    }
    values().flyers.*call_.hold = 0;
}

void EndFlyer::create() {
    picture = std::string(picture_);
    animSpeed = 0;
    depth = kFlyerDepth;
}

}  // namespace play
