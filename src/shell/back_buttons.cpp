#include "shell/back_buttons.h"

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
    world().goTo("III_MENU_PRINCIPAL");
}

void Return_Training_Demo::create() {
    PictureButton::create();
    depth = kButtonDepth;
}

void Return_Training_Demo::act() {
    world().goTo("H_START");
}

void registerBackButtons(runtime::Catalog& catalog) {
    catalog.addKind<Return>();
    catalog.addKind<Return_Training_Demo>();
}

}  // namespace shell
