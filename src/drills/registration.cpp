/*
 * Enters the drills' kinds and screens in the catalog: the feeders and the serve judge directly,
 * the rest through three helper functions.
 */
#include <memory>
#include <string>

#include "drills/drill_results.h"
#include "drills/drill_screens.h"
#include "drills/drills.h"
#include "drills/feeder.h"
#include "drills/serve_judge.h"
#include "drills/training_menus.h"

namespace drills {

void registerDrills(runtime::Catalog& catalog, const char* scoreboard) {
    for (const FeederTable* table : kFeeders) {
        // The lambda copies the pointer; the table behind it has static storage.
        catalog.addKind(std::string(table->kind),
                        [table] { return std::make_unique<Feeder>(*table); });
    }
    catalog.addKind<FAULT_Train_Serve>();
    registerDrillResults(catalog);
    registerTrainingMenus(catalog);
    registerDrillScreens(catalog, scoreboard);
}

}  // namespace drills
