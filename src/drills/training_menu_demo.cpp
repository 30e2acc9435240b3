/*
 * Sets up and draws the quick-play training menu. A button press wipes the profile's skills and
 * experience, selects level 0 and quick play, and then moves to the drill's own screen.
 */
#include <string>

#include "drills/training_menus.h"

namespace drills {

namespace {
constexpr double kControllerDepth = 100;
}  // namespace

void startQuickDrill(state::GameValues& g) {
    g.profile.XP = state::Skills{};
    g.profile.XP_General = 0;
    g.profile.JO_Color = 2;
    g.practice.NB_LEVEL = 0;
    g.shell.DEMO = state::PlayMode::QuickPlay;
    // An out call left from an earlier match would otherwise sound in the drill.
    g.match.faute = 0;
}

void GESTION_MENU_TRAINING_DEMO::create() {
    depth = kControllerDepth;
}

void GESTION_MENU_TRAINING_DEMO::draw(runtime::Canvas& canvas) const {
    canvas.picture(
        runtime::PictureDraw{"Titre_Training", 1, kTrainingTitleAt.x, kTrainingTitleAt.y});
    drawRows(canvas);
}

// The picture, its pressed twin and the sound match the drill's level 0 button in the career menu.
QuickDrillButton::QuickDrillButton(const Drill& drill)
    : PictureButton(std::string(drill.levelPictures[0]),
                    std::string(drill.levelPictures[0]) + "_Press", "Snd_Menu_Valid"),
      drill_(drill) {}

void QuickDrillButton::act() {
    startQuickDrill(values());
    world().goTo(drill_.screen);
}

}  // namespace drills
