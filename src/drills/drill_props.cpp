/*
 * Supplies the fixed pieces of a drill screen, the instruction picture, the quit button and the
 * floor, layered by depth with lower values nearer the viewer.
 */
#include "drills/drill_props.h"

#include "drills/training_menus.h"
#include "shell/main_menu.h"

namespace drills {

namespace {

// Over the court and the player, as the stroke buttons are.
constexpr double kPanelDepth = -500;
constexpr double kButtonDepth = -1000;
constexpr double kFloorDepth = 100000;

}  // namespace

void IntroPanel::create() {
    picture = picture_;
    animSpeed = 0;
    depth = kPanelDepth;
}

void Practice_Quit::create() {
    // The base set-up runs first, so the depth given here is the one that stands.
    PictureButton::create();
    depth = kButtonDepth;
}

void Practice_Quit::act() {
    if (values().shell.DEMO == state::PlayMode::Career) {
        world().goTo(shell::kMainMenuScreen);
    } else {
        world().goTo(kTrainingMenuDemoScreen);
    }
}

void Practice_Floor::create() {
    depth = kFloorDepth;
}

void Practice_Floor::draw(runtime::Canvas& canvas) const {
    canvas.picture(runtime::PictureDraw{"Floor_A", 0, 0, 0});
    // Drawn second, so the court lies over the floor.
    canvas.picture(runtime::PictureDraw{"Floor_Court", 0, 87, 0});
}

}  // namespace drills
