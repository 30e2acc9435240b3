/*
 * Carries out the presses of the creation screen's buttons: each act() changes the shared game
 * values, leaves for another screen, or does both.
 */
#include "shell/player_creation_buttons.h"

#include "shell/career_home.h"

namespace shell {

void CursorArrow::act() {
    auto& g = values();
    Cursor c = cursorOf(g);
    // The step may leave the grid: Right from column 11 stores 12, which Name_Input settles in its
    // late step.
    nudgeCursor(c, move_);
    setCursor(g, c);
}

void EDIT_Valid::act() {
    auto& g = values();
    selectAt(g.shell.username, cursorOf(g), SelectForm::Touch);
}

void CountryArrow::act() {
    auto& g = values();
    g.creation.NB_FLAG = steppedCountry(g.creation.NB_FLAG, delta_);
}

void EDIT_Confirm_obj::act() {
    // The commit comes first, so the profile is already the new player's when the menu opens.
    commitNewPlayer(values(), xpSpeed());
    world().goTo(mainMenu());
}

void EDIT_RETURN::act() {
    world().goTo(kCareerHomeScreen);
}

void addPlayerCreationButtons(runtime::Catalog& catalog) {
    catalog.addKind<EDIT_Name_Left>();
    catalog.addKind<EDIT_Name_Right>();
    catalog.addKind<EDIT_Name_Up>();
    catalog.addKind<EDIT_Name_Down>();
    catalog.addKind<EDIT_Valid>();
    catalog.addKind<MATCH_BArrow_Left_Flag>();
    catalog.addKind<MATCH_BArrow_Right_Flag>();
    catalog.addKind<EDIT_Confirm_obj>();
    catalog.addKind<EDIT_Confirm_obj_Demo>();
    catalog.addKind<EDIT_RETURN>();
}

}  // namespace shell
