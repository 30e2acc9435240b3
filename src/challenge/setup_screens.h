#pragma once

#include "challenge/setup_drawing.h"
#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "runtime/geometry.h"
#include "shell/picture_button.h"
#include "state/game_object.h"

namespace challenge {

// The lower panel of both setup screens is drawn this far down.
constexpr int kPanelOffset = 340;

// Where the buttons stand. BACK takes the top left, as on every screen with a way back;
// the opponent arrows flank the opponent's preview; the quick-play selectors stand under
// what they change.
inline constexpr runtime::Vec2 kBackAt{124, 52};
inline constexpr runtime::Vec2 kPlayAt{420, 1428};
inline constexpr runtime::Vec2 kArrowLeftAt{468, 1230};
inline constexpr runtime::Vec2 kArrowRightAt{796, 1230};
inline constexpr runtime::Vec2 kPlayerChangeAt{120, 1400};
inline constexpr runtime::Vec2 kOpponentChangeAt{712, 1400};
inline constexpr runtime::Vec2 kPointsChangeAt{411, 1330};

// What both setup screens share: entry resets the choice, one clock runs the markers, stars
// and previews, and the user's percentages (P_Clear ..) follow the user's side shown.
// Drawing lies under the screen's buttons.
class SetupController : public state::GameObject {
  public:
    void create() override;
    void step() override;
    void lateStep() override;

  protected:
    double clock() const { return clock_; }
    virtual UserSide user() const = 0;

  private:
    double clock_ = 0;
};

// The career opponent choice: prepares the table on entry and draws the whole screen.
class GESTION_MENU_MATCH final : public SetupController {
  public:
    static constexpr const char* kKind = "GESTION_MENU_MATCH";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;

  private:
    UserSide user() const override;
};

// The quick-play match setup: preset player, preset opponent, game length.
class GESTION_MENU_MATCH_DEMO final : public SetupController {
  public:
    static constexpr const char* kKind = "GESTION_MENU_MATCH_DEMO";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;

  private:
    UserSide user() const override;
    const state::CPU_Entry& preset() const;
};

// The career screen's way back: one of the profile's save points.
class Return_Menu_Match final : public shell::PictureButton {
  public:
    static constexpr const char* kKind = "Return_Menu_Match";
    Return_Menu_Match() : PictureButton("BACK_Match", "BACK_Match_Press", "Snd_Menu_Valid") {}

  protected:
    void act() override;
};

// What entering either setup screen resets.
void resetChoice(state::GameValues& g);

inline constexpr const char* kMatchSetupScreen = "VI_MENU_MATCH";
inline constexpr const char* kMatchSetupDemoScreen = "VI_MENU_MATCH_DEMO";

void registerSetupScreens(runtime::Catalog& catalog);

}  // namespace challenge
