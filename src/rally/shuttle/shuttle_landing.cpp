/*
 * Hands a shuttle's landing timer to one shared landing routine, ignoring other timer indexes.
 */
#include "rally/shuttle/landing.h"
#include "rally/shuttle/shuttle.h"

namespace rally {

void VO::onTimer(int index) {
    if (index == kLandingTimer) onLandingTimer(world(), *this);
}

void VOR::onTimer(int index) {
    if (index == kLandingTimer) onLandingTimer(world(), *this);
}

}  // namespace rally
