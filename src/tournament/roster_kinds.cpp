/*
 * Two invisible objects that do their whole work on creation: one loads HS, the other draws TT
 * from it.
 */
#include "tournament/roster_kinds.h"

#include "tournament/roster_loading.h"

namespace tournament {

void TDBRANK::create() {
    loadRoster(values());
}

void TDBTOURNOI::create() {
    drawBracket(values().tournament, world().rng());
}

void registerRosters(runtime::Catalog& catalog) {
    catalog.addKind<TDBRANK>();
    catalog.addKind<TDBTOURNOI>();
}

}  // namespace tournament
