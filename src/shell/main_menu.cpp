/*
 * Builds the two main menus, career and quick play, from button types stamped out of constant
 * entries plus a few picture objects. An entry fixes a button's kind, its pictures and, for some,
 * the play mode, while the screen it opens is passed in when its kind is registered. The two
 * screens then list those kinds by name with their places. The career menu also has a back button,
 * which saves the profile before it opens the career home.
 */
#include "shell/main_menu.h"

#include <array>

#include "shell/career_home.h"
#include "shell/controls_help.h"
#include "shell/menu_button.h"
#include "shell/player_card.h"
#include "shell/profile.h"

namespace shell {

namespace {

constexpr state::PlayMode kCareer = state::PlayMode::Career;
constexpr state::PlayMode kQuickPlay = state::PlayMode::QuickPlay;

// The career and quick-play buttons of the same role share their pictures. Training and
// Match put the game in its play mode as the menu comes up. The activities' buttons open
// the screens handed in; the others, their own.
constexpr MenuButtonEntry kTrain{.kind = "MENU_Princip_Train",
                                 .normal = "Court_Wood_Dark",
                                 .pressed = "Court_Wood_Dark_Press",
                                 .demoOnCreate = kCareer};
// The entries are template arguments of MenuButton, so they must stay constexpr, and each one
// yields a button type of its own.
constexpr MenuButtonEntry kMatch{.kind = "MENU_Princip_Match",
                                 .normal = "Court_Green_Dark",
                                 .pressed = "Court_Green_Dark_Press",
                                 .demoOnCreate = kCareer};
// No demoOnCreate here: the Train and Match buttons on the same menu already set the mode.
constexpr MenuButtonEntry kTour{
    .kind = "MENU_Princip_Tour", .normal = "Court_Blue_Dark", .pressed = "Court_Blue_Dark_Press"};
constexpr MenuButtonEntry kMyPlayer{
    .kind = "PRINCIPAL_My_Player", .normal = "MY_PLAYER", .pressed = "MY_PLAYER_Press"};
constexpr MenuButtonEntry kHelp{
    .kind = "PRINCIPAL_HELP", .normal = "HELP", .pressed = "HELP_Press"};

// Looks the same as kTrain but needs its own kind string, since a screen's object list picks its
// buttons by that string.
constexpr MenuButtonEntry kTrainDemo{.kind = "MENU_Princip_Train_Demo",
                                     .normal = "Court_Wood_Dark",
                                     .pressed = "Court_Wood_Dark_Press",
                                     .demoOnCreate = kQuickPlay};
constexpr MenuButtonEntry kMatchDemo{.kind = "MENU_Princip_Match_Demo",
                                     .normal = "Court_Green_Dark",
                                     .pressed = "Court_Green_Dark_Press",
                                     .demoOnCreate = kQuickPlay};
constexpr MenuButtonEntry kTourDemo{.kind = "MENU_Princip_Tour_Demo",
                                    .normal = "Court_Blue_Dark",
                                    .pressed = "Court_Blue_Dark_Press"};
constexpr MenuButtonEntry kMyPlayerDemo{
    .kind = "PRINCIPAL_My_Player_Demo", .normal = "MY_PLAYER", .pressed = "MY_PLAYER_Press"};
constexpr MenuButtonEntry kHelpDemo{
    .kind = "PRINCIPAL_HELP_DEMO", .normal = "HELP", .pressed = "HELP_Press"};

// Where the buttons stand, the same on both menus: three wide plates, two half-width ones
// side by side, and the back button under them.
constexpr double kCentreX = 420;
// The three wide plates stand 194 apart: 420, 614, 808.
constexpr double kTrainY = 420;
constexpr double kMatchY = 614;
constexpr double kTourY = 808;
// The half-width plates mirror each other about kCentreX: 420 - 165 = 255 and 420 + 165 = 585.
// Change both together to keep the pair centred.
constexpr double kCardX = 255;
constexpr double kHelpX = 585;
constexpr double kCardHelpY = 1018;
constexpr double kBackY = 1236;

}  // namespace

void PRINCIPAL_Back_Save::act() {
    // A failed save goes unnoticed here: the profile stays in memory and the home opens.
    Save_Parameters(world());
    // Continue on the career home reads the profile back from the save file, so the save has to
    // come before this change of screen.
    world().goTo(kCareerHomeScreen);
}

void GESTION_MENU_PRINCIPAL_DEMO::draw(runtime::Canvas& canvas) const {
    canvas.picture(runtime::PictureDraw{"T_Demo", 0, 150, 50});
}

// The place is fixed here and the object's own x and y are not read. The screen lists below repeat
// the same numbers, but changing them there alone would not move the picture; MNPR4 works the same
// way.
void MNPR2::draw(runtime::Canvas& canvas) const {
    canvas.picture(runtime::PictureDraw{"Titre_Android", 0, 420, 150});
}

void MNPR4::draw(runtime::Canvas& canvas) const {
    canvas.picture(runtime::PictureDraw{"Titre_Android2", 0, 420, 220});
}

// Smaller depths lie nearer the viewer, as with the back buttons' -1000, so 1000 keeps the
// backdrop behind whatever has a lower depth.
void Menu_Backdrop::create() {
    depth = 1000;
}

void Menu_Backdrop::draw(runtime::Canvas& canvas) const {
    canvas.picture(runtime::PictureDraw{"BG_Menu", 0, 0, 0});
}

void registerMainMenus(runtime::Catalog& catalog, const Activities& activities) {
    // The argument is the name of the screen the button opens. These four lead to the shell's own
    // screens, the next six to those in activities.
    catalog.addKind<MenuButton<kMyPlayer>>(kPlayerCardScreen);
    catalog.addKind<MenuButton<kHelp>>(kHelpScreen);
    catalog.addKind<MenuButton<kMyPlayerDemo>>(kPlayerCardDemoScreen);
    catalog.addKind<MenuButton<kHelpDemo>>(kHelpDemoScreen);
    catalog.addKind<MenuButton<kTrain>>(activities.training);
    catalog.addKind<MenuButton<kMatch>>(activities.match);
    catalog.addKind<MenuButton<kTour>>(activities.tournament);
    catalog.addKind<MenuButton<kTrainDemo>>(activities.trainingDemo);
    catalog.addKind<MenuButton<kMatchDemo>>(activities.matchDemo);
    // The quick-play menu uses tournamentDemo; tournamentFromStart is the start screen's name for
    // the same screen and plays no part here.
    catalog.addKind<MenuButton<kTourDemo>>(activities.tournamentDemo);
    catalog.addKind<PRINCIPAL_Back_Save>();
    catalog.addKind<GESTION_MENU_PRINCIPAL_DEMO>();
    catalog.addKind<MNPR2>();
    catalog.addKind<MNPR4>();
    catalog.addKind<Menu_Backdrop>();

    runtime::Screen career;
    career.name = kMainMenuScreen;
    // Objects are listed by kind string, so a new entry also needs its addKind above; the compiler
    // does not notice if one is left out.
    career.objects = {
        {Menu_Backdrop::kKind, 0, 0},
        {MNPR2::kKind, 420, 150},
        {MNPR4::kKind, 420, 220},
        {kTrain.kind, kCentreX, kTrainY},
        {kMatch.kind, kCentreX, kMatchY},
        {kTour.kind, kCentreX, kTourY},
        {kMyPlayer.kind, kCardX, kCardHelpY},
        {kHelp.kind, kHelpX, kCardHelpY},
        {PRINCIPAL_Back_Save::kKind, kCentreX, kBackY},
    };
    // The move gives the screen's contents away, so the quick-play menu starts from a fresh Screen
    // instead of reusing this one.
    catalog.addScreen(std::move(career));

    // No way back: the quick-play menu is left through its activities.
    runtime::Screen quickPlay;
    quickPlay.name = kMainMenuDemoScreen;
    // Backdrop and titles are the same kinds as on the career menu, registered once for both. The
    // buttons are the demo kinds, which bring the quick-play mode and their own target screens.
    quickPlay.objects = {
        {Menu_Backdrop::kKind, 0, 0},
        {GESTION_MENU_PRINCIPAL_DEMO::kKind, 0, 0},
        {MNPR2::kKind, 420, 150},
        {MNPR4::kKind, 420, 220},
        {kTrainDemo.kind, kCentreX, kTrainY},
        {kMatchDemo.kind, kCentreX, kMatchY},
        {kTourDemo.kind, kCentreX, kTourY},
        {kMyPlayerDemo.kind, kCardX, kCardHelpY},
        {kHelpDemo.kind, kHelpX, kCardHelpY},
    };
    catalog.addScreen(std::move(quickPlay));
}

}  // namespace shell
