#include "tournament/bracket_screens.h"
#include "tournament/tournament.h"

namespace tournament {

void registerTournament(runtime::Catalog& catalog) {
    registerBracketRun(catalog);
}

}  // namespace tournament
