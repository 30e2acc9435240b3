#pragma once

#include <array>
#include <deque>
#include <vector>

#include "runtime/geometry.h"

namespace runtime {

constexpr int kTouchSlots = 5;

// Key codes the game uses.
namespace keys {
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int C = 67;
constexpr int S = 83;
constexpr int W = 87;
constexpr int X = 88;
}  // namespace keys

struct Touch {
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    bool hovering = false;  // the position means something: held, or a mouse over the window
    Vec2 position;
};

// A screen rectangle that acts as a key while a touch inside it is held.
struct VirtualKey {
    Rect area;
    int key = 0;
};

// The input of one frame. The back end (or a script) queues what happened; beginFrame turns
// it into this frame's state. A press and release in the same frame still show as a press,
// and the release follows in the next frame.
class Input {
  public:
    // Queued events, in the order they happened.
    void touchDown(int slot, Vec2 at);
    void touchMove(int slot, Vec2 at);
    void touchUp(int slot);
    void mouseHover(bool inside, Vec2 at);  // a mouse without a button held
    void keyDown(int key);
    void keyUp(int key);

    void beginFrame();

    const Touch& touch(int slot) const { return touches_[static_cast<std::size_t>(slot)]; }
    bool keyHeld(int key) const;
    bool keyPressed(int key) const;   // went down this frame
    bool keyReleased(int key) const;  // went up this frame

    void addVirtualKey(const VirtualKey& key) { virtualKeys_.push_back(key); }
    // Keys held only through a removed virtual key stop without a release.
    void clearVirtualKeys();
    const std::vector<VirtualKey>& virtualKeys() const { return virtualKeys_; }

    // Forget every held touch and key (a new run, or the window losing focus).
    void reset();

  private:
    struct Event {
        enum class Type { Down, Move, Up, Hover, Unhover, KeyDown, KeyUp } type;
        int slot = 0;  // or key
        Vec2 at;
    };
    bool virtualHeld(int key) const;

    std::deque<Event> queue_;
    std::array<Touch, kTouchSlots> touches_{};
    std::vector<int> physicalKeys_;
    std::vector<int> heldNow_;
    std::vector<int> heldBefore_;
    std::vector<VirtualKey> virtualKeys_;
};

}  // namespace runtime
