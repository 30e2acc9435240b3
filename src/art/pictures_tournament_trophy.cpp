/*
 * Paints the trophy from simple shapes and registers it as one picture. The parts are gathered on
 * a separate layer, so the finished silhouette casts a single shadow and no part shades another.
 */
#include "art/pictures_tournament_trophy.h"

#include <vector>

#include "art/paint.h"
#include "art/palette.h"

namespace art {

namespace {

constexpr Color kGoldLight{255, 232, 140, 255};
constexpr Color kGoldDeep{196, 128, 24, 255};
constexpr Color kPlinthTop{84, 52, 32, 255};
constexpr Color kPlinthBottom{46, 28, 18, 255};

// A gradient from left to right that makes a flat shape look round: dark at both edges, brightest
// at 35 percent. Callers pass the part's own extent; for the bowl, x 23 to 127, the bright streak
// falls near x 59.
Fill gold(double left, double right) {
    return Fill::linear(
        {left, 0}, {right, 0},
        {{0, kGoldDeep}, {0.35, kGoldLight}, {0.6, palette::kGold}, {1, kGoldDeep}});
}

void paintTrophy(Image& image, int, runtime::TextPainter&) {
    const double cx = kTrophyW / 2.0;
    // The cup: a wide rim narrowing to the stem.
    const Shape bowl = polygon({{cx - 52, 14},
                                {cx + 52, 14},
                                {cx + 48, 52},
                                {cx + 34, 86},
                                {cx + 12, 104},
                                {cx - 12, 104},
                                {cx - 34, 86},
                                {cx - 48, 52}});
    const Shape leftHandle = polyline(arcPoints({cx - 50, 46}, 18, 24, 80, 280), 7);
    const Shape rightHandle = polyline(arcPoints({cx + 50, 46}, 18, 24, -100, 100), 7);
    // Stem and neighbours overlap by 2 pixels, at y 102 to 104 under the bowl and 130 to 132 under
    // the foot, so no gap shows at the joins.
    const Shape stem = rect({cx - 7, 102, cx + 7, 132});
    const Shape knot = ellipse({cx, 118}, 13, 6);
    const Shape foot = roundRect({cx - 30, 130, cx + 30, 144}, 5);
    const Shape plinth = roundRect({cx - 44, 144, cx + 44, 192}, 6);

    Image cup(image.width(), image.height());
    fill(cup, leftHandle, gold(cx - 70, cx - 30));
    fill(cup, rightHandle, gold(cx + 30, cx + 70));
    fill(cup, stem, gold(cx - 7, cx + 7));
    fill(cup, knot, gold(cx - 13, cx + 13));
    fill(cup, foot, gold(cx - 30, cx + 30));
    // The bowl comes after handles and stem so that it covers them where they meet; the rim and
    // highlight must then follow it.
    fill(cup, bowl, gold(cx - 52, cx + 52));
    // The rim's opening and a highlight down the bowl.
    fill(cup, ellipse({cx, 15}, 52, 6), kGoldDeep);
    fill(cup, ellipse({cx, 15}, 46, 3.5), Color{120, 76, 12, 255});
    fill(cup, line({cx - 26, 28}, {cx - 16, 84}, 5), withAlpha(palette::kWhite, 0.5));
    fill(cup, plinth, Fill::linear({0, 144}, {0, 192}, kPlinthTop, kPlinthBottom));
    fill(cup, plinth.outline(2), withAlpha(palette::kGold, 0.6));
    fill(cup, roundRect({cx - 26, 158, cx + 26, 178}, 3), gold(cx - 26, cx + 26));
    shadowOf(image, cup, {0, 4}, 9, palette::kShadow);
    composite(image, cup);
}

}  // namespace

void addTrophyPictures(runtime::Assets& assets) {
    assets.addPicture(
        "Trophee",
        {.width = kTrophyW, .height = kTrophyH, .origin = {0, 0}, .frames = 1, .box = {}},
        paintTrophy);
}

}  // namespace art
