/*
 * Connects the bracket's game objects to the drawing functions, passing each object's stored
 * screen and the current values, and registers the four concrete kinds with the catalog.
 */
#include "tournament/bracket_screen.h"

#include "tournament/bracket_drawing.h"

namespace tournament {

void BracketFrame::draw(runtime::Canvas& canvas) const {
    drawBracketFrame(canvas, values(), screen_);
}

void BracketResults::draw(runtime::Canvas& canvas) const {
    drawBracketResults(canvas, values(), screen_);
}

void registerBracketScreen(runtime::Catalog& catalog) {
    catalog.addKind<AFFICH_TOURNOI_Init>();
    catalog.addKind<AFFICH_TOURNOI>();
    catalog.addKind<Moteur>();
    catalog.addKind<Moteur2>();
}

}  // namespace tournament
