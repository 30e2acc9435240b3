/*
 * Bundles registerReach and registerStamina into the one call that registerRally makes.
 */
#include "rally/reach.h"
#include "rally/stamina.h"

namespace rally {

void registerReachAndStamina(runtime::Catalog& catalog) {
    registerReach(catalog);
    registerStamina(catalog);
}

}  // namespace rally
