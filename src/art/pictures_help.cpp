/*
 * Paints the help screen's pictures in code: a full court background, one diagram per stroke, and
 * two back buttons, each in a normal and a pressed state. The function at the end registers a
 * picture name, a frame and a painter callback for each, and the callbacks lead to the paint
 * functions above it. Those work from back to front, so shadows and fills must come before
 * whatever lies on them. Parts that should share one shadow or one opacity are first drawn on a
 * separate image and then composited. The diagrams and buttons are driven by constant tables,
 * which the callbacks refer to rather than copy.
 */
#include "art/pictures_help.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "art/motifs.h"
#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"

namespace art {

namespace {

using runtime::TextPainter;

// --- BG_Help: the whole court, the far half dimmed under the page panel --------------------
constexpr Rect kFloor{24, 16, 816, 1214};
// Spans y 98 to 456, so it covers the far service line at 433 but ends well above the net at 597.
constexpr Rect kPanel{12, 98, 828, 456};

// The court lines the rally calls by, so the floor shows what is in.
constexpr double kLeftLine = 309;
constexpr double kRightLine = 705;
constexpr double kCentreLine = 511;
// From here down to the near back line the values are y positions, which grow downwards, so the
// far court has the smaller numbers.
constexpr double kFarBack = 40;
constexpr double kFarService = 433;
constexpr double kNet = 597;
constexpr double kNearService = 755;
constexpr double kNearBack = 1154;
constexpr double kLineWidth = 4;

// Paints in opaque white because the caller fades the whole layer at once.
void paintLines(Image& layer) {
    const Color white = palette::kWhite;
    struct Segment {
        double x1, y1, x2, y2;
    };
    // Each segment runs left to right or top to bottom, which keeps the rectangles built below the
    // right way round. The centre line is in two pieces, leaving the stretch between the service
    // lines, y 433 to 755, open.
    const Segment segments[] = {
        {kLeftLine, kFarBack, kLeftLine, kNearBack},
        {kRightLine, kFarBack, kRightLine, kNearBack},
        {kLeftLine, kFarBack, kRightLine, kFarBack},
        {kLeftLine, kFarService, kRightLine, kFarService},
        {kLeftLine, kNearService, kRightLine, kNearService},
        {kLeftLine, kNearBack, kRightLine, kNearBack},
        {kCentreLine, kFarBack, kCentreLine, kFarService},
        {kCentreLine, kNearService, kCentreLine, kNearBack},
    };
    // Growing a segment by half the line width on all four sides gives it thickness and also fills
    // the corners where lines meet. The left line, for example, becomes x 307 to 311 and y 38 to
    // 1156.
    for (const Segment& s : segments) {
        fill(layer,
             rect({s.x1 - kLineWidth / 2, s.y1 - kLineWidth / 2, s.x2 + kLineWidth / 2,
                   s.y2 + kLineWidth / 2}),
             white);
    }
}

void paintNet(Image& image) {
    const Rect tape{kLeftLine - 22, kNet - 5, kRightLine + 22, kNet + 5};
    shadow(image, rect(tape), {0, 6}, 8, palette::kShadow);
    fill(image, rect(tape), palette::kWhite);
    // The marks stop short of the tape's right end: the tape spans x 287 to 727, so they run from
    // 297 to 717 in steps of 14.
    for (double x = tape.left + 10; x < tape.right - 6; x += 14) {
        fill(image, line({x, kNet - 3}, {x, kNet + 3}, 1.5), withAlpha(palette::kInk, 0.35));
    }
    // The posts sit 4 beyond each end of the tape and are painted after it, so they cover its
    // ends.
    for (const double x : {tape.left - 4, tape.right + 4}) {
        fill(image, circle({x, kNet}, 10), palette::kWhite);
        fill(image, circle({x, kNet}, 4), palette::kAccent);
    }
}

void paintHelpBackground(Image& image, int, TextPainter&) {
    const Rect screen{0, 0, kScreenW, kScreenH};
    fill(image, rect(screen), palette::kSurround);
    // Both stops use the same colour and only the alpha changes, so the middle stays clear out to
    // half the radius and the edges darken smoothly from there.
    fill(
        image, rect(screen),
        Fill::radial({kScreenW / 2.0, kScreenH * 0.45}, kScreenH * 0.7,
                     {{0.5, withAlpha(palette::kSurroundEdge, 0)}, {1.0, palette::kSurroundEdge}}));

    const Shape floor = roundRect(kFloor, 26);
    shadow(image, floor, {0, 8}, 22, palette::kShadow);
    fill(image, floor,
         Fill::linear(
             {0, kFloor.top}, {0, kFloor.bottom},
             {{0, palette::kCourtDeep}, {0.55, palette::kCourt}, {1, palette::kCourtDeep}}));
    // A pool of light where the player runs.
    fill(image, floor,
         Fill::radial({kScreenW / 2.0, 900}, 520, withAlpha(palette::kCourtLight, 0.45),
                      withAlpha(palette::kCourtLight, 0)));
    // The lines overlap at their crossings. Compositing one opaque layer at 0.9 gives them an even
    // tone, whereas translucent lines painted directly would be brighter wherever two meet.
    Image lines(image.width(), image.height());
    paintLines(lines);
    composite(image, lines, 0.9);
    fill(image, floor.outline(3), withAlpha(palette::kWhite, 0.08));
    // Comes after the lines so that the tape and its shadow lie over the side lines where they
    // pass under the net.
    paintNet(image);

    // The page panel over the far court, which still shows through it.
    const Shape panel = roundRect(kPanel, 24);
    shadow(image, panel, {0, 6}, 14, palette::kShadow);
    fill(image, panel, withAlpha(palette::kSurroundEdge, 0.84));
    fill(image, panel.outline(2), withAlpha(palette::kWhite, 0.16));
    // The accent bar is 5 high with a corner radius of 2.5, so its ends are fully round.
    fill(image, roundRect({kPanel.left + 14, 166, kPanel.left + 214, 171}, 2.5),
         withAlpha(palette::kAccent, 0.9));
}

// --- the page diagrams ----------------------------------------------------------------------
// Drawn at 0.8 between the page arrows: 512 by 240 on the screen.
constexpr int kPageW = 640;
constexpr int kPageH = 300;
constexpr Rect kCard{6, 6, kPageW - 6.0, kPageH - 6.0};
constexpr double kGround = 252;  // the floor line of the side view
// The net in the side view stands from y 252 up to 206. The flight curves in paintPage are chosen
// to pass above it, so moving the net means checking them again.
constexpr double kNetX = 446;
constexpr double kNetTop = 206;
constexpr Vec2 kStrokeDisc{118, 98};
constexpr Vec2 kJoystick{118, 222};

enum class Page { Clear, Drop, Drive };

// One row per diagram: the picture name, the scene to draw, and the label and two gradient colours
// of the stroke button.
struct PageLook {
    std::string_view name;
    Page page;
    std::string_view button;
    Color light;  // the stroke button's own colours
    Color deep;
};

constexpr std::array<PageLook, 3> kPages{{
    {"HELP_Page_Clear", Page::Clear, "CLEAR", {70, 146, 240, 255}, {22, 70, 168, 255}},
    {"HELP_Page_Drop", Page::Drop, "DROP", {168, 108, 232, 255}, {88, 44, 158, 255}},
    {"HELP_Page_Drive", Page::Drive, "DRIVE", {246, 96, 72, 255}, {168, 36, 26, 255}},
}};

constexpr Color kShuttleRed{236, 64, 56, 255};
constexpr Color kShuttleBlue{58, 140, 246, 255};
constexpr Color kShuttleGreen{64, 214, 108, 255};

// Quadratic curve: t = 0 gives `a`, t = 1 gives `b`, and `c` only pulls the path without lying on
// it. In the clear flight `c` is at y -90, above the image, yet the curve peaks near y 43, inside
// the card.
Vec2 bezier(Vec2 a, Vec2 c, Vec2 b, double t) {
    const double u = 1 - t;
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x,
            u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

// A dashed flight from `a` to `b` bent towards `c`, ending in an arrow head.
void paintFlight(Image& image, Vec2 a, Vec2 c, Vec2 b, Color color) {
    constexpr int kSteps = 48;
    // Only every other step is drawn, which makes 24 dashes. The steps are even in t, not in
    // distance, so dashes are longer where the curve moves faster.
    for (int i = 0; i < kSteps; i += 2) {
        const Vec2 p = bezier(a, c, b, double(i) / kSteps);
        const Vec2 q = bezier(a, c, b, double(i + 1) / kSteps);
        fill(image, line(p, q, 4), color);
    }
    // The head follows the direction of the last 4 percent of the curve. The y difference is
    // negated because image y grows downwards, and the tip is the shape's origin, so it lands
    // exactly on `b`.
    const Vec2 last = bezier(a, c, b, 0.96);
    const double heading = std::atan2(-(b.y - last.y), b.x - last.x) * 180 / std::numbers::pi;
    const std::array<Vec2, 3> head{{{0, 0}, {-16, -8}, {-16, 8}}};
    fill(image, polygon(place(head, b, heading)), color);
}

// Where the shuttle comes down: a ring on the floor, seen edge on.
void paintLanding(Image& image, double x) {
    // The ring is a gold ellipse with a smaller dark one painted over it, so its middle is ink and
    // not a hole.
    fill(image, ellipse({x, kGround}, 18, 5), withAlpha(palette::kGold, 0.9));
    fill(image, ellipse({x, kGround}, 10, 2.5), palette::kInk);
}

// The player side on, racket up, over a disc in the shuttle's colours.
void paintSidePlayer(Image& image, Vec2 feet, const std::vector<Color>& discs) {
    // Spreads the discs evenly about the feet, 20 apart: two discs shift by -10 and +10, a single
    // one stays at 0. Converting the size to double before subtracting keeps an empty list from
    // wrapping round.
    const double middle = (static_cast<double>(discs.size()) - 1) / 2;
    for (std::size_t i = 0; i < discs.size(); ++i) {
        const double shift = (static_cast<double>(i) - middle) * 20;
        fill(image, ellipse({feet.x + shift, feet.y}, 26, 7), withAlpha(discs[i], 0.85));
    }
    // The figure is built on its own layer so that shadowOf works from the whole silhouette.
    // Shadows added part by part would fall on the limbs already drawn.
    Image body(image.width(), image.height());
    const Color shirt = palette::kAccent;
    const Color skin{240, 200, 160, 255};
    fill(body, line({feet.x - 8, feet.y}, {feet.x - 2, feet.y - 34}, 7), palette::kInk);
    fill(body, line({feet.x + 10, feet.y}, {feet.x + 2, feet.y - 34}, 7), palette::kInk);
    fill(body, roundRect({feet.x - 11, feet.y - 72, feet.x + 11, feet.y - 30}, 8), shirt);
    fill(body, circle({feet.x, feet.y - 86}, 12), skin);
    fill(body, line({feet.x + 6, feet.y - 64}, {feet.x + 22, feet.y - 92}, 6), skin);
    fill(body, line({feet.x + 22, feet.y - 92}, {feet.x + 28, feet.y - 108}, 3), palette::kWhite);
    // The racket head's centre, 32 right of and 122 above the feet, is repeated in paintPage as
    // the start of the flights, so the two must change together.
    fill(body, ellipse({feet.x + 32, feet.y - 122}, 9, 14, -20).outline(3), palette::kWhite);
    shadowOf(image, body, {2, 3}, 4, palette::kShadow);
    composite(image, body);
}

void paintStrokeDisc(Image& image, TextPainter& text, const PageLook& look) {
    const Shape disc = circle(kStrokeDisc, 46);
    shadow(image, disc, {0, 3}, 6, palette::kShadow);
    // The gradient's centre is up and to the left of the disc's, which makes the button look domed
    // and lit from that side.
    fill(image, disc,
         Fill::radial({kStrokeDisc.x - 14, kStrokeDisc.y - 16}, 70, look.light, look.deep));
    fill(image, ring(kStrokeDisc, 44, 4), withAlpha(palette::kWhite, 0.9));
    text.text(image, kStrokeDisc.x, kStrokeDisc.y, look.button, "Font_Art_Stroke", palette::kWhite,
              1, true);
    text.text(image, kStrokeDisc.x, kStrokeDisc.y + 66, "HOLD & RELEASE", "Font_Art_Label",
              palette::kWhite, 0.85, true);
}

void paintMiniJoystick(Image& image) {
    fill(image, circle(kJoystick, 40), withAlpha(palette::kSurroundEdge, 0.55));
    fill(image, ring(kJoystick, 38, 3), withAlpha(palette::kWhite, 0.7));
    // One arrow tip pointing right is placed twice, the second time turned by 180 degrees, to show
    // left and right movement.
    for (const double angle : {0.0, 180.0}) {
        const std::array<Vec2, 3> tip{{{56, 0}, {46, -8}, {46, 8}}};
        fill(image, polygon(place(tip, kJoystick, angle)), palette::kWhite);
    }
    // The knob is drawn 12 to the right of the base's centre, as if pushed that way.
    const Vec2 knob{kJoystick.x + 12, kJoystick.y};
    fill(image, circle(knob, 18), palette::kWhite);
    fill(image, circle(knob, 7), palette::kAccent);
}

void paintPage(Image& image, TextPainter& text, const PageLook& look) {
    const Shape card = roundRect(kCard, 22);
    fill(
        image, card,
        Fill::linear({0, kCard.top}, {0, kCard.bottom}, palette::kCourtLight, palette::kCourtDeep));
    fill(image, card.outline(2), withAlpha(palette::kWhite, 0.3));
    // The controls on the left, a divider, the court side on on the right.
    fill(image, line({232, 26}, {232, 274}, 2), withAlpha(palette::kWhite, 0.2));
    paintStrokeDisc(image, text, look);
    paintMiniJoystick(image);

    fill(image, line({256, kGround}, {620, kGround}, 4), palette::kWhite);
    fill(image, rect({kNetX - 3, kNetTop, kNetX + 3, kGround}), withAlpha(palette::kWhite, 0.85));
    fill(image, rect({kNetX - 6, kNetTop - 4, kNetX + 6, kNetTop + 4}), palette::kWhite);
    text.text(image, 350, kGround + 24, "YOU", "Font_Art_Label", withAlpha(palette::kWhite, 0.8),
              0.85, true);
    text.text(image, 540, kGround + 24, "FAR COURT", "Font_Art_Label",
              withAlpha(palette::kWhite, 0.8), 0.85, true);

    const Vec2 feet{300, kGround};
    const Vec2 racket{feet.x + 32, feet.y - 122};
    // Each case paints the player before the flight, so the dashes start on top of the racket.
    // There is no default, so a new Page value needs its own case or its card shows neither player
    // nor flight. The flights to the floor end 8 above it, and the x given to paintLanding must
    // match the flight's end.
    switch (look.page) {
        case Page::Clear:
            paintSidePlayer(image, feet, {kShuttleBlue, kShuttleGreen});
            paintFlight(image, racket, {470, -90}, {598, kGround - 8}, palette::kWhite);
            paintLanding(image, 598);
            break;
        case Page::Drop:
            paintSidePlayer(image, feet, {kShuttleBlue, kShuttleGreen});
            paintFlight(image, racket, {430, 60}, {490, kGround - 8}, palette::kWhite);
            paintLanding(image, 490);
            break;
        case Page::Drive:
            paintSidePlayer(image, feet, {kShuttleRed});
            // Flat over the net for the drive, steep down for the smash.
            paintFlight(image, {racket.x, racket.y + 40}, {460, 170}, {606, kGround - 22},
                        kShuttleGreen);
            // Passes the net's x of 446 at about y 174, clear of the tape at 202. The drive above
            // starts level because its control point shares the start's y of 170, and it crosses
            // at about 181.
            paintFlight(image, racket, {420, 150}, {566, kGround - 8}, kShuttleRed);
            paintLanding(image, 566);
            break;
    }
}

// --- back buttons ----------------------------------------------------------------------------
constexpr int kBackW = 220;
constexpr int kBackH = 84;
// The body stops 16 above the image's lower edge, leaving room for the shadow and for the 3 pixels
// a pressed button sinks.
constexpr Rect kBackBody{8, 6, kBackW - 8.0, kBackH - 16.0};

struct BackLook {
    std::string_view normal;
    std::string_view pressed;
    Color top;
    Color bottom;
};

// The career's back button is slate like the main menu's; quick play's is the menu orange.
constexpr std::array<BackLook, 2> kBackButtons{{
    {"B_RETURN", "B_RETURN_S", {92, 104, 116, 255}, {42, 50, 58, 255}},
    {"BACK_Match", "BACK_Match_Press", palette::kAccent, palette::kAccentDeep},
}};

void paintBack(Image& image, TextPainter& text, const BackLook& look, bool pressed) {
    // A pressed button moves down by 3 while its shadow gets closer and tighter, and its colours
    // shift 28 percent towards the dark surround. The disc, arrow and label are placed from the
    // moved body, so they sink with it.
    const double sink = pressed ? 3 : 0;
    const Rect body{kBackBody.left, kBackBody.top + sink, kBackBody.right, kBackBody.bottom + sink};
    const Shape shape = roundRect(body, 22);
    shadow(image, shape, {0, pressed ? 1.5 : 4.0}, pressed ? 4 : 9, palette::kShadow);
    const Color top = pressed ? mix(look.top, palette::kSurroundEdge, 0.28) : look.top;
    const Color bottom = pressed ? mix(look.bottom, palette::kSurroundEdge, 0.28) : look.bottom;
    fill(image, shape, Fill::linear({0, body.top}, {0, body.bottom}, top, bottom));
    fill(image, roundRect({body.left + 4, body.top + 3, body.right - 4, body.top + 22}, 18),
         withAlpha(palette::kWhite, pressed ? 0.06 : 0.16));
    fill(image, shape.outline(2), withAlpha(palette::kWhite, pressed ? 0.25 : 0.4));

    const double mid = (body.top + body.bottom) / 2;
    const Vec2 disc{body.left + 34, mid};
    fill(image, circle(disc, 20), withAlpha(palette::kWhite, pressed ? 0.75 : 0.95));
    fill(image,
         polyline({{disc.x + 4, disc.y - 9}, {disc.x - 6, disc.y}, {disc.x + 4, disc.y + 9}}, 5),
         look.bottom);
    // The label gets its own layer so that its shadow follows the letters and the pressed state
    // can fade them as one. It is centred between the disc and the right edge: x 68 to 200 gives
    // 134.
    Image label(image.width(), image.height());
    text.text(label, (disc.x + 26 + body.right - 12) / 2, mid, "BACK", "Font_Art_Button_Small",
              palette::kWhite, 1, true);
    shadowOf(image, label, {0, 2}, 3, palette::kShadow);
    composite(image, label, pressed ? 0.85 : 1);
}

}  // namespace

void addHelpPictures(runtime::Assets& assets) {
    assets.addPicture("BG_Help", kWholeScreen, paintHelpBackground);
    for (const PageLook& look : kPages) {
        // The callback keeps a reference to the table row. That holds however late it runs,
        // because kPages has static storage; a row from a local table would dangle.
        assets.addPicture(
            std::string(look.name), centred(kPageW, kPageH),
            [&look](Image& image, int, TextPainter& text) { paintPage(image, text, look); });
    }
    for (const BackLook& look : kBackButtons) {
        // `pressed` is captured by value because it ends with each pass of the loop, while `look`
        // again refers to a static table.
        for (const bool pressed : {false, true}) {
            assets.addPicture(std::string(pressed ? look.pressed : look.normal),
                              centred(kBackW, kBackH, kBackBody),
                              [&look, pressed](Image& image, int, TextPainter& text) {
                                  paintBack(image, text, look, pressed);
                              });
        }
    }
}

}  // namespace art
