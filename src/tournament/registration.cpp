#include "tournament/tournament.h"
#include "tournament/trophy_button.h"

namespace tournament {

void registerTournament(runtime::Catalog& catalog) {
    registerTrophy(catalog);
}

}  // namespace tournament
