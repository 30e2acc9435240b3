/*
 * Registers the selector buttons, which are all instantiations of the Selector template, each over
 * its own SelectorEntry.
 */
#include "challenge/selectors.h"

namespace challenge {

void registerSelectors(runtime::Catalog& catalog) {
    catalog.addKind<MATCH_BArrow_Left_Adv>();
    catalog.addKind<MATCH_BArrow_Right_Adv>();
    catalog.addKind<MATCH_Select_CPU_Demo>();
    catalog.addKind<MATCH_Select_Player>();
    catalog.addKind<MATCH_Select_Points>();
}

}  // namespace challenge
