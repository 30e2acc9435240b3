/*
 * Draws the main menu's buttons, title and ribbon and adds them to the assets by name. A button
 * goes through addButtonPair, which makes a normal and a pressed picture from one painter by
 * passing it a flag. The painters build a button in a fixed order: paintPlate lays down shadow,
 * gradient, floor pattern, gloss and rim, then the icon and the label go on top. They take their
 * coordinates from plateOf with the same flag, so plate, icon and words sink together.
 */
#include "art/pictures_menu.h"

#include <string>

#include "art/menu_icons.h"
#include "art/motifs.h"
#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"

namespace art {

namespace {

// Plates: each button is a rounded plate like a patch of court floor, an icon in a disc and
// a bold label. The pressed twin is darker and sits lower, as if pushed in.
enum class Floor { Wood, Lines, Plain };

struct Theme {
    Color top;
    Color bottom;
    Floor floor;
};

constexpr Theme kWood{{222, 158, 90, 255}, {150, 92, 46, 255}, Floor::Wood};
constexpr Theme kGreen{{54, 156, 96, 255}, {18, 88, 52, 255}, Floor::Lines};
constexpr Theme kBlue{{66, 134, 222, 255}, {26, 64, 144, 255}, Floor::Lines};
constexpr Theme kPurple{{150, 100, 214, 255}, {80, 46, 146, 255}, Floor::Plain};
constexpr Theme kTeal{{40, 176, 184, 255}, {16, 96, 112, 255}, Floor::Plain};
constexpr Theme kSlate{{92, 104, 116, 255}, {42, 50, 58, 255}, Floor::Plain};

constexpr double kMargin = 10;    // room for the shadow around the plate
constexpr double kPressDrop = 4;  // how far a pressed plate sinks
constexpr double kPressDarken = 0.28;

// Both states have the same size and differ in position: at 660 x 190 the plate spans 8 to 178
// when up and 12 to 182 when pressed. The 2 px taken off top and bottom leave more room below,
// where the shadow falls.
Rect plateOf(int w, int h, bool pressed) {
    const double drop = pressed ? kPressDrop : 0;
    return {kMargin, kMargin - 2 + drop, w - kMargin, h - kMargin - 2 + drop};
}

// Draws the pattern on a layer of its own, clips it to the plate's rounded outline and composites
// it over the gradient. The radius has to be the one the plate was filled with, or the pattern
// would miss or overrun the corners. Plain draws nothing, so its layer stays empty.
void paintFloor(Image& image, Rect plate, Floor floor, double radius) {
    Image grain(image.width(), image.height());
    const double w = plate.right - plate.left;
    const double h = plate.bottom - plate.top;
    if (floor == Floor::Wood) {
        // Planks across the plate, their joints staggered.
        const int rows = 4;
        // Starts at 1 because the plate's top edge already bounds the first plank: four rows need
        // three dividing lines.
        for (int i = 1; i < rows; ++i) {
            const double y = plate.top + h * i / rows;
            fill(grain, line({plate.left, y}, {plate.right, y}, 2), Color{70, 36, 12, 70});
        }
        for (int i = 0; i < rows; ++i) {
            const double y0 = plate.top + h * i / rows;
            // (i * 3) % 4 gives 0, 3, 2, 1 for the four rows, so no two joints share an x and
            // neighbours are at least 0.29 of the width apart.
            const double x = plate.left + w * (0.18 + 0.29 * ((i * 3) % 4));
            fill(grain, line({x, y0}, {x, y0 + h / rows}, 2), Color{70, 36, 12, 60});
            fill(grain,
                 line({plate.left + 20, y0 + h / rows * 0.45},
                      {plate.right - 40, y0 + h / rows * 0.55}, 1),
                 Color{255, 230, 190, 28});
        }
    } else if (floor == Floor::Lines) {
        // A court's lines, faint, running off the plate's right end.
        const Color c = withAlpha(palette::kWhite, 0.16);
        // The right edge lies 40 px past the plate, so the outline's closing line is clipped away
        // and the court seems to go on.
        const Rect court{plate.left + w * 0.34, plate.top + h * 0.16, plate.right + 40,
                         plate.bottom - h * 0.16};
        fill(grain, rect(court).outline(4), c);
        fill(grain,
             line({court.left, (court.top + court.bottom) / 2},
                  {court.right, (court.top + court.bottom) / 2}, 4),
             c);
        fill(grain,
             line({court.left + w * 0.2, court.top}, {court.left + w * 0.2, court.bottom}, 4), c);
    }
    // Keep the grain inside the plate.
    Image mask(image.width(), image.height());
    // The mask works in reverse: filled everywhere, then emptied where the plate is, so its alpha
    // tells how much of a pixel lies outside the plate.
    fill(mask, rect({0, 0, double(image.width()), double(image.height())}), palette::kWhite);
    cut(mask, roundRect(plate, radius));
    Image clipped = grain;
    for (int y = 0; y < clipped.height(); ++y) {
        Color* row = clipped.row(y);
        const Color* m = mask.row(y);
        for (int x = 0; x < clipped.width(); ++x) {
            // Scales alpha by the part of the pixel inside the plate: a mask of 0 keeps it, 255
            // clears it, and on a smoothed edge 128 turns an alpha of 70 into 34. The product is
            // computed as int and reaches at most 65025 before the division brings it back into a
            // byte.
            row[x].a = static_cast<std::uint8_t>(row[x].a * (255 - m[x].a) / 255);
        }
    }
    composite(image, clipped);
}

// Paints all of a button but its icon and words. w and h must match the size the picture was added
// with, since plateOf measures the plate from them while the floor layers use the image's own
// size.
void paintPlate(Image& image, int w, int h, const Theme& theme, bool pressed, double radius) {
    const Rect plate = plateOf(w, h, pressed);
    const Shape shape = roundRect(plate, radius);
    if (pressed) {
        shadow(image, shape, {0, 1}, 4, palette::kShadow);
    } else {
        shadow(image, shape, {0, 5}, 10, palette::kShadow);
    }
    const Color top = pressed ? mix(theme.top, palette::kSurroundEdge, kPressDarken) : theme.top;
    const Color bottom =
        pressed ? mix(theme.bottom, palette::kSurroundEdge, kPressDarken) : theme.bottom;
    fill(image, shape, Fill::linear({0, plate.top}, {0, plate.bottom}, top, bottom));
    paintFloor(image, plate, theme.floor, radius);
    // A gloss on the upper half, and a thin light rim.
    const Rect gloss{plate.left + 6, plate.top + 4, plate.right - 6,
                     plate.top + (plate.bottom - plate.top) * 0.48};
    // The gloss sits 6 px in from the sides, hence the radius smaller by 6, and fades to nothing
    // at its lower edge so that no line shows across the plate.
    fill(image, roundRect(gloss, radius - 6),
         Fill::linear({0, gloss.top}, {0, gloss.bottom},
                      withAlpha(palette::kWhite, pressed ? 0.08 : 0.2),
                      withAlpha(palette::kWhite, 0)));
    fill(image, roundRect(plate, radius).outline(3),
         withAlpha(palette::kWhite, pressed ? 0.18 : 0.34));
}

// The words get a layer of their own so that shadowOf can shape the shadow from the letters; the
// shadow goes down first, the letters over it.
void label(Image& image, runtime::TextPainter& text, Vec2 at, const std::string& words,
           const char* font, bool pressed, double scale = 1) {
    Image layer(image.width(), image.height());
    const Color c = pressed ? Color{226, 230, 226, 255} : palette::kWhite;
    text.text(layer, at.x, at.y, words, font, c, scale, true);
    shadowOf(image, layer, {0, 3}, 5, palette::kShadow);
    composite(image, layer);
}

void iconDisc(Image& image, Vec2 at, double r, bool pressed) {
    fill(image, circle(at, r), withAlpha(palette::kSurroundEdge, pressed ? 0.32 : 0.24));
    fill(image, ring(at, r - 2, 3), withAlpha(palette::kWhite, 0.4));
}

// --- wide plates: Training, Match, Tournament ---------------------------------------------
constexpr int kWideW = 660;
constexpr int kWideH = 190;
constexpr double kWideRadius = 38;

enum class Icon { Shuttle, Rackets, Cup, Player, Question };

struct Plate {
    const char* name;
    const char* words;
    Theme theme;
    Icon icon;
};

void paintIcon(Image& image, runtime::TextPainter& text, Icon icon, Vec2 at, double size) {
    switch (icon) {
        case Icon::Shuttle: {
            Image layer(image.width(), image.height());
            paintShuttlecock(layer, {at.x + 0.22 * size, at.y - 0.22 * size}, size * 0.95, 42);
            shadowOf(image, layer, {0, 3}, 5, palette::kShadow);
            composite(image, layer);
            break;
        }
        case Icon::Rackets:
            paintRacketsIcon(image, at, size);
            break;
        case Icon::Cup:
            paintCupIcon(image, at, size);
            break;
        case Icon::Player:
            paintPlayerIcon(image, at, size, palette::kWhite);
            break;
        case Icon::Question: {
            Image layer(image.width(), image.height());
            // The glyph is scaled to the icon size instead of having its own font: size 78 on a
            // half plate gives a scale of 0.87.
            text.text(layer, at.x, at.y, "?", "Font_Art_Menu_Title", palette::kWhite, size / 90,
                      true);
            shadowOf(image, layer, {0, 3}, 5, palette::kShadow);
            composite(image, layer);
            break;
        }
    }
}

void paintWide(Image& image, runtime::TextPainter& text, const Plate& p, bool pressed) {
    paintPlate(image, kWideW, kWideH, p.theme, pressed, kWideRadius);
    const Rect plate = plateOf(kWideW, kWideH, pressed);
    const double mid = (plate.top + plate.bottom) / 2;
    const Vec2 icon{plate.left + 94, mid};
    iconDisc(image, icon, 62, pressed);
    paintIcon(image, text, p.icon, icon, 100);
    // Centres the words in the space right of the icon: with the plate from 10 to 650 that space
    // is 190 to 626, so x is 408, while the disc ends at 166.
    label(image, text, {(plate.left + 180 + plate.right - 24) / 2, mid}, p.words, "Font_Art_Button",
          pressed);
}

// --- half plates: My Player, Help ------------------------------------------------------
constexpr int kHalfW = 330;
constexpr int kHalfH = 200;
constexpr double kHalfRadius = 34;

void paintHalf(Image& image, runtime::TextPainter& text, const Plate& p, bool pressed) {
    paintPlate(image, kHalfW, kHalfH, p.theme, pressed, kHalfRadius);
    const Rect plate = plateOf(kHalfW, kHalfH, pressed);
    const double cx = (plate.left + plate.right) / 2;
    // Icon above, words below: on the unpressed plate, 8 to 188, the disc is centred at 74 and
    // ends at 122, and the words sit at 150.
    const Vec2 icon{cx, plate.top + 66};
    iconDisc(image, icon, 48, pressed);
    paintIcon(image, text, p.icon, icon, 78);
    label(image, text, {cx, plate.bottom - 38}, p.words, "Font_Art_Button_Small", pressed);
}

// --- the back button --------------------------------------------------------------------
constexpr int kBackW = 320;
constexpr int kBackH = 112;
constexpr double kBackRadius = 30;

void paintBack(Image& image, runtime::TextPainter& text, bool pressed) {
    paintPlate(image, kBackW, kBackH, kSlate, pressed, kBackRadius);
    const Rect plate = plateOf(kBackW, kBackH, pressed);
    const double mid = (plate.top + plate.bottom) / 2;
    const Vec2 disc{plate.left + 52, mid};
    fill(image, circle(disc, 28), withAlpha(palette::kWhite, pressed ? 0.75 : 0.95));
    // An open chevron pointing left: its tip is 8 px left of the disc's centre, its two ends 6 px
    // right of it.
    fill(image,
         polyline({{disc.x + 6, disc.y - 13}, {disc.x - 8, disc.y}, {disc.x + 6, disc.y + 13}}, 7),
         kSlate.bottom);
    label(image, text, {(plate.left + 96 + plate.right - 20) / 2, mid}, "BACK",
          "Font_Art_Button_Small", pressed);
}

// --- titles -----------------------------------------------------------------------------
constexpr int kTitleW = 640;
constexpr int kTitleH = 100;

void paintMenuTitle(Image& image, int, runtime::TextPainter& text) {
    Image layer(image.width(), image.height());
    text.text(layer, kTitleW / 2.0, kTitleH / 2.0 - 2, "MAIN MENU", "Font_Art_Menu_Title",
              palette::kWhite, 1, true);
    shadowOf(image, layer, {0, 4}, 8, palette::kShadow);
    composite(image, layer);
}

constexpr int kRibbonW = 400;
constexpr int kRibbonH = 48;

void paintMenuRibbon(Image& image, int, runtime::TextPainter& text) {
    // The ribbon is 36 px high, from 5 to 41, so the radius of 18 rounds its ends fully; the 7 px
    // below it leave room for the shadow.
    const Rect r{8, 5, kRibbonW - 8.0, kRibbonH - 7.0};
    const Shape ribbon = roundRect(r, 18);
    shadow(image, ribbon, {0, 3}, 6, palette::kShadow);
    fill(image, ribbon, Fill::linear({0, r.top}, {0, r.bottom}, palette::kGold, palette::kAccent));
    text.text(image, kRibbonW / 2.0, (r.top + r.bottom) / 2, "CHOOSE YOUR GAME", "Font_Art_Tagline",
              palette::kInk, 0.9, true);
}

void addButtonPair(runtime::Assets& assets, const std::string& name, int w, int h, Rect box,
                   std::function<void(Image&, runtime::TextPainter&, bool)> paint) {
    // Both twins get the same info, and the callers here pass the unpressed plate as box, so
    // pressing a button moves the drawing but not its box. The painter is copied into both
    // callbacks because the parameter ends with this call.
    const runtime::PictureInfo info = centred(w, h, box);
    assets.addPicture(name, info, [paint](Image& image, int, runtime::TextPainter& text) {
        paint(image, text, false);
    });
    assets.addPicture(
        name + "_Press", info,
        [paint](Image& image, int, runtime::TextPainter& text) { paint(image, text, true); });
}

}  // namespace

void addMenuPictures(runtime::Assets& assets) {
    const Plate wide[] = {
        {"Court_Wood_Dark", "TRAINING", kWood, Icon::Shuttle},
        {"Court_Green_Dark", "MATCH", kGreen, Icon::Rackets},
        {"Court_Blue_Dark", "TOURNAMENT", kBlue, Icon::Cup},
    };
    for (const Plate& p : wide) {
        // p is captured by value because the array is local and gone once this function returns;
        // the strings it points to are literals and stay valid.
        addButtonPair(assets, p.name, kWideW, kWideH, plateOf(kWideW, kWideH, false),
                      [p](Image& image, runtime::TextPainter& text, bool pressed) {
                          paintWide(image, text, p, pressed);
                      });
    }
    const Plate half[] = {
        {"MY_PLAYER", "MY PLAYER", kPurple, Icon::Player},
        {"HELP", "HELP", kTeal, Icon::Question},
    };
    for (const Plate& p : half) {
        addButtonPair(assets, p.name, kHalfW, kHalfH, plateOf(kHalfW, kHalfH, false),
                      [p](Image& image, runtime::TextPainter& text, bool pressed) {
                          paintHalf(image, text, p, pressed);
                      });
    }
    addButtonPair(assets, "Court_Back", kBackW, kBackH, plateOf(kBackW, kBackH, false),
                  [](Image& image, runtime::TextPainter& text, bool pressed) {
                      paintBack(image, text, pressed);
                  });
    assets.addPicture("Titre_Android", centred(kTitleW, kTitleH), paintMenuTitle);
    assets.addPicture("Titre_Android2", centred(kRibbonW, kRibbonH), paintMenuRibbon);
}

}  // namespace art
