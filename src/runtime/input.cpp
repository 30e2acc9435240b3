/*
 * Raw input is queued as events and turned into steady per-frame state. The touch, mouse and key
 * calls only append to queue_, and nothing they report shows in the queries until beginFrame takes
 * events from the front. That call updates touches_ and physicalKeys_, then rebuilds heldNow_ from
 * the physical keys plus the virtual keys under held touches. The former list moves to
 * heldBefore_, and key presses and releases are the difference between the two.
 */
#include "runtime/input.h"

#include <algorithm>

namespace runtime {

namespace {
bool validSlot(int slot) {
    return slot >= 0 && slot < kTouchSlots;
}
bool contains(const std::vector<int>& keys, int key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
}  // namespace

void Input::touchDown(int slot, Vec2 at) {
    // A slot out of range is dropped here, since beginFrame indexes its arrays with it unchecked.
    if (validSlot(slot)) queue_.push_back({Event::Type::Down, slot, at});
}
void Input::touchMove(int slot, Vec2 at) {
    if (validSlot(slot)) queue_.push_back({Event::Type::Move, slot, at});
}
void Input::touchUp(int slot) {
    if (validSlot(slot)) queue_.push_back({Event::Type::Up, slot, {}});
}
void Input::mouseHover(bool inside, Vec2 at) {
    queue_.push_back({inside ? Event::Type::Hover : Event::Type::Unhover, 0, at});
}
void Input::keyDown(int key) {
    queue_.push_back({Event::Type::KeyDown, key, {}});
}
void Input::keyUp(int key) {
    queue_.push_back({Event::Type::KeyUp, key, {}});
}

void Input::beginFrame() {
    for (Touch& t : touches_) {
        t.pressed = false;
        t.released = false;
    }
    std::array<bool, kTouchSlots> changed{};
    std::vector<int> keysChanged;
    // Take events until one would undo a change already made this frame: it waits for the
    // next frame, so a tap shorter than a frame still shows as one press and one release.
    while (!queue_.empty()) {
        const Event e = queue_.front();
        // For a key event this is a key code and may lie past the touch arrays, so it is used as
        // an index only for touch and mouse events.
        const auto slot = static_cast<std::size_t>(e.slot);
        bool defer = false;
        switch (e.type) {
            case Event::Type::Down:
            case Event::Type::Up:
                defer = changed[slot];
                break;
            case Event::Type::KeyDown:
            case Event::Type::KeyUp:
                defer = contains(keysChanged, e.slot);
                break;
            default:
                break;
        }
        // The event stays in front and holds back everything behind it, other slots and keys
        // included, so the order survives. With Down and Up queued together, this frame shows
        // pressed and held; the next shows released.
        if (defer) break;
        queue_.pop_front();
        // Relies on the enum listing the touch and mouse types before the key types.
        Touch* t = e.type <= Event::Type::Unhover ? &touches_[slot] : nullptr;
        switch (e.type) {
            case Event::Type::Down:
                if (!t->held) {
                    t->held = true;
                    t->pressed = true;
                    changed[slot] = true;
                }
                t->hovering = true;
                t->position = e.at;
                break;
            case Event::Type::Move:
                t->position = e.at;
                break;
            case Event::Type::Up:
                if (t->held) {
                    t->held = false;
                    t->released = true;
                    changed[slot] = true;
                }
                // The position is kept, so a release can still be tested where the touch ended.
                t->hovering = false;
                break;
            case Event::Type::Hover:
                if (!t->held) {
                    t->hovering = true;
                    t->position = e.at;
                }
                break;
            case Event::Type::Unhover:
                if (!t->held) t->hovering = false;
                break;
            case Event::Type::KeyDown:
                if (!contains(physicalKeys_, e.slot)) {
                    physicalKeys_.push_back(e.slot);
                    keysChanged.push_back(e.slot);
                }
                break;
            case Event::Type::KeyUp:
                if (contains(physicalKeys_, e.slot)) {
                    std::erase(physicalKeys_, e.slot);
                    keysChanged.push_back(e.slot);
                }
                break;
        }
    }

    // Must come before heldNow_ is rebuilt, or no press or release would show.
    heldBefore_ = heldNow_;
    heldNow_ = physicalKeys_;
    // A virtual key is held only under a held touch.
    if (std::none_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.held; })) {
        return;
    }
    for (const VirtualKey& v : virtualKeys_) {
        // A key enters the list once, even when two areas share it or it is also down physically.
        if (!contains(heldNow_, v.key) && virtualHeld(v.key)) heldNow_.push_back(v.key);
    }
}

bool Input::virtualHeld(int key) const {
    for (const VirtualKey& v : virtualKeys_) {
        if (v.key != key) continue;
        for (const Touch& t : touches_) {
            if (t.held && pointInRect(t.position, v.area)) return true;
        }
    }
    return false;
}

void Input::clearVirtualKeys() {
    virtualKeys_.clear();
    // Erasing from both lists leaves no difference between them, hence no release.
    std::erase_if(heldNow_, [&](int k) { return !contains(physicalKeys_, k); });
    std::erase_if(heldBefore_, [&](int k) { return !contains(physicalKeys_, k); });
}

bool Input::keyHeld(int key) const {
    return contains(heldNow_, key);
}
bool Input::keyPressed(int key) const {
    return contains(heldNow_, key) && !contains(heldBefore_, key);
}
bool Input::keyReleased(int key) const {
    return !contains(heldNow_, key) && contains(heldBefore_, key);
}

// The virtual keys stay registered; only what is held or queued goes.
void Input::reset() {
    queue_.clear();
    touches_ = {};
    physicalKeys_.clear();
    heldNow_.clear();
    heldBefore_.clear();
}

}  // namespace runtime
