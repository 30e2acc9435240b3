/*
 * Registers the joystick pieces and the stroke buttons as named pictures, each with a size and a
 * painter callback. Painters work from the bottom up, body first and marks after, because later
 * fills cover earlier ones. One routine draws both states of a button from a single table entry,
 * so the normal and pressed pictures share their text, colours and flight trace. The registered
 * button painters refer to that table instead of copying it, so it must outlive them.
 */
#include "art/pictures_controls.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"

namespace art {

namespace {

// --- the joystick ------------------------------------------------------------------------
// The base spans the knob's whole range (100 px) plus the knob's own radius.
constexpr int kBaseSide = 264;
constexpr Vec2 kBaseCentre{kBaseSide / 2.0, kBaseSide / 2.0};
constexpr double kBaseR = 124;
constexpr int kKnobSide = 112;
constexpr Vec2 kKnobCentre{kKnobSide / 2.0, kKnobSide / 2.0};
constexpr double kKnobR = 46;

void paintJoyBase(Image& image, int, runtime::TextPainter&) {
    const Shape disc = circle(kBaseCentre, kBaseR);
    fill(image, disc,
         Fill::radial(kBaseCentre, kBaseR,
                      {{0, withAlpha(palette::kSurroundEdge, 0.25)},
                       {0.8, withAlpha(palette::kSurroundEdge, 0.45)},
                       {1, withAlpha(palette::kSurroundEdge, 0.6)}}));
    fill(image, ring(kBaseCentre, kBaseR - 3, 5), withAlpha(palette::kWhite, 0.55));
    fill(image, ring(kBaseCentre, 100, 2), withAlpha(palette::kWhite, 0.18));
    // A chevron toward each of the four main directions.
    for (int i = 0; i < 4; ++i) {
        // The tip is laid out pointing right, 92 to 108 px from the centre, then turned by 0, 90,
        // 180 and 270 degrees. It straddles the faint ring at 100 and stops short of the bright
        // rim at 121.
        const double angle = 90.0 * i;
        const std::array<Vec2, 3> tip{{{108, 0}, {92, -14}, {92, 14}}};
        fill(image, polygon(place(tip, kBaseCentre, angle)), withAlpha(palette::kWhite, 0.5));
    }
}

void paintJoyKnob(Image& image, int, runtime::TextPainter&) {
    const Shape knob = circle(kKnobCentre, kKnobR);
    shadow(image, knob, {0, 4}, 8, palette::kShadow);
    // The gradient starts 14 px left of and 16 px above the centre, so the knob looks lit from the
    // top left. Its radius of 73.6 passes the farthest rim point, about 67 away, so the darkest
    // shade is never quite reached.
    fill(image, knob,
         Fill::radial({kKnobCentre.x - 14, kKnobCentre.y - 16}, kKnobR * 1.6, palette::kWhite,
                      palette::kFeatherShade));
    fill(image, ring(kKnobCentre, kKnobR - 2, 3), withAlpha(palette::kInk, 0.25));
    fill(image, circle(kKnobCentre, 16), withAlpha(palette::kAccent, 0.9));
    fill(image, ring(kKnobCentre, 16, 2), withAlpha(palette::kAccentDeep, 0.9));
}

// --- the stroke buttons ------------------------------------------------------------------
// As large as their 128 x 128 keys, so that the picture shows where the key answers.
constexpr int kButtonSide = 128;
// Centre 64 and radius 54 leave 10 px all round. A pressed disc moves 3 px down and still ends at
// 121 of 128.
constexpr Vec2 kButtonCentre{kButtonSide / 2.0, kButtonSide / 2.0};
constexpr double kButtonR = 54;

enum class Flight { High, Short, Flat };

struct StrokeLook {
    std::string_view normal;
    std::string_view pressed;
    std::string_view label;
    Color light;
    Color deep;
    Flight flight;
};

constexpr std::array<StrokeLook, 3> kLooks{{
    {"B_Clear_150",
     "B_Clear_Press_150",
     "CLEAR",
     {70, 146, 240, 255},
     {22, 70, 168, 255},
     Flight::High},
    {"B_Drop_150",
     "B_Drop_Press_150",
     "DROP",
     {168, 108, 232, 255},
     {88, 44, 158, 255},
     Flight::Short},
    {"B_Drive_150",
     "B_Drive_Press_150",
     "DRIVE",
     {246, 96, 72, 255},
     {168, 36, 26, 255},
     Flight::Flat},
}};

// A small trace of the stroke's flight above the label: a high arc, a short dip, a flat line.
std::vector<Vec2> flightPath(Flight flight, Vec2 c) {
    // Each path runs from left to right, because the caller marks its last point with a dot as the
    // end of the flight. The high arc goes from 165 to 15 degrees over the top; the short one
    // carries on to -50, so it ends below its own centre.
    switch (flight) {
        case Flight::High:
            return arcPoints({c.x, c.y - 16}, 26, 18, 165, 15);
        case Flight::Short:
            return arcPoints({c.x - 6, c.y - 18}, 28, 14, 150, -50);
        case Flight::Flat:
            return {{c.x - 26, c.y - 30}, {c.x + 26, c.y - 24}};
    }
    // Reached only by a value outside the three enumerators. The caller reads the last point, so a
    // new flight needs a case that returns at least one.
    return {};
}

void paintStrokeButton(Image& image, const StrokeLook& look, bool pressed,
                       runtime::TextPainter& text) {
    // Pressed: sunk a little, darker, with a tighter shadow.
    const Vec2 c{kButtonCentre.x, kButtonCentre.y + (pressed ? 3 : 0)};
    const Shape disc = circle(c, kButtonR);
    shadow(image, disc, {0, pressed ? 1.0 : 4.0}, pressed ? 3 : 6, palette::kShadow);
    const Color light = pressed ? mix(look.light, look.deep, 0.55) : look.light;
    const Color deep = pressed ? mix(look.deep, palette::kInk, 0.35) : look.deep;
    fill(image, disc, Fill::radial({c.x - 16, c.y - 20}, kButtonR * 1.5, light, deep));
    fill(image, ring(c, kButtonR - 2, 4), withAlpha(palette::kWhite, pressed ? 0.55 : 0.9));
    if (pressed) fill(image, ring(c, kButtonR - 9, 6), withAlpha(palette::kInk, 0.22));

    const std::vector<Vec2> path = flightPath(look.flight, c);
    fill(image, polyline(path, 3), withAlpha(palette::kWhite, 0.75));
    fill(image, circle(path.back(), 4), palette::kWhite);

    // The label gets a layer of its own so that its shadow is taken from the letters alone; the
    // shadow goes down first, then the letters over it.
    Image label(image.width(), image.height());
    text.text(label, c.x, c.y + 12, look.label, "Font_Art_Stroke", palette::kWhite, 1, true);
    shadowOf(image, label, {0, 2}, 3, palette::kShadow);
    composite(image, label);
}

}  // namespace

void addControlsPictures(runtime::Assets& assets) {
    assets.addPicture("spr_joy_base", centred(kBaseSide, kBaseSide), paintJoyBase);
    assets.addPicture("spr_joystick", centred(kKnobSide, kKnobSide), paintJoyKnob);
    for (const StrokeLook& look : kLooks) {
        for (const bool pressed : {false, true}) {
            // The painter may hold `look` by reference because kLooks has static storage;
            // `pressed` is a loop variable and has to be copied.
            assets.addPicture(std::string(pressed ? look.pressed : look.normal),
                              centred(kButtonSide, kButtonSide),
                              [&look, pressed](Image& image, int, runtime::TextPainter& text) {
                                  paintStrokeButton(image, look, pressed, text);
                              });
        }
    }
}

}  // namespace art
