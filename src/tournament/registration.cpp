/*
 * Enters the tournament's kinds and screens in one catalog by handing it to the registration
 * function of each part in turn.
 */
#include "tournament/bracket_screen.h"
#include "tournament/bracket_screens.h"
#include "tournament/roster_kinds.h"
#include "tournament/selection.h"
#include "tournament/tournament.h"
#include "tournament/trophy_button.h"

namespace tournament {

void registerTournament(runtime::Catalog& catalog) {
    registerRosters(catalog);
    registerTrophy(catalog);
    registerBracketRun(catalog);
    registerSelection(catalog);
    registerBracketScreen(catalog);
}

}  // namespace tournament
