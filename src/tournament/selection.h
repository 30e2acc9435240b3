#pragma once

#include "challenge/selectors.h"
#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "runtime/geometry.h"
#include "shell/picture_button.h"
#include "state/game_object.h"

namespace tournament {

// What both selection screens share: a clock for the town dots, the marker and the
// preset's star and preview.
class SelectionController : public state::GameObject {
  public:
    explicit SelectionController(double clockStep) : clockStep_(clockStep) {}
    void create() override;
    void step() override;

  protected:
    double clock() const { return clock_; }

  private:
    double clockStep_;
    double clock_ = 0;
};

// The career choice of an Open: the cards are built from XP_General on entry.
class GESTION_MENU_TOURNOI final : public SelectionController {
  public:
    static constexpr const char* kKind = "GESTION_MENU_TOURNOI";
    GESTION_MENU_TOURNOI();
    void create() override;
    void draw(runtime::Canvas& canvas) const override;
};

// The quick-play choice: two Opens, always open, a preset player and a game length.
class TOURNOI_GESTION_MENU final : public SelectionController {
  public:
    static constexpr const char* kKind = "TOURNOI_GESTION_MENU";
    TOURNOI_GESTION_MENU();
    void create() override;
    void lateStep() override;
    void draw(runtime::Canvas& canvas) const override;

  private:
    const state::CPU_Entry& preset() const;
};

// What entering either screen resets; quick play resets the user's choices besides.
void resetCareerChoice(state::GameValues& g);
void resetQuickChoice(state::GameValues& g);
// TAB_GAME and TAB_MAP: all 16 rows in career, rows 0 and 1 in quick play.
void buildCareerCards(state::GameValues& g);
void buildQuickCards(state::GameValues& g);

// clang-format off
inline constexpr challenge::SelectorEntry kSelectOpen{"TOURNOI_Select_Open", "CHANGE",
    "CHANGE_Press", challenge::kCpuAdv, 16, challenge::Step::Cycle};
inline constexpr challenge::SelectorEntry kSelectOpenDemo2{"TOURNOI_Select_Open_Demo2",
    "CHANGE_OPEN", "CHANGE_OPEN_PRESS", challenge::kCpuAdv, 2, challenge::Step::Cycle};
// clang-format on

using TOURNOI_Select_Open = challenge::Selector<kSelectOpen>;
using TOURNOI_Select_Open_Demo2 = challenge::Selector<kSelectOpenDemo2>;

// The career PLAY: enters only an Open the experience has opened.
class PLAY_Tournoi final : public shell::PictureButton {
  public:
    static constexpr const char* kKind = "PLAY_Tournoi";
    PLAY_Tournoi() : PictureButton("PLAY", "PLAY_Press", "Snd_Menu_Valid") {}

  protected:
    void act() override;
};

// The quick-play PLAY: the game length, the preset over the profile in memory, the mode and
// the floor.
class PLAY_Tournoi_Demo final : public shell::PictureButton {
  public:
    static constexpr const char* kKind = "PLAY_Tournoi_Demo";
    PLAY_Tournoi_Demo() : PictureButton("PLAY", "PLAY_Press", "Snd_Menu_Valid") {}

  protected:
    void act() override;
};

// Where the buttons stand: as on the setup screens, the Open selector where the opponent's
// stands there.
inline constexpr runtime::Vec2 kSelectOpenAt{712, 1400};

inline constexpr const char* kSelectionScreen = "VII_MENU_TOURNOI";
// One quick-play screen under two names: the main menu's, and the start screen's.
inline constexpr const char* kSelectionDemoScreen = "VII_MENU_TOURNOI_DEMO";
inline constexpr const char* kSelectionDemo2Screen = "VII_MENU_TOURNOI_DEMO_2";

void registerSelection(runtime::Catalog& catalog);

}  // namespace tournament
