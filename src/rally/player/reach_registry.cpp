/*
 * Registers the reach tests and stamina keepers through one call.
 */
#include "rally/player/reach.h"
#include "rally/player/stamina.h"

namespace rally {

void registerReachAndStamina(runtime::Catalog& catalog) {
    registerReach(catalog);
    registerStamina(catalog);
}

}  // namespace rally
