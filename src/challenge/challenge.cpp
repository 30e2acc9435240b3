/*
 * Hands the same catalog to the registration function of each challenge part in turn, and keeps no
 * state itself.
 */
#include "challenge/challenge.h"

#include "challenge/handoff.h"
#include "challenge/results.h"
#include "challenge/selectors.h"
#include "challenge/setup_screens.h"

namespace challenge {

void registerChallenge(runtime::Catalog& catalog) {
    registerSelectors(catalog);
    registerHandOff(catalog);
    registerSetupScreens(catalog);
    registerResults(catalog);
}

}  // namespace challenge
