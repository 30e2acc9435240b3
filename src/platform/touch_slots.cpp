/*
 * Maps fingers to slot numbers by scanning a fixed array, where an empty optional marks a free
 * slot.
 */
#include "platform/touch_slots.h"

namespace platform {

std::optional<int> TouchSlots::press(SDL_FingerID finger) {
    // A finger already down keeps its slot, so a repeated press takes no second one.
    if (auto slot = find(finger)) return slot;
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (!held_[i]) {
            held_[i] = finger;
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::optional<int> TouchSlots::find(SDL_FingerID finger) const {
    for (std::size_t i = 0; i < held_.size(); ++i) {
        // An empty slot equals no finger, whatever its ID.
        if (held_[i] == finger) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<int> TouchSlots::release(SDL_FingerID finger) {
    auto slot = find(finger);
    if (slot) held_[static_cast<std::size_t>(*slot)].reset();
    return slot;
}

}  // namespace platform
