#include "play/match_screens.h"

#include "play/flyers.h"
#include "play/match_controller.h"
#include "play/name_tags.h"
#include "play/scoreboards.h"
#include "play/server_markers.h"
#include "play/venue.h"
#include "rally/adv.h"
#include "rally/aim_cross.h"
#include "rally/depth_gauge.h"
#include "rally/jo_companions.h"
#include "rally/line_judge.h"
#include "rally/reach.h"
#include "rally/shadow.h"
#include "rally/stamina.h"
#include "rally/timing_bar.h"
#include "rally/timing_coordination.h"
#include "rally/timing_markers.h"
#include "shell/stroke_buttons.h"
#include "shell/touch_controls.h"

namespace play {

namespace {

constexpr const char* kMatchQuit = "Match_Quit";

// The rally's standing objects of a match screen, after the controller and the touch
// controls: the stamina keepers read the players' set-ups as they are made.
constexpr const char* kRallyStanding[] = {
    rally::JO_Stamina::kKind,        rally::OmbreJO::kKind,        rally::Stamina_ADV::kKind,
    rally::Center_Court::kKind,      rally::Ombre::kKind,          rally::OmbreADV::kKind,
    rally::Ligne_Trajectoire::kKind, rally::Viseur_Central::kKind, rally::Viseur_CO2::kKind,
    rally::CoordinationJOVO::kKind,  rally::Timing_Bar::kKind,     rally::Timing_Bar_Leg::kKind,
    rally::Jauge_Affichage::kKind,
};

runtime::Screen matchScreen(const char* name, const char* controller, bool quitButton) {
    runtime::Screen screen;
    screen.name = name;
    // The line judge and the shot-line test stand first, so that they update before the
    // opponent that the controller creates.
    screen.objects = {
        {rally::FAULT::kKind, 0, 0},
        {rally::LineVORCO::kKind, 0, 0},
        {controller, 0, 0},
    };
    if (quitButton) screen.objects.push_back({kMatchQuit, kMatchQuitAt.x, kMatchQuitAt.y});
    // After the controller: the input record lays its keys by the controller it finds.
    shell::addTouchControls(screen.objects, shell::kAllStrokes);
    for (const char* kind : kRallyStanding) screen.objects.push_back({kind, 0, 0});
    return screen;
}

}  // namespace

void registerMatch(runtime::Catalog& catalog) {
    catalog.addKind<GESTION_MATCH_CHALLENGE>();
    catalog.addKind<GESTION_MATCH>();
    catalog.addKind<TOURNOI_Background>();
    catalog.addKind<Find_Players>();
    catalog.addKind<Scoreboard_M>();
    catalog.addKind<Scoreboard_Practice>();
    catalog.addKind<Message_Gameone>();
    catalog.addKind<Message_Gameone_Pink>();
    catalog.addKind<Message_Play>();
    catalog.addKind<Message_Play_Pink>();
    catalog.addKind<Message_Serviceover>();
    catalog.addKind<Message_Serviceover_Pink>();
    catalog.addKind<o_timer>();
    catalog.addKind<o_timer1>();
    catalog.addKind<o_timer2>();
    catalog.addKind<Message_Lose>();
    catalog.addKind<Message_Lose_Pink>();
    catalog.addKind<Message_Victory0>();
    catalog.addKind<Message_Victory0_Pink>();
    catalog.addKind<Message_Service_Bas>();
    catalog.addKind<Message_Service_Haut>();
    catalog.addScreen(
        matchScreen("MATCH_CHALLENGE", GESTION_MATCH_CHALLENGE::kKind, /*quitButton=*/true));
    catalog.addScreen(matchScreen("MATCH", GESTION_MATCH::kKind, /*quitButton=*/false));
}

}  // namespace play
