/*
 * Draws and registers the two training menus, career and quick play, from the same kDrills
 * records. registerTrainingMenus makes a button kind for each drill and level and places it on its
 * screen. In the career menu GESTION_LOCKED looks those buttons up by kind to mark them open or
 * locked, and LevelButton tests the same experience value when pressed. A press on an open level
 * stores it in NB_LEVEL and goes to the drill's screen.
 */
#include "drills/training_menus.h"

#include <memory>
#include <string>

#include "drills/training_gates.h"
#include "shell/back_buttons.h"
#include "shell/main_menu.h"

namespace drills {

namespace {

// The menus' own drawing lies under their buttons; the gate marks lie over them.
constexpr double kControllerDepth = 100;
// The light band behind each row, centred this far under the row's title.
constexpr double kBandBelowTitle = 80;
constexpr runtime::Color kGateInk{0, 0, 128, 255};

// Pressed pictures are found by name alone, so a level picture needs a twin with this suffix.
std::string pressedTwin(std::string_view picture) {
    return std::string(picture) + "_Press";
}

}  // namespace

void drawRows(runtime::Canvas& canvas) {
    for (const Drill* drill : kDrills) {
        // The row comes from the drill's kind, not its place in kDrills. With a title at 270, the
        // band is drawn at 350 and the buttons stand at 375.
        const double y = kRowTitleY[static_cast<std::size_t>(drill->kind)];
        canvas.picture(runtime::PictureDraw{"Training_Row_Band", 0, 420, y + kBandBelowTitle});
        canvas.picture(runtime::PictureDraw{std::string(drill->rowTitle), 1, kRowTitleX, y});
    }
}

void GESTION_MENU_TRAINING::create() {
    depth = kControllerDepth;
    auto& g = values();
    g.profile.JO_Color = 2;
    g.practice.NB_LEVEL = 0;
    g.match.faute = 0;
}

void GESTION_MENU_TRAINING::draw(runtime::Canvas& canvas) const {
    canvas.picture(
        runtime::PictureDraw{"Titre_Training", 1, kTrainingTitleAt.x, kTrainingTitleAt.y});
    drawRows(canvas);
}

void GESTION_LOCKED::drawOverlay(runtime::Canvas& canvas) const {
    // The marks belong to the career menu, so nothing is drawn unless its controller is there.
    if (!world().exists(GESTION_MENU_TRAINING::kKind)) return;
    runtime::TextStyle style;
    style.font = std::string(kGateFont);
    style.color = kGateInk;
    style.align = runtime::Align::Left;
    const int xp = values().profile.XP_General;
    for (const Drill* drill : kDrills) {
        for (int level = 0; level < kDrillLevels; ++level) {
            const runtime::Object* button =
                world().find(drill->levelButtons[static_cast<std::size_t>(level)]);
            // A button that is not in the world gets no mark. The others are marked from where
            // they stand now, so a moved button keeps its mark.
            if (button == nullptr) continue;
            const GateMark mark = gateMark(*drill, level, xp, {button->x, button->y});
            canvas.picture(
                runtime::PictureDraw{std::string(mark.picture), 0, mark.markAt.x, mark.markAt.y});
            if (mark.text) canvas.text(mark.textAt.x, mark.textAt.y, *mark.text, style);
        }
    }
}

// The base is built before drill_ and level_, so its pictures must come from the parameters, not
// the members.
LevelButton::LevelButton(const Drill& drill, int level)
    : PictureButton(std::string(drill.levelPictures[static_cast<std::size_t>(level)]),
                    pressedTwin(drill.levelPictures[static_cast<std::size_t>(level)]),
                    "Snd_Menu_Valid"),
      drill_(drill),
      level_(level) {}

void LevelButton::act() {
    // A locked level has said so on the screen already; its press only sounds.
    if (!levelOpen(drill_, level_, values().profile.XP_General)) return;
    // Set before the screen change, because the drill reads its level from here; entering the
    // career menu puts it back to 0.
    values().practice.NB_LEVEL = level_;
    world().goTo(drill_.screen);
}

void registerTrainingMenus(runtime::Catalog& catalog) {
    catalog.addKind<GESTION_MENU_TRAINING>();
    catalog.addKind<GESTION_LOCKED>();
    catalog.addKind<GESTION_MENU_TRAINING_DEMO>();

    runtime::Screen career;
    career.name = kTrainingMenuScreen;
    career.objects = {
        {shell::Menu_Backdrop::kKind, 0, 0},
        {GESTION_MENU_TRAINING::kKind, 0, 0},
        {GESTION_LOCKED::kKind, 0, 0},
    };
    runtime::Screen quick;
    quick.name = kTrainingMenuDemoScreen;
    quick.objects = {
        {shell::Menu_Backdrop::kKind, 0, 0},
        {GESTION_MENU_TRAINING_DEMO::kKind, 0, 0},
    };

    // One pass fills both screens: a drill adds four level buttons to the career menu and a single
    // button to the quick one. The factories copy the drill pointer and the level, so they don't
    // depend on the loop variables.
    for (const Drill* drill : kDrills) {
        for (int level = 0; level < kDrillLevels; ++level) {
            const std::string kind(drill->levelButtons[static_cast<std::size_t>(level)]);
            catalog.addKind(
                kind, [drill, level] { return std::make_unique<LevelButton>(*drill, level); });
            const runtime::Vec2 at = levelButtonAt(drill->kind, level);
            career.objects.push_back({kind, at.x, at.y});
        }
        const std::string quickKind(drill->quickButton);
        catalog.addKind(quickKind, [drill] { return std::make_unique<QuickDrillButton>(*drill); });
        const runtime::Vec2 at = quickButtonAt(drill->kind);
        quick.objects.push_back({quickKind, at.x, at.y});
    }
    career.objects.push_back({shell::Return::kKind, kTrainingBackAt.x, kTrainingBackAt.y});
    quick.objects.push_back(
        {shell::Return_Training_Demo::kKind, kTrainingBackAt.x, kTrainingBackAt.y});
    // The moves hand over the object lists, so nothing can be added to either screen after this.
    catalog.addScreen(std::move(career));
    catalog.addScreen(std::move(quick));
}

}  // namespace drills
