#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/input.h"
#include "runtime/world.h"

namespace game {

// Whether a button takes press after press (a step button) or one press only: a confirm, a
// result or the trophy, whose further presses would only restart its wait.
enum class Presses { Repeatedly, Once };

struct BracketButton {
    std::string_view kind;
    Presses presses;
};

// The buttons the scripted user presses on one screen of a tournament's road, the first that
// stands taken first.
struct BracketStop {
    std::string_view screen;
    std::span<const BracketButton> buttons;
};

// The stops, in the order a tournament passes them.
std::span<const BracketStop> bracketStops();

// The scripted user's finger on the bracket: on the bracket's screens and on the tournament
// match's result it taps, where a person would, the first button of its stop's list that
// stands; on every other screen it does nothing. A tap is a touch down for one frame and up
// in the next, then a short pause, as a person's pace; a screen just entered gets the same
// pause before its first tap.
class BracketPilot {
  public:
    // Looks at the world as the last frame left it and queues this frame's touch.
    void play(const runtime::World& world, runtime::Input& input);

    int presses() const { return presses_; }

    // Apart from a person's first fingers.
    static constexpr int kSlot = runtime::kTouchSlots - 1;
    // Frames between a finger going up, or a screen opening, and the next touch.
    static constexpr int kPause = 6;

  private:
    bool down_ = false;
    int pause_ = 0;
    int presses_ = 0;
    std::string screen_;
    std::vector<int> pressedOnce_;  // objects of this screen that take one press only
};

}  // namespace game
