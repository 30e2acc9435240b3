/*
 * Paints the panel behind the drills' result texts in a normal and a pressed version and registers
 * both. Every part is measured from one body rectangle, so shifting that rectangle sinks the
 * border, the inner line and the pill together when pressed.
 */
#include "art/pictures_drill_results.h"

#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"

namespace art {

namespace {

using runtime::TextPainter;

constexpr Color kPanelTop{8, 46, 26, 220};
constexpr Color kPanelBottom{4, 28, 16, 232};
constexpr double kPressDrop = 3;

void paintPanel(Image& image, bool pressed) {
    const double d = pressed ? kPressDrop : 0;
    // Unpressed, the body spans 8 to 512 across and 8 to 418 down. The larger gap below, 12 px, is
    // for the shadow and the 3 px drop.
    const Rect b{8, 8 + d, kDrillPanelW - 8.0, kDrillPanelH - 12.0 + d};
    const Shape shape = roundRect(b, 28);
    shadow(image, shape, {0, pressed ? 2.0 : 6.0}, pressed ? 6 : 14, palette::kShadow);
    const Color darken = palette::kSurroundEdge;
    fill(image, shape,
         Fill::linear({0, b.top}, {0, b.bottom}, pressed ? mix(kPanelTop, darken, 0.3) : kPanelTop,
                      pressed ? mix(kPanelBottom, darken, 0.3) : kPanelBottom));
    fill(image, shape.outline(pressed ? 5 : 4), withAlpha(runtime::kGreen, pressed ? 0.75 : 0.9));
    fill(image, roundRect({b.left + 10, b.top + 10, b.right - 10, b.bottom - 10}, 20).outline(1.5),
         withAlpha(runtime::kGreen, 0.25));

    // The "continue" pill at the bottom right, a chevron pointing on.
    const Rect pill{b.right - 104, b.bottom - 52, b.right - 20, b.bottom - 14};
    const Shape pillShape = roundRect(pill, 19);
    const Color pillTop = pressed ? Color{20, 150, 60, 255} : Color{54, 214, 96, 255};
    const Color pillBottom = pressed ? Color{8, 90, 36, 255} : Color{18, 132, 52, 255};
    glow(image, pillShape, pressed ? 4 : 8, withAlpha(runtime::kGreen, 0.35));
    fill(image, pillShape, Fill::linear({0, pill.top}, {0, pill.bottom}, pillTop, pillBottom));
    fill(image, pillShape.outline(2), withAlpha(palette::kWhite, pressed ? 0.25 : 0.45));
    const double cx = (pill.left + pill.right) / 2;
    const double cy = (pill.top + pill.bottom) / 2;
    // Two chevrons 18 px apart, each 10 px wide, form one double arrow.
    for (const double dx : {-12.0, 6.0}) {
        fill(image,
             polyline({{cx + dx - 6, cy - 10}, {cx + dx + 4, cy}, {cx + dx - 6, cy + 10}}, 4.5),
             palette::kWhite);
    }
}

}  // namespace

void addDrillResultPictures(runtime::Assets& assets) {
    // Both versions get the same touch box, so swapping the pictures while a finger is down
    // doesn't change where the panel answers.
    for (const bool pressed : {false, true}) {
        assets.addPicture(
            pressed ? "Bvert_Android_Press" : "Bvert_Android",
            centred(kDrillPanelW, kDrillPanelH, kDrillPanelBox),
            [pressed](Image& image, int, TextPainter&) { paintPanel(image, pressed); });
    }
}

}  // namespace art
