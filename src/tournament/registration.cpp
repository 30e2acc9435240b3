#include "tournament/tournament.h"

namespace tournament {

void registerTournament(runtime::Catalog&) {}

}  // namespace tournament
