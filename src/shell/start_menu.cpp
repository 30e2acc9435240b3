/*
 * Runs the start screen's menu from one table of items. In the late step each label is tested
 * against the first touch, and a press opens the item's screen or quits; drawing walks the same
 * table, so what is seen and what can be pressed stay together. create() must come first, because
 * the text menu functions read their x positions from the shell values it sets.
 */
#include "shell/start_menu.h"

#include <array>

#include "shell/career_home.h"
#include "shell/controls_help.h"

namespace shell {

namespace {

struct Item {
    std::string_view label;
    double y;
    std::string_view subtitle;                    // empty: none
    const char* Activities::*activity = nullptr;  // the screen it opens, when handed in
    const char* opens = nullptr;                  // else this; neither: ends the program
};

// These y values place the label, its touch area and its subtitle. create() writes the same six
// numbers into H_Txt2 to H_Txt7, but this menu does not read them back, so a row is moved here.
constexpr std::array<Item, 6> kItems{{
    {.label = "Training",
     .y = 360,
     .subtitle = "Start_Training",
     .activity = &Activities::trainingDemo},
    {.label = "Match", .y = 520, .subtitle = "Start_Match", .activity = &Activities::matchDemo},
    {.label = "Tournament",
     .y = 680,
     .subtitle = "Start_Tournament",
     .activity = &Activities::tournamentFromStart},
    {.label = "Career", .y = 840, .subtitle = "", .opens = kCareerHomeScreen},
    {.label = "Controls", .y = 1000, .subtitle = "Start_Controls", .opens = kHelpDemoScreen},
    {.label = "Quit", .y = 1160, .subtitle = "Start_Quit"},
}};

}  // namespace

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
    // Runs before any drawing of the frame's subtitles, which look their text up by the locale set
    // here.
    useMenuSubtitles(world());
    const Pointer pointer = firstTouch(world());
    for (const Item& item : kItems) {
        if (!menuLabelPressed(world(), pointer, item.label, item.y)) continue;
        // Training, Match and Tournament take their screen from activities_, while Career and
        // Controls name their own. Quit has neither, so the pointer stays null and the program
        // ends; a null entry in activities_ ends it too.
        const char* opens = item.activity != nullptr ? activities_.*item.activity : item.opens;
        if (opens == nullptr) {
            world().quit();
        } else {
            world().goTo(opens);
        }
    }
}

void START_GESTION_MENU::drawOverlay(runtime::Canvas& canvas) const {
    for (const Item& item : kItems) {
        if (!item.subtitle.empty()) drawMenuSubtitle(world(), canvas, item.subtitle, item.y);
    }
    // The touch is read again rather than kept from the late step, as drawing is const and needs
    // it only to colour the label under it.
    const Pointer pointer = firstTouch(world());
    canvas.picture(
        runtime::PictureDraw{kStartTitle.name, kStartTitle.frame, 420, values().shell.H_Txt1});
    for (const Item& item : kItems) drawMenuLabel(world(), canvas, pointer, item.label, item.y);
}

void registerStartScreen(runtime::Catalog& catalog, const Activities& activities) {
    catalog.addKind<START_GESTION_MENU>(activities);
    runtime::Screen screen;
    screen.name = kStartScreen;
    screen.objects = {{START_GESTION_MENU::kKind, 0, 0}};
    // Runs on entering the screen, so coming back to the menu also empties the username.
    screen.onEnter = [](runtime::World& world) {
        world.values<state::GameValues>().shell.username.clear();
    };
    catalog.addScreen(std::move(screen));
}

}  // namespace shell
