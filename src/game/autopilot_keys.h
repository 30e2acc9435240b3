#pragma once

#include <array>
#include <cstddef>

#include "runtime/input.h"

namespace game {

// The keys the scripted user plays with, as a person's fingers hold them.
enum class PilotKey { Left, Up, Right, Down, Clear, Drop, Drive };
constexpr std::size_t kPilotKeys = 7;

constexpr std::array<int, kPilotKeys> kPilotKeyCodes{
    runtime::keys::Left, runtime::keys::Up, runtime::keys::Right, runtime::keys::Down,
    runtime::keys::W,    runtime::keys::X,  runtime::keys::C,
};

// A set of keys to hold in one frame.
class KeySet {
  public:
    void hold(PilotKey k) { held_[index(k)] = true; }
    bool holds(PilotKey k) const { return held_[index(k)]; }
    bool operator==(const KeySet&) const = default;

  private:
    static constexpr std::size_t index(PilotKey k) { return static_cast<std::size_t>(k); }
    std::array<bool, kPilotKeys> held_{};
};

// Turns the keys wanted in a frame into key events: only changes are queued, so a key held
// over many frames goes down once and up once, as on a keyboard.
class KeyHands {
  public:
    void press(const KeySet& wanted, runtime::Input& input) {
        for (std::size_t i = 0; i < kPilotKeys; ++i) {
            const auto k = static_cast<PilotKey>(i);
            if (wanted.holds(k) && !held_.holds(k)) input.keyDown(kPilotKeyCodes[i]);
            if (!wanted.holds(k) && held_.holds(k)) input.keyUp(kPilotKeyCodes[i]);
        }
        held_ = wanted;
    }
    void letGo(runtime::Input& input) { press({}, input); }
    const KeySet& held() const { return held_; }

  private:
    KeySet held_;
};

}  // namespace game
