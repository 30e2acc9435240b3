/*
 * Draws the start screen's title and the court behind the menus from shapes, gradients and text.
 * addStartPictures hands one painter for each to Assets, together with the picture's name and
 * size. Both painters work from back to front, so the order of their fills matters. The title goes
 * from emblem to shuttle, name and ribbon, and the backdrop from surround to field to a separate
 * layer that paintCourtLines fills. The court's measures are worked out at compile time from its
 * top and bottom edges, so the lines and the net move together when those change.
 */
#include "art/pictures_start.h"

#include "art/motifs.h"
#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"

namespace art {

namespace {

// --- Titre_QLW: emblem on the left, the name and a ribbon on the right -------------------
constexpr int kTitleW = 720;
constexpr int kTitleH = 220;
constexpr Vec2 kEmblem{110, 110};
constexpr double kEmblemR = 92;
constexpr double kTextX = 462;  // centre of the name and the ribbon
constexpr double kNameY = 82;
// Its middle, (270 + 654) / 2 = 462, equals kTextX, so shifting the ribbon sideways means shifting
// that constant too.
constexpr Rect kRibbon{270, 140, 654, 188};

// The first two values are the frame numbers paintTitle compares against; kTitleFrames is the
// count used on registration. Any frame other than kTitleWarm is painted green.
enum TitleFrame { kTitleGreen = 0, kTitleWarm = 1, kTitleFrames = 2 };

void paintTitle(Image& image, int frame, runtime::TextPainter& text) {
    const bool warm = frame == kTitleWarm;
    const Shape disc = circle(kEmblem, kEmblemR);
    shadow(image, disc, {0, 4}, 10, palette::kShadow);
    if (warm) {
        fill(image, disc,
             Fill::radial({kEmblem.x - 30, kEmblem.y - 36}, kEmblemR * 1.5, palette::kGold,
                          palette::kAccentDeep));
    } else {
        fill(image, disc,
             Fill::radial({kEmblem.x - 30, kEmblem.y - 36}, kEmblemR * 1.5, palette::kCourtLight,
                          palette::kCourtDeep));
    }
    fill(image, ring(kEmblem, kEmblemR - 4, 8), palette::kWhite);
    fill(image, ring(kEmblem, kEmblemR - 17, 2), withAlpha(palette::kWhite, 0.45));
    // The shuttle climbing to the upper right, lifted off the disc by its shadow.
    Image shuttle(image.width(), image.height());
    paintShuttlecock(shuttle, {kEmblem.x + 30, kEmblem.y - 25}, 128, 40);
    // The shadow must go down before the shuttle is composited, or it would darken the shuttle
    // itself. It is cast from what the layer holds, which is why the shuttle is painted alone on
    // its own layer.
    shadowOf(image, shuttle, {3, 5}, 6, palette::kShadow);
    composite(image, shuttle);

    // The name, with a soft shadow under its letters.
    Image name(image.width(), image.height());
    text.text(name, kTextX, kNameY, "BADMINTON", "Font_Art_Title", palette::kWhite, 1, true);
    shadowOf(image, name, {0, 4}, 8, palette::kShadow);
    composite(image, name);

    // The radius is half the ribbon's height of 48, which makes both ends half circles.
    const Shape ribbon = roundRect(kRibbon, 24);
    shadow(image, ribbon, {0, 3}, 8, palette::kShadow);
    if (warm) {
        fill(image, ribbon,
             Fill::linear({0, kRibbon.top}, {0, kRibbon.bottom}, palette::kGold, palette::kAccent));
    } else {
        fill(image, ribbon, palette::kWhite);
    }
    const double midY = (kRibbon.top + kRibbon.bottom) / 2;
    text.text(image, kTextX, midY, "SMASH TOUR", "Font_Art_Tagline", palette::kInk, 1, true);
}

// --- BG_Menu: a court seen from above, dimmed behind the menus ---------------------------
constexpr Rect kField{48, 96, 792, 1404};

// A court's proportions (13.4 m by 6.1 m), fitted to the field.
constexpr double kCourtTop = 160;
constexpr double kCourtBottom = 1340;
// Pixels per metre: 1180 / 13.4 is about 88.06. The width uses the same scale, 3.05 m to each side
// of the screen's middle, or about 537 pixels in all.
constexpr double kMetre = (kCourtBottom - kCourtTop) / 13.4;
constexpr double kCourtLeft = kScreenW / 2.0 - 3.05 * kMetre;
constexpr double kCourtRight = kScreenW / 2.0 + 3.05 * kMetre;
constexpr double kNetY = (kCourtTop + kCourtBottom) / 2;
constexpr double kSinglesInset = 0.46 * kMetre;
// About 174.4 pixels from the net at y 750, which puts the two service lines near 575.6 and 924.4.
constexpr double kShortService = 1.98 * kMetre;
constexpr double kLongService = 0.76 * kMetre;
constexpr double kLineWidth = 4;

void paintCourtLines(Image& layer) {
    const Color white = palette::kWhite;
    fill(layer, rect({kCourtLeft, kCourtTop, kCourtRight, kCourtBottom}).outline(kLineWidth),
         white);
    const double cx = kScreenW / 2.0;
    // The second point must not lie left of or above the first, because half the line width is
    // taken from the first and added to the second. A vertical segment has no width of its own: cx
    // - 2 to cx + 2 makes the 4 pixel line. The same growth at the ends closes the corners where
    // lines meet.
    struct Segment {
        double x1, y1, x2, y2;
    };
    const Segment segments[] = {
        {kCourtLeft + kSinglesInset, kCourtTop, kCourtLeft + kSinglesInset, kCourtBottom},
        {kCourtRight - kSinglesInset, kCourtTop, kCourtRight - kSinglesInset, kCourtBottom},
        {kCourtLeft, kNetY - kShortService, kCourtRight, kNetY - kShortService},
        {kCourtLeft, kNetY + kShortService, kCourtRight, kNetY + kShortService},
        {kCourtLeft, kCourtTop + kLongService, kCourtRight, kCourtTop + kLongService},
        {kCourtLeft, kCourtBottom - kLongService, kCourtRight, kCourtBottom - kLongService},
        {cx, kCourtTop, cx, kNetY - kShortService},
        {cx, kNetY + kShortService, cx, kCourtBottom},
    };
    for (const Segment& s : segments) {
        fill(layer,
             rect({s.x1 - kLineWidth / 2, s.y1 - kLineWidth / 2, s.x2 + kLineWidth / 2,
                   s.y2 + kLineWidth / 2}),
             white);
    }
    // The net, a little past the sidelines, with its posts.
    fill(layer, rect({kCourtLeft - 14, kNetY - 4, kCourtRight + 14, kNetY + 4}), white);
    fill(layer, circle({kCourtLeft - 16, kNetY}, 9), white);
    fill(layer, circle({kCourtRight + 16, kNetY}, 9), white);
}

void paintMenuBackground(Image& image, int, runtime::TextPainter&) {
    const Rect screen{0, 0, kScreenW, kScreenH};
    fill(image, rect(screen), palette::kSurround);
    // Clear out to 45 percent of the radius, then rising to the full edge colour, so the middle
    // keeps the surround painted just before. The inner stop is the edge colour at alpha 0, so
    // only the opacity changes along the way.
    fill(image, rect(screen),
         Fill::radial(
             {kScreenW / 2.0, kScreenH / 2.0}, kScreenH * 0.62,
             {{0.45, withAlpha(palette::kSurroundEdge, 0)}, {1.0, palette::kSurroundEdge}}));

    const Shape field = roundRect(kField, 28);
    shadow(image, field, {0, 8}, 24, palette::kShadow);
    fill(
        image, field,
        Fill::linear({0, kField.top}, {0, kField.bottom},
                     {{0, palette::kCourtDeep}, {0.5, palette::kCourt}, {1, palette::kCourtDeep}}));
    // Mowing bands, barely there.
    fill(image, field,
         Fill::stripes(kField,
                       {{255, 255, 255, 5},
                        {255, 255, 255, 0},
                        {255, 255, 255, 5},
                        {255, 255, 255, 0},
                        {255, 255, 255, 5},
                        {255, 255, 255, 0},
                        {255, 255, 255, 5},
                        {255, 255, 255, 0},
                        {255, 255, 255, 5},
                        {255, 255, 255, 0}},
                       Bands::Horizontal));
    fill(image, field,
         Fill::radial({kScreenW / 2.0, kNetY}, 560, withAlpha(palette::kCourtLight, 0.35),
                      withAlpha(palette::kCourtLight, 0)));
    // Lines in their own layer, so crossings are not brighter than the lines.
    Image lines(image.width(), image.height());
    paintCourtLines(lines);
    // Only the alpha of kLineFaint is used; the layer is already white.
    composite(image, lines, palette::kLineFaint.a / 255.0);
    fill(image, roundRect(kField, 28).outline(3), withAlpha(palette::kWhite, 0.08));
}

}  // namespace

void addStartPictures(runtime::Assets& assets) {
    assets.addPicture("Titre_QLW", centred(kTitleW, kTitleH, kTitleFrames), paintTitle);
    assets.addPicture("BG_Menu", kWholeScreen, paintMenuBackground);
}

}  // namespace art
