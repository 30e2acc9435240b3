/*
 * Runs the start screen's text menu from one table that holds each item's label, height, subtitle
 * and target. The late step tests the touch against the table and changes screen or quits;
 * drawOverlay walks the same table, so what is drawn and what reacts stay in line. The label and
 * subtitle columns come from the shared shell values, which create must have set first.
 */
#include "shell/start_menu.h"

#include <array>

namespace shell {

namespace {

struct Item {
    std::string_view label;
    double y;
    std::string_view subtitle;  // empty: none
    std::string_view opens;     // empty: ends the program
};

// A new item needs only a row here. The labels are 160 apart, which leaves room for a subtitle 80
// below each.
constexpr std::array<Item, 6> kItems{{
    {"Training", 360, "Start_Training", "V_MENU_TRAINING_DEMO"},
    {"Match", 520, "Start_Match", "VI_MENU_MATCH_DEMO"},
    {"Tournament", 680, "Start_Tournament", "VII_MENU_TOURNOI_DEMO_2"},
    {"Career", 840, "", "I_ACCUEIL"},
    {"Controls", 1000, "Start_Controls", "VIII_HELP_DEMO"},
    {"Quit", 1160, "Start_Quit", ""},
}};

}  // namespace

// The text menu helpers read L_Txt1 and L_Txt2, and the title uses H_Txt1. The items take their
// heights from kItems, so changing H_Txt2 to H_Txt7 here would not move them.
void START_GESTION_MENU::create() {
    auto& g = values();
    g.shell.L_Txt1 = 160;
    g.shell.L_Txt2 = 280;
    g.shell.H_Txt1 = 180;
    g.shell.H_Txt2 = 360;
    g.shell.H_Txt3 = 520;
    g.shell.H_Txt4 = 680;
    g.shell.H_Txt5 = 840;
    g.shell.H_Txt6 = 1000;
    g.shell.H_Txt7 = 1160;
}

void START_GESTION_MENU::draw(runtime::Canvas& canvas) const {
    canvas.picture(runtime::PictureDraw{kStartBackdrop.name, kStartBackdrop.frame, 0, 0});
}

void START_GESTION_MENU::lateStepOverlay() {
    useMenuSubtitles(world());
    const Pointer pointer = firstTouch(world());
    for (const Item& item : kItems) {
        // A hit also plays the confirm sound, so ask once per label in a frame.
        if (!menuLabelPressed(world(), pointer, item.label, item.y)) continue;
        if (item.opens.empty()) {
            world().quit();
        } else {
            world().goTo(item.opens);
        }
    }
}

void START_GESTION_MENU::drawOverlay(runtime::Canvas& canvas) const {
    for (const Item& item : kItems) {
        if (!item.subtitle.empty()) drawMenuSubtitle(world(), canvas, item.subtitle, item.y);
    }
    const Pointer pointer = firstTouch(world());
    canvas.picture(
        runtime::PictureDraw{kStartTitle.name, kStartTitle.frame, 420, values().shell.H_Txt1});
    for (const Item& item : kItems) drawMenuLabel(world(), canvas, pointer, item.label, item.y);
}

void registerStartScreen(runtime::Catalog& catalog) {
    catalog.addKind<START_GESTION_MENU>();
    runtime::Screen screen;
    screen.name = kStartScreen;
    screen.objects = {{START_GESTION_MENU::kKind, 0, 0}};
    screen.onEnter = [](runtime::World& world) {
        world.values<state::GameValues>().shell.username.clear();
    };
    catalog.addScreen(std::move(screen));
}

}  // namespace shell
