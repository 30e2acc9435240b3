/*
 * Fills one catalog with all that the tournament needs by calling each part's own register
 * function, then sets up the match screens. Those screens receive the lost and won buttons as
 * kKind names, not as objects, so the names are what ties them to match_results.h.
 */
#include "play/match_screens.h"
#include "tournament/bracket_screen.h"
#include "tournament/bracket_screens.h"
#include "tournament/match_results.h"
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
    // A tournament match has no result overlay.
    play::registerTournamentMatch(catalog, {
                                               .careerOverlay = {},
                                               .quickOverlay = {},
                                               .lostButton = TOURNOI_Match_Lost::kKind,
                                               .wonButton = TOURNOI_Match_Victory::kKind,
                                           });
}

}  // namespace tournament
