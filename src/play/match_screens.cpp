#include "play/match_screens.h"

#include <string>
#include <utility>
#include <vector>

#include "play/flyers.h"
#include "play/match_controller.h"
#include "play/name_tags.h"
#include "play/scoreboards.h"
#include "play/server_markers.h"
#include "play/venue.h"
#include "rally/rally.h"
#include "shell/touch_controls.h"
#include "state/rally_host.h"

namespace play {

namespace {

runtime::Screen matchScreen(const char* name, const char* controller,
                            std::vector<runtime::Placement> buttons) {
    rally::HostParts parts;
    parts.name = name;
    parts.controller = {controller, 0, 0};
    parts.buttons = std::move(buttons);
    shell::addTouchControls(parts.touchControls, state::kAllStrokes);
    return rally::matchScreen(std::move(parts));
}

}  // namespace

void registerMatch(runtime::Catalog& catalog) {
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
}

void registerSingleMatch(runtime::Catalog& catalog, const MatchResults& results,
                         std::string_view quitButton) {
    catalog.addKind<GESTION_MATCH_CHALLENGE>(results);
    catalog.addScreen(matchScreen(kSingleMatchScreen, GESTION_MATCH_CHALLENGE::kKind,
                                  {{std::string(quitButton), kMatchQuitAt.x, kMatchQuitAt.y}}));
}

void registerTournamentMatch(runtime::Catalog& catalog, const MatchResults& results) {
    catalog.addKind<GESTION_MATCH>(results);
    catalog.addScreen(matchScreen(kTournamentMatchScreen, GESTION_MATCH::kKind, {}));
}

}  // namespace play
