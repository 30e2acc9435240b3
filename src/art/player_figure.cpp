#include "art/player_figure.h"

#include "art/palette.h"

namespace art {

void paintTopDownPlayer(Image& image, Vec2 body, double unit, const Outfit& outfit, double sway) {
    const double turn = 8 * sway;  // degrees the shoulders turn
    auto at = [&](double x, double y) {
        const Vec2 r = rotated({x * unit, y * unit}, turn);
        return Vec2{body.x + r.x, body.y + r.y};
    };
    fill(image, ellipse(at(0.05, 0.12), 0.62 * unit, 0.48 * unit), palette::kShadowSoft);

    Image layer(image.width(), image.height());
    // Feet in a ready stance, just showing under the body.
    fill(layer, ellipse(at(-0.28, 0.36), 0.1 * unit, 0.16 * unit, -10), palette::kShoe);
    fill(layer, ellipse(at(0.3, -0.3), 0.1 * unit, 0.16 * unit, 12), palette::kShoe);
    // Arms: the left one bent forward for balance, the right one out to the racket.
    const Vec2 leftHand = at(-0.5, -0.42);
    const Vec2 rightHand = at(0.62, -0.4 - 0.08 * sway);
    fill(layer, polyline({at(-0.4, 0.02), at(-0.56, -0.18), leftHand}, 0.16 * unit),
         palette::kSkin);
    fill(layer, polyline({at(0.4, 0.02), at(0.6, -0.14), rightHand}, 0.16 * unit), palette::kSkin);
    fill(layer, circle(leftHand, 0.09 * unit), palette::kSkinShade);

    // The racket, pointing forward and out.
    const double racketAngle = 64 - 14 * sway + turn;
    const auto r = [&](double x, double y) {
        return place(std::vector<Vec2>{{x, y}}, rightHand, racketAngle, unit).front();
    };
    fill(layer, line(r(-0.04, 0), r(0.28, 0), 0.08 * unit), palette::kGrip);
    fill(layer, line(r(0.26, 0), r(0.5, 0), 0.04 * unit), palette::kRacketFrame);
    const Shape head = ellipse(r(0.72, 0), 0.24 * unit, 0.18 * unit, racketAngle);
    fill(layer, head, withAlpha(palette::kRacketStrings, 0.35));
    for (int i = -2; i <= 2; ++i) {
        const double v = 0.06 * i;
        fill(layer, line(r(0.52, v * 0.9), r(0.92, v * 0.9), 0.012 * unit),
             palette::kRacketStrings);
    }
    fill(layer, head.outline(0.05 * unit), palette::kRacketFrame);

    // Shoulders and shirt, with trim over the shoulder seams.
    const Shape torso = ellipse(at(0, 0), 0.5 * unit, 0.27 * unit, turn);
    fill(layer, torso,
         Fill::linear(at(0, -0.27), at(0, 0.27), mix(outfit.shirt, palette::kWhite, 0.18),
                      outfit.shirt));
    fill(layer, line(at(-0.42, -0.02), at(-0.2, -0.2), 0.07 * unit), outfit.trim);
    fill(layer, line(at(0.42, -0.02), at(0.2, -0.2), 0.07 * unit), outfit.trim);
    fill(layer, torso.outline(0.03 * unit), withAlpha(palette::kSurroundEdge, 0.6));

    // The head from above: mostly hair, ears at the sides.
    fill(layer, circle(at(-0.2, 0.02), 0.06 * unit), palette::kSkinShade);
    fill(layer, circle(at(0.2, 0.02), 0.06 * unit), palette::kSkinShade);
    fill(layer, circle(at(0, 0.0), 0.2 * unit), palette::kHair);
    fill(layer, ellipse(at(-0.05, -0.07), 0.08 * unit, 0.05 * unit, turn),
         withAlpha(palette::kWhite, 0.18));

    shadowOf(image, layer, {2, 3}, 4, palette::kShadowSoft);
    composite(image, layer);
}

}  // namespace art
