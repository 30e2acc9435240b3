#include "tournament/selection.h"
#include "tournament/tournament.h"

namespace tournament {

void registerTournament(runtime::Catalog& catalog) {
    registerSelection(catalog);
}

}  // namespace tournament
