#include "shell/career_home.h"

#include <array>
#include <string_view>

#include "shell/profile.h"
#include "shell/text_menu.h"
#include "shell/translations.h"

namespace shell {

namespace {

constexpr runtime::Color kOrange{255, 160, 64, 255};
constexpr runtime::Color kGreen{0, 255, 0, 255};
constexpr double kTitleX = 420;
constexpr double kTitleY = 220;
constexpr double kSubtitleDrop = 80;

enum class Action { NewGame, Continue, Return };

struct Item {
    std::string_view label;
    double y;
    std::string_view subtitle;
    Action action;
};

constexpr std::array<Item, 3> kItems{{
    {"New Game", 600, "Accueil_New", Action::NewGame},
    {"Continue", 800, "Accueil_Continue", Action::Continue},
    {"Return", 1100, "Accueil_Return", Action::Return},
}};

void act(runtime::World& world, Action action) {
    switch (action) {
        case Action::NewGame:
            world.goTo("II_EDIT_PLAYER");
            break;
        case Action::Continue:
            // Without a save file there is nothing to continue: the press only sounds.
            if (!saveFileExists(world)) break;
            Load_Parameters(world);
            world.goTo("III_MENU_PRINCIPAL");
            break;
        case Action::Return:
            world.goTo("H_START");
            break;
    }
}

}  // namespace

void CAREER_GESTION_MENU::draw(runtime::Canvas& canvas) {
    canvas.picture(runtime::PictureDraw{"BG_Menu", 0, 0, 0});
}

void CAREER_GESTION_MENU::drawOverlay(runtime::Canvas& canvas) {
    auto& g = values();
    runtime::TextStyle subtitle;
    subtitle.font = "Font18_Start_Traduction";
    subtitle.color = kGreen;
    if (world().services().language != "en") {
        for (const Item& item : kItems) {
            g.locale = 1;
            canvas.text(g.L_Txt2, item.y + kSubtitleDrop, Text(g, item.subtitle), subtitle);
        }
    }

    const Pointer pointer = firstTouch(world());
    canvas.picture(runtime::PictureDraw{"Titre_QLW", 1, kTitleX, kTitleY});
    for (const Item& item : kItems) {
        if (!menuItem(canvas, pointer, item.label, g.L_Txt1, item.y, "Font18_Accueil", kOrange)) {
            continue;
        }
        world().sound().play("Snd_Menu_Valid", 10);
        act(world(), item.action);
    }
}

void registerCareerHome(runtime::Catalog& catalog) {
    catalog.addKind<CAREER_GESTION_MENU>();
    runtime::Screen screen;
    screen.name = "I_ACCUEIL";
    screen.objects = {{CAREER_GESTION_MENU::kKind, 0, 0}};
    catalog.addScreen(std::move(screen));
}

}  // namespace shell
