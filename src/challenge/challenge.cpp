/*
 * Gathers the registration of the opponent selectors, the hand-off, the setup screens and the
 * results, then registers the single match with this module's own kinds.
 */
#include "challenge/challenge.h"

#include "challenge/handoff.h"
#include "challenge/results.h"
#include "challenge/selectors.h"
#include "challenge/setup_screens.h"
#include "play/match_screens.h"

namespace challenge {

void registerChallenge(runtime::Catalog& catalog) {
    registerSelectors(catalog);
    registerHandOff(catalog);
    registerSetupScreens(catalog);
    registerResults(catalog);
    // The match takes its overlays, return buttons and quit button as kinds, so the challenge
    // supplies its own here.
    play::registerSingleMatch(catalog,
                              {
                                  .careerOverlay = GEST_BONUS_MATCH_CHALLENGE::kKind,
                                  .quickOverlay = GEST_BONUS_MATCH_CHALLENGE_DEMO::kKind,
                                  .lostButton = MATCH_Return_MenuMatch_Lost::kKind,
                                  .wonButton = MATCH_Return_MenuMatch_Vict::kKind,
                              },
                              Match_Quit::kKind);
}

}  // namespace challenge
