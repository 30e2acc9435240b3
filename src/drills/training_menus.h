#pragma once

#include "drills/drill_kinds.h"
#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "runtime/geometry.h"
#include "shell/picture_button.h"
#include "state/game_object.h"

namespace drills {

// Where the training menus put things on the 840 x 1500 screen. Each drill has a row:
// its title, then its buttons on a light band (the gate texts are navy) that ends above
// the next row's title. BACK takes the top left, as on every screen with a way back.
inline constexpr runtime::Vec2 kTrainingTitleAt{417, 60};
inline constexpr double kRowTitleX = 200;
inline constexpr std::array<double, kDrillKinds> kRowTitleY{270, 500, 730, 960};
inline constexpr double kButtonsBelowTitle = 105;
inline constexpr std::array<double, kDrillLevels> kLevelColumnX{135, 325, 515, 705};
inline constexpr double kQuickButtonX = 420;
inline constexpr runtime::Vec2 kTrainingBackAt{124, 52};

constexpr runtime::Vec2 levelButtonAt(DrillKind kind, int level) {
    return {kLevelColumnX[static_cast<std::size_t>(level)],
            kRowTitleY[static_cast<std::size_t>(kind)] + kButtonsBelowTitle};
}

constexpr runtime::Vec2 quickButtonAt(DrillKind kind) {
    return {kQuickButtonX, kRowTitleY[static_cast<std::size_t>(kind)] + kButtonsBelowTitle};
}

// The career training menu's controller: every entry puts the user in the drills' outfit
// at level 0 with no out call pending, and it draws the titles under the buttons.
class GESTION_MENU_TRAINING final : public state::GameObject {
  public:
    static constexpr const char* kKind = "GESTION_MENU_TRAINING";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;
};

// The gate marks over the level buttons, read from XP_General every frame so that they
// always agree with what a press does.
class GESTION_LOCKED final : public state::GameObject {
  public:
    static constexpr const char* kKind = "GESTION_LOCKED";
    void draw(runtime::Canvas&) const override {}
    void drawOverlay(runtime::Canvas& canvas) const override;
};

// The quick-play training menu's titles.
class GESTION_MENU_TRAINING_DEMO final : public state::GameObject {
  public:
    static constexpr const char* kKind = "GESTION_MENU_TRAINING_DEMO";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;
};

// One career level button (TRAIN_C1 .. TRAIN_Serve4): an open level starts its drill there,
// a locked one only sounds.
class LevelButton final : public shell::PictureButton {
  public:
    LevelButton(const Drill& drill, int level);

  protected:
    void act() override;

  private:
    const Drill& drill_;
    int level_;
};

// One quick-play drill button (TRAIN_C1_Demo ..): a new player's first level, in quick play.
class QuickDrillButton final : public shell::PictureButton {
  public:
    explicit QuickDrillButton(const Drill& drill);

  protected:
    void act() override;

  private:
    const Drill& drill_;
};

// What a quick-play drill button sets before its drill starts.
void startQuickDrill(state::GameValues& g);

// Both menus' rows: a light band each, and the drill's title (sub-image 1) over it.
void drawRows(runtime::Canvas& canvas);

// V_MENU_TRAINING and V_MENU_TRAINING_DEMO with their objects.
inline constexpr const char* kTrainingMenuScreen = "V_MENU_TRAINING";
inline constexpr const char* kTrainingMenuDemoScreen = "V_MENU_TRAINING_DEMO";

void registerTrainingMenus(runtime::Catalog& catalog);

}  // namespace drills
