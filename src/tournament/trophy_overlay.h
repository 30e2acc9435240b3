#pragma once

#include <array>

#include "runtime/canvas.h"
#include "state/game_object.h"
#include "state/values/tournament.h"

namespace tournament {

// What every skill gains from an Open's first win, besides the Open's first-win experience.
constexpr int kTrophySkill = 8;

// Each Open's reward from its first-win flag in TAB_LOCK row 5: the full reward while the
// flag is 0, nothing otherwise.
void fixOpenRewards(state::GameValues& g);

// The career reward overlay of the bracket screen: fixes all 16 Opens' rewards on every
// entry, and shows the current Open's reward while the trophy stands.
class GEST_BONUS_TOURNOI final : public state::GameObject {
  public:
    static constexpr const char* kKind = "GEST_BONUS_TOURNOI";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;

  private:
    // The flags as they fixed the rewards: the texts keep showing what the trophy pays even
    // in the frame in which it sets the flag.
    std::array<int, state::kOpens> fixedFlags_{};
};

// The quick-play overlay: the texts only; it fixes nothing.
class GEST_BONUS_TOURNOI_DEMO final : public state::GameObject {
  public:
    static constexpr const char* kKind = "GEST_BONUS_TOURNOI_DEMO";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;
};

}  // namespace tournament
