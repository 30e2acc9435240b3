#include "shell/back_buttons.h"

#include "shell/main_menu.h"
#include "shell/start_menu.h"

namespace shell {

namespace {
// Above everything else on the court layer, as the stroke buttons are.
constexpr double kButtonDepth = -1000;
}  // namespace

void Return::create() {
    PictureButton::create();
    depth = kButtonDepth;
}

void Return::act() {
    world().goTo(kMainMenuScreen);
}

void Return_Training_Demo::create() {
    PictureButton::create();
    depth = kButtonDepth;
}

void Return_Training_Demo::act() {
    world().goTo(kStartScreen);
}

void registerBackButtons(runtime::Catalog& catalog) {
    catalog.addKind<Return>();
    catalog.addKind<Return_Training_Demo>();
}

}  // namespace shell
