#pragma once

#include "runtime/catalog.h"
#include "runtime/geometry.h"
#include "state/game_object.h"
#include "tournament/once_button.h"

namespace tournament {

// Where the bracket screens' buttons stand, under the bracket.
constexpr runtime::Vec2 kStepperAt{420, 1378};
constexpr runtime::Vec2 kBackAt{140, 1378};
// The bracket's drawings and the trophy stand at fixed places.
constexpr runtime::Vec2 kFrameAt{10, 10};
constexpr runtime::Vec2 kResultsAt{400, 1000};
constexpr runtime::Vec2 kTrophyButtonAt{356, 272};

// Starts a bracket: resets the user's entrant values, loads and draws the roster, shows the
// drawn bracket, and offers the way back that fits the mode.
class GESTION_TOURNOI_Init final : public state::GameObject {
  public:
    static constexpr const char* kKind = "GESTION_TOURNOI_Init";
    void create() override;
    void draw(runtime::Canvas&) const override {}
};

// The start press: the bracket's cursors and results afresh, then round 1's stepping.
class ButtonTournoi_First_Start final : public OnceButton {
  public:
    static constexpr const char* kKind = "ButtonTournoi_First_Start";
    ButtonTournoi_First_Start()
        : OnceButton("Bv_TournoiStart", "BvTournoiStart_S", "Snd_Menu_Select") {}
    void create() override;

  protected:
    void actOnce() override;
};

// Resumes the bracket behind the user's last won match, or crowns the champion.
class GESTION_TOURNOI final : public state::GameObject {
  public:
    static constexpr const char* kKind = "GESTION_TOURNOI";
    void create() override;
    void draw(runtime::Canvas&) const override {}

  private:
    void resume();
    void crown();
};

// The bracket run: its screens, steppers, confirms and result buttons.
inline constexpr const char* kBracketStartScreen = "TOURNOI_Init";
inline constexpr const char* kBracketScreen = "TOURNOI";

void registerBracketRun(runtime::Catalog& catalog);

}  // namespace tournament
