/*
 * Runs the career home as a text menu without button objects: a single controller tests and draws
 * the rows of one table. Each late step takes the first touch, tests it against every label and
 * hands a pressed row's action to a switch that opens the next screen, with Continue loading the
 * save file first. Registration adds the controller's kind and a screen that holds only that
 * object.
 */
#include "shell/career_home.h"

#include <array>
#include <string_view>

#include "shell/main_menu.h"
#include "shell/player_creation.h"
#include "shell/profile.h"
#include "shell/start_menu.h"
#include "shell/text_menu.h"

namespace shell {

namespace {

constexpr double kTitleX = 420;
constexpr double kTitleY = 220;

enum class Action { NewGame, Continue, Return };

struct Item {
    std::string_view label;
    double y;
    std::string_view subtitle;
    Action action;
};

// The hit test and the drawing both take y from this table, so moving a row here moves its label,
// subtitle and touch test together.
constexpr std::array<Item, 3> kItems{{
    {"New Game", 600, "Accueil_New", Action::NewGame},
    {"Continue", 800, "Accueil_Continue", Action::Continue},
    {"Return", 1100, "Accueil_Return", Action::Return},
}};

void act(runtime::World& world, Action action) {
    switch (action) {
        case Action::NewGame:
            world.goTo(kPlayerCreationScreen);
            break;
        case Action::Continue:
            // Without a save file there is nothing to continue: the press only sounds. A file
            // that cannot be read keeps the home too: the main menu's way back would save
            // over it.
            if (!saveFileExists(world) || Load_Parameters(world) != SaveFile::Loaded) break;
            // Reached only when the load reports Loaded; the condition above short-circuits, so no
            // load is tried without a file.
            world.goTo(kMainMenuScreen);
            break;
        case Action::Return:
            world.goTo(kStartScreen);
            break;
    }
}

}  // namespace

void CAREER_GESTION_MENU::draw(runtime::Canvas& canvas) const {
    canvas.picture(runtime::PictureDraw{"BG_Menu", 0, 0, 0});
}

void CAREER_GESTION_MENU::lateStepOverlay() {
    useMenuSubtitles(world());
    const Pointer pointer = firstTouch(world());
    // The loop does not stop at a press: the remaining rows are still tested with the same
    // pointer.
    for (const Item& item : kItems) {
        if (menuLabelPressed(world(), pointer, item.label, item.y)) act(world(), item.action);
    }
}

void CAREER_GESTION_MENU::drawOverlay(runtime::Canvas& canvas) const {
    for (const Item& item : kItems) drawMenuSubtitle(world(), canvas, item.subtitle, item.y);
    const Pointer pointer = firstTouch(world());
    canvas.picture(runtime::PictureDraw{"Titre_QLW", 1, kTitleX, kTitleY});
    for (const Item& item : kItems) drawMenuLabel(world(), canvas, pointer, item.label, item.y);
}

void registerCareerHome(runtime::Catalog& catalog) {
    catalog.addKind<CAREER_GESTION_MENU>();
    runtime::Screen screen;
    screen.name = kCareerHomeScreen;
    screen.objects = {{CAREER_GESTION_MENU::kKind, 0, 0}};
    catalog.addScreen(std::move(screen));
}

}  // namespace shell
