/*
 * Draws the venue floor and then the court over it, both tinted by the row that Open_Floor
 * selects.
 */
#include "play/venue.h"

#include <string>

#include "play/match_rules.h"

namespace play {

void TOURNOI_Background::create() {
    depth = kVenueDepth;
}

void TOURNOI_Background::draw(runtime::Canvas& canvas) const {
    const int floor = values().match.Open_Floor;
    // Must come before the lookup, since indexing a std::array checks no bounds; a refused floor
    // draws nothing.
    if (!validFloor(floor)) return;
    const FloorLook& look = kFloorLooks[static_cast<std::size_t>(floor)];
    runtime::PictureDraw ground{look.floor, 0, kFloorAt.x, kFloorAt.y};
    ground.tint = look.floorTint;
    canvas.picture(ground);
    runtime::PictureDraw court{kCourtPicture, 0, kCourtAt.x, kCourtAt.y};
    court.tint = look.courtTint;
    canvas.picture(court);
}

}  // namespace play
