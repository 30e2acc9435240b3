/*
 * Registers the opponent's pictures and the recovery zones as names, sizes and closures that paint
 * one frame at a time. The slot table drives the figures: a slot's role picks the animation, its
 * facing picks the view, and its frame count sets the length of both picture and animation. The
 * outfit changes just the name and the kit.
 */
#include "art/pictures_adv.h"

#include <set>
#include <string>

#include "art/figure_motion.h"
#include "art/opponent_poses.h"
#include "art/outfits.h"
#include "art/palette.h"
#include "art/picture_info.h"
#include "rally/opponent/adv_pictures.h"
#include "rally/opponent/adv_tables.h"

namespace art {

namespace {

void paintOpponent(Image& image, int frame, const rally::AdvSlot& slot, const Kit& kit) {
    // Net slots are painted facing down; any other facing value falls through to the right.
    const FigureView view{rally::kAdvOrigin, kFigureUnit,
                          slot.facing == rally::AdvFacing::Net ? kFacingDown : kFacingRight};
    paintAnimation(image, view, kit, animationOf(opponentAnimations(), slot.role), frame,
                   slot.frames);
}

// A faint ring on the floor: the area where the opponent counts as back in position.
void paintZone(Image& image, int diameter) {
    const double r = diameter / 2.0;
    const Vec2 c{r, r};
    fill(image, circle(c, r - 1), withAlpha(palette::kWhite, 0.05));
    fill(image, ring(c, r - 2, 2), withAlpha(palette::kWhite, 0.22));
}

}  // namespace

void addOpponentPictures(runtime::Assets& assets) {
    for (int outfit = 1; outfit <= rally::kAdvOutfits; ++outfit) {
        // The set starts empty for each outfit, and the first slot with a given name decides the
        // frames and pose of the shared picture.
        std::set<std::string> done;
        for (int slot = 0; slot < rally::kAdvSlots; ++slot) {
            const std::string name = rally::advPicture(outfit, slot);
            // The victory picture is the user's player's; repeated slots share one picture.
            if (slot == rally::kAdvVictorySlot || !done.insert(name).second) continue;
            // The painter holds a reference to this entry, so it must point into the table, which
            // outlives the loop, and not at a local copy.
            const rally::AdvSlot& s = rally::kAdvSlotTable[static_cast<std::size_t>(slot)];
            assets.addPicture(name,
                              figurePicture(rally::kAdvPictureSide, rally::kAdvBodyBox, s.frames),
                              [&s, outfit](Image& image, int frame, runtime::TextPainter&) {
                                  paintOpponent(image, frame, s, kitFor(outfit));
                              });
        }
    }
    for (const rally::CenterZoneSize& zone : rally::kCenterZoneSizes) {
        const int d = zone.diameter;
        assets.addPicture(std::string(zone.name), centred(d, d),
                          [d](Image& image, int, runtime::TextPainter&) { paintZone(image, d); });
    }
}

}  // namespace art
