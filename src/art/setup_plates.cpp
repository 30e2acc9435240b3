/*
 * Draws the raised plates, their words and icons, and whole pill buttons built from them.
 * paintButton runs the others in order: plate first, then the icon disc and icon, then the words,
 * since each paints over what is already there. The pressed look comes from a shared drop and
 * darkening, so plate, icon and words must all move by the same amount to stay together.
 */
#include "art/setup_plates.h"

#include <cmath>
#include <numbers>

namespace art {

using runtime::TextPainter;

namespace {

Tone pressedTone(const Tone& t) {
    return {mix(t.top, palette::kSurroundEdge, kPressDarken),
            mix(t.bottom, palette::kSurroundEdge, kPressDarken)};
}

}  // namespace

// Moves the body itself when pressed, so callers pass the resting rectangle; one already moved
// would drop twice.
void paintPlate(Image& image, Rect body, double radius, const Tone& tone, bool pressed) {
    if (pressed) body = {body.left, body.top + kPressDrop, body.right, body.bottom + kPressDrop};
    const Tone t = pressed ? pressedTone(tone) : tone;
    const Shape shape = roundRect(body, radius);
    shadow(image, shape, {0, pressed ? 1.5 : 4.0}, pressed ? 4 : 9, palette::kShadow);
    fill(image, shape, Fill::linear({0, body.top}, {0, body.bottom}, t.top, t.bottom));
    // The gloss fades out at 46% of the height: a body from 6 to 50 gives 6 + 44 * 0.46 = 26.24.
    const double glossBottom = body.top + (body.bottom - body.top) * 0.46;
    fill(image, roundRect({body.left + 5, body.top + 4, body.right - 5, glossBottom}, radius - 4),
         Fill::linear({0, body.top}, {0, glossBottom},
                      withAlpha(palette::kWhite, pressed ? 0.08 : 0.22),
                      withAlpha(palette::kWhite, 0)));
    fill(image, shape.outline(2.5), withAlpha(palette::kWhite, pressed ? 0.2 : 0.4));
}

void label(Image& image, TextPainter& text, Vec2 at, std::string_view words, std::string_view font,
           bool pressed, Color color) {
    // The words go on a layer of their own so that the shadow takes their shape and not that of
    // the plate already in the image.
    Image layer(image.width(), image.height());
    text.text(layer, at.x, at.y, words, font, pressed ? mix(color, palette::kInk, 0.12) : color, 1,
              true);
    shadowOf(image, layer, {0, 2}, 3, palette::kShadow);
    composite(image, layer);
}

Rect inset(Rect r, double by, bool pressed) {
    const double d = pressed ? kPressDrop : 0;
    return {r.left + by, r.top + by + d, r.right - by, r.bottom - by + d};
}

namespace {

// The cycle mark of the CHANGE buttons: an arc with an arrowhead.
void paintCycle(Image& image, Vec2 c, double r, Color color) {
    fill(image, polyline(arcPoints(c, r, r, 40, 320), 4), color);
    // The same 40 degrees as one end of the arc, so the arrowhead sits there; the sine is
    // subtracted because y grows downward.
    const double a = 40 * std::numbers::pi / 180;
    const Vec2 tip{c.x + r * std::cos(a), c.y - r * std::sin(a)};
    fill(image, polygon({{tip.x - 8, tip.y - 6}, {tip.x + 6, tip.y - 6}, {tip.x + 1, tip.y + 8}}),
         color);
}

}  // namespace

void paintIcon(Image& image, Icon icon, Vec2 c, Color color) {
    switch (icon) {
        case Icon::None:
            break;
        case Icon::Cycle:
            paintCycle(image, c, 11, color);
            break;
        case Icon::Cross:
            fill(image, line({c.x - 9, c.y - 9}, {c.x + 9, c.y + 9}, 5), color);
            fill(image, line({c.x - 9, c.y + 9}, {c.x + 9, c.y - 9}, 5), color);
            break;
        case Icon::Restart:
            paintCycle(image, c, 11, color);
            break;
        case Icon::Play:
            fill(image, polygon({{c.x - 10, c.y - 14}, {c.x + 14, c.y}, {c.x - 10, c.y + 14}}),
                 color);
            break;
    }
}

void paintButton(Image& image, TextPainter& text, const Button& b, Icon icon, bool pressed) {
    const Rect body = plateBody(b.width, b.height);
    const double radius = (body.bottom - body.top) / 2;
    paintPlate(image, body, radius, b.tone, pressed);
    // Nothing is shrunk here; this only repeats the drop paintPlate made, to keep the icon and
    // words on the plate.
    const Rect in = inset(body, 0, pressed);
    const double mid = (in.top + in.bottom) / 2;
    if (icon == Icon::None) {
        label(image, text, {(in.left + in.right) / 2, mid}, b.words, b.font, pressed);
        return;
    }
    const Vec2 disc{in.left + radius, mid};
    fill(image, circle(disc, radius - 9), withAlpha(palette::kSurroundEdge, 0.3));
    paintIcon(image, icon, disc, palette::kWhite);
    // Centres the words between the disc and the right end. At 200 by 60 the body is 8 to 192, the
    // radius 22 and the disc at x 30, so the words centre on (46 + 182) / 2 = 114.
    label(image, text, {(disc.x + radius - 6 + in.right - 10) / 2, mid}, b.words, b.font, pressed);
}

}  // namespace art
