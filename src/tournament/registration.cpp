#include "tournament/bracket_screen.h"
#include "tournament/tournament.h"

namespace tournament {

void registerTournament(runtime::Catalog& catalog) {
    registerBracketScreen(catalog);
}

}  // namespace tournament
