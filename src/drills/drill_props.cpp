/*
 * Provides a drill screen's intro picture, quit button and floor, layered by depth, with smaller
 * values nearer the viewer.
 */
#include "drills/drill_props.h"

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
    PictureButton::create();
    // Set after the base create, so this depth is the one that holds.
    depth = kButtonDepth;
}

void Practice_Quit::act() {
    if (values().shell.DEMO == state::PlayMode::Career) {
        world().goTo("III_MENU_PRINCIPAL");
    } else {
        world().goTo("V_MENU_TRAINING_DEMO");
    }
}

void Practice_Floor::create() {
    depth = kFloorDepth;
}

void Practice_Floor::draw(runtime::Canvas& canvas) const {
    // The court goes second because it is painted over the floor.
    canvas.picture(runtime::PictureDraw{"Floor_A", 0, 0, 0});
    canvas.picture(runtime::PictureDraw{"Floor_Court", 0, 87, 0});
}

}  // namespace drills
