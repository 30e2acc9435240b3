/*
 * Paints the training screen's pictures: a button for each drill and level, a title for each
 * drill's row, the check and padlock marks, the screen title and the band behind a row.
 * addTrainingPictures takes the button and row names from the drills tables and binds each painter
 * to its drill kind. That kind is the index into both kDrillTones and kFlights, so their rows must
 * follow the order of the enum. Level buttons and row titles share paintDrillIcon, which draws a
 * flight curve over a net and works at any size.
 */
#include "art/pictures_training.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "art/motifs.h"
#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"
#include "art/setup_plates.h"
#include "drills/drill_kinds.h"

namespace art {

namespace {

using runtime::TextPainter;

// Each drill keeps the colour of one main-menu plate, so the rows read apart at a glance.
constexpr std::array<Tone, drills::kDrillKinds> kDrillTones{{
    {{222, 158, 90, 255}, {150, 92, 46, 255}},   // clear: the training plate's wood
    {{54, 156, 96, 255}, {18, 88, 52, 255}},     // drop
    {{66, 134, 222, 255}, {26, 64, 144, 255}},   // drive and smash
    {{150, 100, 214, 255}, {80, 46, 146, 255}},  // serve
}};
constexpr Tone kTitleTone{palette::kAccent, palette::kAccentDeep};

// Writes the words on a layer of their own so the shadow takes the shape of the letters. The
// pressed look only dulls the white; moving the text down with the plate is left to the caller.
void label(Image& image, TextPainter& text, Vec2 at, std::string_view words, std::string_view font,
           bool pressed, double scale = 1) {
    Image layer(image.width(), image.height());
    const Color c = pressed ? Color{226, 230, 226, 255} : palette::kWhite;
    text.text(layer, at.x, at.y, words, font, c, scale, true);
    shadowOf(image, layer, {0, 2.5}, 4, palette::kShadow);
    composite(image, layer);
}

// --- drill icons: the shuttle's flight over a net, seen from the side --------------------
// A quadratic curve in units of the icon's half size, from the striker's side (left).
struct Flight {
    Vec2 from;
    // The curve is pulled towards this point but does not pass through it, so it lies well beyond
    // the height the shuttle reaches.
    Vec2 bend;
    Vec2 to;
};

constexpr std::array<Flight, drills::kDrillKinds> kFlights{{
    {{-0.9, 0.55}, {-0.05, -1.65}, {0.85, 0.5}},   // clear: high and deep
    {{-0.9, -0.55}, {-0.15, -0.75}, {0.3, 0.55}},  // drop: falls just past the net
    {{-0.9, -0.1}, {0, -0.22}, {0.9, 0.05}},       // drive: flat and fast
    {{-0.75, 0.5}, {-0.3, -0.85}, {0.75, -0.15}},  // serve: up from under the waist
}};

// Takes t from 0 at from to 1 at to. Halfway through the clear, y is 0.25 * 0.55 + 0.5 * -1.65 +
// 0.25 * 0.5 = -0.5625, about a third of the bend's height. Negative y is up.
Vec2 along(const Flight& f, double t) {
    const double u = 1 - t;
    return {u * u * f.from.x + 2 * u * t * f.bend.x + t * t * f.to.x,
            u * u * f.from.y + 2 * u * t * f.bend.y + t * t * f.to.y};
}

void paintDrillIcon(Image& image, drills::DrillKind kind, Vec2 at, double half) {
    // Maps icon units to pixels around at. Line widths are given in pixels and do not pass through
    // here, so strokes stay equally thick in the small row icon and the larger button icon.
    auto p = [&](Vec2 v) { return Vec2{at.x + v.x * half, at.y + v.y * half}; };
    Image layer(image.width(), image.height());
    // The floor and the net.
    fill(layer, line(p({-0.95, 0.78}), p({0.95, 0.78}), 2.5), withAlpha(palette::kWhite, 0.55));
    fill(layer, line(p({0, 0.78}), p({0, 0.12}), 3), palette::kWhite);
    const Flight& f = kFlights[static_cast<std::size_t>(kind)];
    std::vector<Vec2> points;
    // 24 steps make 25 points, with both ends of the curve included.
    for (int i = 0; i <= 24; ++i) points.push_back(p(along(f, i / 24.0)));
    // Dashes: the flight is a path, not a thing.
    for (std::size_t i = 0; i + 1 < points.size() - 2; i += 2) {
        // Every other step is drawn. The last dash joins points 20 and 21, which leaves room for
        // the shuttle at point 24.
        fill(layer, line(points[i], points[i + 1], 2.6), withAlpha(palette::kWhite, 0.9));
    }
    if (kind == drills::DrillKind::Drive) {
        for (int k = 0; k < 2; ++k) {
            const double y = -0.42 + 0.5 * k;
            fill(layer, line(p({-0.7, y}), p({-0.25, y}), 2), withAlpha(palette::kWhite, 0.5));
        }
    }
    const Vec2 end = points.back();
    // Two steps before the end, so the direction is that of the final stretch of the flight.
    const Vec2 before = points[points.size() - 3];
    // Image y grows downwards, so the difference is negated to make a climb a positive angle. The
    // drop ends 0.077 to the right and 0.206 lower, which gives about -70 degrees.
    const double angle = std::atan2(-(end.y - before.y), end.x - before.x) * 180 / std::numbers::pi;
    paintShuttlecock(layer, end, half * 0.62, angle);
    shadowOf(image, layer, {0, 2}, 4, palette::kShadow);
    composite(image, layer);
}

// --- level buttons -----------------------------------------------------------------------
constexpr int kLevelW = 150;
constexpr int kLevelH = 110;
// Used for painting the plate and also passed on registration, so the two cannot drift apart.
constexpr Rect kLevelBody{9, 10, kLevelW - 9.0, 96};

void paintLevelButton(Image& image, TextPainter& text, drills::DrillKind kind, int level,
                      bool pressed) {
    paintPlate(image, kLevelBody, 22, kDrillTones[static_cast<std::size_t>(kind)], pressed);
    // The plate gets the pressed flag, but the disc, number and pips are placed here and need the
    // same drop to move with it.
    const double d = pressed ? kPressDrop : 0;
    const double mid = (kLevelBody.top + kLevelBody.bottom) / 2 + d;
    const Vec2 disc{kLevelBody.left + 40, mid};
    fill(image, circle(disc, 32), withAlpha(palette::kSurroundEdge, pressed ? 0.34 : 0.26));
    fill(image, ring(disc, 30, 2.5), withAlpha(palette::kWhite, 0.35));
    paintDrillIcon(image, kind, disc, 26);
    const double numberX = kLevelBody.right - 36;
    // Levels count from 0 in the code and from 1 on the button.
    label(image, text, {numberX, mid - 7}, std::to_string(level + 1), "Font_Art_Button", pressed);
    // Four pips under the number, as many lit as the level.
    for (int i = 0; i < drills::kDrillLevels; ++i) {
        // Starting 18 to the left with steps of 12 centres exactly four pips under the number:
        // offsets -18, -6, 6 and 18. Another kDrillLevels would need another start.
        const Vec2 c{numberX - 18 + 12 * i, kLevelBody.bottom - 13 + d};
        fill(image, circle(c, 4),
             i <= level ? palette::kGold : withAlpha(palette::kSurroundEdge, 0.45));
    }
}

// --- gate marks --------------------------------------------------------------------------
constexpr int kMarkSize = 52;

void paintCheck(Image& image, int, TextPainter&) {
    const Vec2 c{kMarkSize / 2.0, kMarkSize / 2.0 - 1};
    const Shape disc = circle(c, 20);
    shadow(image, disc, {0, 3}, 6, palette::kShadow);
    fill(image, disc,
         Fill::linear({0, c.y - 20}, {0, c.y + 20}, Color{96, 220, 110, 255},
                      Color{26, 140, 60, 255}));
    fill(image, disc.outline(3), palette::kWhite);
    fill(image, polyline({{c.x - 9, c.y + 1}, {c.x - 2, c.y + 8}, {c.x + 10, c.y - 7}}, 5.5),
         palette::kWhite);
}

void paintPadlock(Image& image, int, TextPainter&) {
    const Vec2 c{kMarkSize / 2.0, kMarkSize / 2.0};
    const Color steel{196, 204, 212, 255};
    const Color steelDeep{104, 114, 126, 255};
    Image layer(image.width(), image.height());
    // The shackle's ends lie at c.y - 5, one pixel below the top of the body, so the body must be
    // painted afterwards to cover them. The lighter, thinner arc on top stops 20 degrees short at
    // each end.
    fill(layer, polyline(arcPoints({c.x, c.y - 5}, 10, 12, 0, 180), 5.5), steelDeep);
    fill(layer, polyline(arcPoints({c.x, c.y - 5}, 10, 12, 20, 160), 2), steel);
    const Rect bodyAt{c.x - 16, c.y - 6, c.x + 16, c.y + 20};
    const Shape body = roundRect(bodyAt, 6);
    fill(layer, body,
         Fill::linear({0, bodyAt.top}, {0, bodyAt.bottom}, palette::kGold, palette::kAccentDeep));
    fill(layer, body.outline(2), withAlpha(palette::kInk, 0.7));
    fill(layer, circle({c.x, c.y + 4}, 4), palette::kInk);
    fill(layer, rect({c.x - 1.8, c.y + 5, c.x + 1.8, c.y + 14}), palette::kInk);
    // Shackle and body were put together on one layer, so they cast a single shadow and the
    // shackle's does not fall on the body.
    shadowOf(image, layer, {0, 3}, 5, palette::kShadow);
    composite(image, layer);
}

// --- titles ------------------------------------------------------------------------------
// Sub-image 0 is the unlit look, sub-image 1 the menus' own.
constexpr int kTitleW = 380;
constexpr int kTitleH = 92;

void paintTrainingTitle(Image& image, int frame, TextPainter& text) {
    const Rect body{8, 6, kTitleW - 8.0, kTitleH - 12.0};
    // Half the body's height as radius gives a full pill.
    paintPlate(image, body, (body.bottom - body.top) / 2, frame == 0 ? kSlateTone : kTitleTone,
               false);
    label(image, text, {kTitleW / 2.0, (body.top + body.bottom) / 2}, "TRAINING", "Font_Art_Button",
          false);
}

constexpr int kRowTitleW = 320;
constexpr int kRowTitleH = 62;

// Carries its kind explicitly, so the order of kRowWords has no effect on which tone, icon or
// picture name a row gets.
struct RowTitle {
    drills::DrillKind kind;
    std::string_view words;
};

constexpr std::array<RowTitle, drills::kDrillKinds> kRowWords{{
    {drills::DrillKind::Clear, "CLEAR"},
    {drills::DrillKind::Drop, "DROP"},
    {drills::DrillKind::Drive, "DRIVE & SMASH"},
    {drills::DrillKind::Serve, "SERVE"},
}};

void paintRowTitle(Image& image, int frame, TextPainter& text, const RowTitle& row) {
    const Rect body{6, 4, kRowTitleW - 6.0, kRowTitleH - 8.0};
    // Frame 0 is the unlit look here as well; any other frame takes the drill's own colour.
    const Tone& tone = frame == 0 ? kSlateTone : kDrillTones[static_cast<std::size_t>(row.kind)];
    paintPlate(image, body, (body.bottom - body.top) / 2, tone, false);
    const double mid = (body.top + body.bottom) / 2;
    const Vec2 badge{body.left + 27, mid};
    fill(image, circle(badge, 19), withAlpha(palette::kSurroundEdge, 0.3));
    paintDrillIcon(image, row.kind, badge, 15);
    // Centred between the badge and the right end: the badge is at x 33, so the middle is (55 +
    // 300) / 2 = 177.5.
    label(image, text, {(badge.x + 22 + body.right - 14) / 2, mid}, row.words, "Font_Art_Tagline",
          false);
}

// The light band behind a row: the gate texts are navy, so they need a pale ground.
constexpr int kBandW = 808;
constexpr int kBandH = 228;

void paintBand(Image& image, int, TextPainter&) {
    // The margin is wider at the bottom, 12 against 6, since the shadow falls downwards.
    const Rect r{8, 6, kBandW - 8.0, kBandH - 12.0};
    const Shape band = roundRect(r, 26);
    shadow(image, band, {0, 4}, 10, palette::kShadow);
    fill(image, band,
         Fill::linear({0, r.top}, {0, r.bottom}, Color{250, 247, 236, 236},
                      Color{226, 234, 220, 236}));
    fill(image, band.outline(2), withAlpha(palette::kWhite, 0.7));
}

}  // namespace

void addTrainingPictures(runtime::Assets& assets) {
    for (const drills::Drill* drill : drills::kDrills) {
        for (int level = 0; level < drills::kDrillLevels; ++level) {
            const std::string name(drill->levelPictures[static_cast<std::size_t>(level)]);
            const drills::DrillKind kind = drill->kind;
            for (const bool pressed : {false, true}) {
                // The pressed picture's name is the drill table's name with _Press added, so code
                // that shows the button has to build it the same way. The painter copies kind,
                // level and pressed because all three are local to the loops.
                assets.addPicture(pressed ? name + "_Press" : name,
                                  centred(kLevelW, kLevelH, 1, kLevelBody),
                                  [kind, level, pressed](Image& image, int, TextPainter& text) {
                                      paintLevelButton(image, text, kind, level, pressed);
                                  });
            }
        }
    }
    for (const RowTitle& row : kRowWords) {
        const std::string name(drills::drillOf(row.kind).rowTitle);
        // Two frames are registered, matching the unlit and coloured looks that paintRowTitle
        // tells apart.
        assets.addPicture(name, centred(kRowTitleW, kRowTitleH, 2),
                          [row](Image& image, int frame, TextPainter& text) {
                              paintRowTitle(image, frame, text, row);
                          });
    }
    assets.addPicture("Check", centred(kMarkSize, kMarkSize), paintCheck);
    assets.addPicture("Cadenas", centred(kMarkSize, kMarkSize), paintPadlock);
    assets.addPicture("Titre_Training", centred(kTitleW, kTitleH, 2), paintTrainingTitle);
    assets.addPicture("Training_Row_Band", centred(kBandW, kBandH), paintBand);
}

}  // namespace art
