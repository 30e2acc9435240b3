#include "art/pictures_feedback.h"

#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"

namespace art {

namespace {

// Drawn at twice this size on the court: 88 px across, about a stride.
constexpr int kTargetSide = 44;
constexpr Vec2 kTargetCentre{kTargetSide / 2.0, kTargetSide / 2.0};

// Painted lines on the floor: a white ring, an orange ring and a bull's eye, light enough
// that the players and shadows over it stay readable.
void paintTarget(Image& image, int, runtime::TextPainter&) {
    const Vec2 c = kTargetCentre;
    fill(image, circle(c, 20.5), withAlpha(palette::kCourtLight, 0.35));
    fill(image, ring(c, 19.5, 2.2), withAlpha(palette::kLine, 0.85));
    fill(image, ring(c, 12.5, 2.6), withAlpha(palette::kAccent, 0.9));
    fill(image, circle(c, 5), withAlpha(palette::kAccent, 0.95));
    // The cross hairs, broken around the bull's eye.
    for (const double s : {-1.0, 1.0}) {
        fill(image, line({c.x + s * 8, c.y}, {c.x + s * 17, c.y}, 1.4),
             withAlpha(palette::kLine, 0.7));
        fill(image, line({c.x, c.y + s * 8}, {c.x, c.y + s * 17}, 1.4),
             withAlpha(palette::kLine, 0.7));
    }
}

}  // namespace

void addFeedbackPictures(runtime::Assets& assets) {
    assets.addPicture("Cible2", centred(kTargetSide, kTargetSide), paintTarget);
}

}  // namespace art
