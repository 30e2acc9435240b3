/*
 * Gives a marker its picture, animation and lifetime at creation, then destroys it when the timer
 * ends or it leaves the screen.
 */
#include "play/server_markers.h"

#include <string>

namespace play {

void ServerMarker::create() {
    picture = std::string(picture_);
    animSpeed = kMarkerAnimation;
    speed = 0;
    depth = kMarkerDepth;
    timer[kLifeTimer] = kMarkerFrames;
}

void ServerMarker::onTimer(int index) {
    if (index == kLifeTimer) world().destroy(*this);
}

void ServerMarker::onLeaveScreen() {
    world().destroy(*this);
}

}  // namespace play
