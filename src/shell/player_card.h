#pragma once

#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "state/game_object.h"

namespace shell {

// The player card's controller: works the card's figures out afresh from the profile every
// frame, in its late step, and draws the whole card.
// The quick-play card is the same card under the quick-play tag.
class PlayerCard : public state::GameObject {
  public:
    explicit PlayerCard(bool quickPlay) : quickPlay_(quickPlay) {}

    void create() override;
    void step() override;
    void lateStep() override;
    void draw(runtime::Canvas& canvas) const override;

  private:
    bool quickPlay_;
    double animation_ = 0;  // the figure, the star and the host flags move together
};

class GESTION_MY_PLAYER : public PlayerCard {
  public:
    static constexpr const char* kKind = "GESTION_MY_PLAYER";
    GESTION_MY_PLAYER() : PlayerCard(false) {}
};

class GESTION_MY_PLAYER_DEMO : public PlayerCard {
  public:
    static constexpr const char* kKind = "GESTION_MY_PLAYER_DEMO";
    GESTION_MY_PLAYER_DEMO() : PlayerCard(true) {}
};

inline constexpr const char* kPlayerCardScreen = "IV_MY_PLAYER";
inline constexpr const char* kPlayerCardDemoScreen = "IV_MY_PLAYER_DEMO";

void registerPlayerCard(runtime::Catalog& catalog);

}  // namespace shell
