#include "tournament/roster_kinds.h"
#include "tournament/tournament.h"

namespace tournament {

void registerTournament(runtime::Catalog& catalog) {
    registerRosters(catalog);
}

}  // namespace tournament
