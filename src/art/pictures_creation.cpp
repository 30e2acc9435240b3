/*
 * Paints and registers the pictures of the player creation screen: buttons, arrows, a title, two
 * tabbed panels, the keyboard plate, cursors and a tag. Buttons and arrows come from tables, with
 * one painter per kind that takes the pressed state; the other pictures have a painter each. Sizes
 * are worked out from a body plus the room that its tab and shadow need, and origins are chosen so
 * that this extra room doesn't shift the body on screen. The keyboard plate and the cursors depend
 * on the screen's own layout numbers, so they must change together with it.
 */
#include "art/pictures_creation.h"

#include <array>
#include <string>
#include <string_view>

#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"

namespace art {

namespace {

using runtime::PictureInfo;
using runtime::TextPainter;

constexpr Color kPlate{8, 30, 20, 230};
constexpr Color kPlateEdge{255, 255, 255, 40};

// Mixes toward a black that carries the colour's own alpha, so a translucent colour gets darker
// without getting more opaque. A `by` of 0 leaves the colour as it is.
Color darker(Color c, double by) {
    return mix(c, Color{0, 0, 0, c.a}, by);
}

// --- buttons ------------------------------------------------------------------------------

enum class Look { Accent, Gold, Plate };

// The width and height are those of the whole picture; the visible body is smaller, as paintButton
// takes the shadow's room out of them. The name is the normal picture's key and the base of the
// pressed one.
struct ButtonArt {
    std::string_view name;
    std::string_view label;
    int width;
    int height;
    Look look;
};

constexpr std::array kButtons{
    ButtonArt{"VALID", "SELECT", 250, 96, Look::Accent},
    ButtonArt{"EDIT_Confirm", "CONFIRM", 440, 104, Look::Gold},
    ButtonArt{"EDIT_Return_Accueil", "BACK", 440, 88, Look::Plate},
};

// A rounded button that stands on a soft shadow; pressed, it sinks and darkens.
void paintButton(Image& image, TextPainter& text, const ButtonArt& b, bool pressed) {
    // Room below for the shadow, which reaches about offset + blur past the body.
    constexpr double kSide = 8;
    // Unpressed, the shadow needs about 4 + 9 = 13 px, which fits in 15. Pressed, the body drops
    // by 3 and leaves 12, but the shadow then needs only 1.5 + 4.
    constexpr double kBelow = 15;
    const double sink = pressed ? 3 : 0;
    // The sink is added to top and bottom alike, so the body moves without changing size. For the
    // 250 x 96 button it spans 8 to 242 across and 4 to 81 down, which makes the corner radius 77
    // * 0.32, about 24.6.
    const Rect body{kSide, 4 + sink, b.width - kSide, b.height - kBelow + sink};
    const double radius = (body.bottom - body.top) * 0.32;
    const Shape shape = roundRect(body, radius);
    shadow(image, shape, {0, pressed ? 1.5 : 4.0}, pressed ? 4 : 9, palette::kShadow);

    Color top = palette::kAccent;
    Color bottom = palette::kAccentDeep;
    Color ink = palette::kWhite;
    if (b.look == Look::Gold) {
        top = palette::kGold;
        bottom = palette::kAccent;
        ink = palette::kInk;
    } else if (b.look == Look::Plate) {
        top = palette::kCourtLight;
        bottom = palette::kCourtDeep;
    }
    // Darkening comes after the look has been chosen, so one step serves all three looks. The text
    // colour stays the same; a pressed label is dimmed through its opacity further down.
    if (pressed) {
        top = darker(top, 0.22);
        bottom = darker(bottom, 0.22);
    }
    fill(image, shape, Fill::linear({0, body.top}, {0, body.bottom}, top, bottom));
    // A light rim on top, a thin edge all round.
    fill(image,
         roundRect({body.left + 3, body.top + 2, body.right - 3, body.top + radius}, radius - 3),
         withAlpha(palette::kWhite, pressed ? 0.06 : 0.16));
    fill(image, shape.outline(2),
         withAlpha(b.look == Look::Plate ? palette::kWhite : palette::kInk,
                   b.look == Look::Plate ? 0.5 : 0.25));

    Image label(image.width(), image.height());
    const double cy = (body.top + body.bottom) / 2;
    text.text(label, b.width / 2.0, cy, b.label, "Font_Art_Edit_Button", ink, 1, true);
    // Only white text gets a shadow. The dark ink of the gold button is the one other case, and a
    // dark shadow would just blur it.
    if (ink == palette::kWhite) shadowOf(image, label, {0, 2}, 3, palette::kShadow);
    composite(image, label, pressed ? 0.85 : 1);
}

// --- arrows -------------------------------------------------------------------------------

constexpr int kArrowSize = 96;

struct ArrowArt {
    std::string_view name;
    double angle;  // where the arrow points, degrees counter-clockwise (90 up)
    bool pressed;
};

// The pressed names are written out because they don't follow one pattern: EDIT_Arrow_High pairs
// with EDIT_ArrowHigh_Press, which an added suffix would not give.
constexpr std::array kArrows{
    ArrowArt{"MATCH_Arrow_Left", 180, false}, ArrowArt{"MATCH_Arrow_Left_Press", 180, true},
    ArrowArt{"MATCH_Arrow_Right", 0, false},  ArrowArt{"MATCH_Arrow_Right_Press", 0, true},
    ArrowArt{"EDIT_Arrow_High", 90, false},   ArrowArt{"EDIT_ArrowHigh_Press", 90, true},
    ArrowArt{"EDIT_Arrow_Down", 270, false},  ArrowArt{"EDIT_Arrow_Down_Press", 270, true},
};

void paintArrow(Image& image, const ArrowArt& a) {
    const double sink = a.pressed ? 3 : 0;
    // The disc has radius 36 and sits 4 px above the middle, at y 44, which leaves 16 px below it
    // for the shadow. Pressed, it moves to 47.
    const Vec2 c{kArrowSize / 2.0, kArrowSize / 2.0 - 4 + sink};
    const double r = kArrowSize / 2.0 - 12;
    const Shape disc = circle(c, r);
    shadow(image, disc, {0, a.pressed ? 1.5 : 4.0}, a.pressed ? 4 : 9, palette::kShadow);
    const Color top = a.pressed ? palette::kAccent : palette::kCourtLight;
    const Color bottom = a.pressed ? palette::kAccentDeep : palette::kCourtDeep;
    fill(image, disc, Fill::linear({0, c.y - r}, {0, c.y + r}, top, bottom));
    fill(image, ring(c, r - 1.5, 3), withAlpha(palette::kWhite, a.pressed ? 0.9 : 0.6));
    // A rounded triangle, nudged forward so it looks centred.
    const std::array<Vec2, 3> local{{{0.62, 0}, {-0.38, -0.56}, {-0.38, 0.56}}};
    // The local points are unit-sized and pointing right; place turns them by the angle and scales
    // them by 36 * 0.62, about 22.3. The tip then lies about 13.8 px ahead of the centre and the
    // back edge 8.5 px behind it.
    const std::vector<Vec2> tri = place(local, {c.x, c.y}, a.angle, r * 0.62);
    const Shape arrow = polygon(tri);
    fill(image, arrow, palette::kWhite);
    // An outline in the same white thickens the triangle and takes the sharpness off its corners.
    fill(image, arrow.outline(4), palette::kWhite);
}

// --- titles and fields --------------------------------------------------------------------

constexpr int kTitleW = 380;
constexpr int kTitleH = 100;

// Text and underline share one layer, so a single shadow is cast from both together. The underline
// is 7 px high with a radius of 3.5, which gives it fully round ends.
void paintTitle(Image& image, int, TextPainter& text) {
    Image layer(image.width(), image.height());
    text.text(layer, kTitleW / 2.0, 42, "NEW PLAYER", "Font_Art_Edit_Title", palette::kWhite, 1,
              true);
    fill(layer, roundRect({kTitleW / 2.0 - 60, 74, kTitleW / 2.0 + 60, 81}, 3.5), palette::kAccent);
    shadowOf(image, layer, {0, 4}, 8, palette::kShadow);
    composite(image, layer);
}

// Room left round a panel for its shadow.
constexpr double kRoom = 16;

// A tab with a caption over the top left of a panel that starts at x kRoom.
void paintTab(Image& image, double width, std::string_view caption, Color color,
              TextPainter& text) {
    // The tab is 48 px high but the panels start at 40, so its last 8 px lie under the panel.
    // Callers must therefore paint the tab before the panel body. The caption is centred at 20,
    // the middle of the part that shows.
    const Shape tab = roundRect({kRoom, 0, kRoom + width, 48}, 12);
    fill(image, tab, color);
    text.text(image, kRoom + width / 2, 20, caption, "Font_Art_Edit_Tab", palette::kInk, 1, true);
}

// The card's own size; the picture adds the tab above and room round it.
constexpr double kCardW = 600;
constexpr double kCardH = 290;
constexpr double kCardTab = 40;
// The room is added at both sides and below; above the card the tab takes its place. That gives
// 600 + 32 = 632 by 40 + 290 + 16 = 346.
constexpr int kCardPictureW = static_cast<int>(kCardW + 2 * kRoom);
constexpr int kCardPictureH = static_cast<int>(kCardTab + kCardH + kRoom);

void paintCountryCard(Image& image, int, TextPainter& text) {
    const Rect card{kRoom, kCardTab, kRoom + kCardW, kCardTab + kCardH};
    paintTab(image, 190, "COUNTRY", palette::kGold, text);
    const Shape body = roundRect(card, 22);
    shadow(image, body, {0, 4}, 10, palette::kShadow);
    fill(image, body,
         Fill::linear({0, card.top}, {0, card.bottom}, palette::kCourtLight, palette::kCourtDeep));
    // The name sits on a darker band across the top.
    Image band(image.width(), image.height());
    // The band starts as a dark copy of the whole card, and then everything from 76 px below the
    // card's top is cut away. This way its upper corners follow the card's rounding exactly. It
    // needs its own layer, because cutting in the picture itself would remove the card too.
    fill(band, body, Color{0, 0, 0, 70});
    cut(band, rect({0, card.top + 76, double(image.width()), double(image.height())}));
    composite(image, band);
    // The 2 px gold line straddles the cut at 76 and covers the band's lower edge.
    fill(image, rect({card.left, card.top + 75, card.right, card.top + 77}),
         withAlpha(palette::kGold, 0.8));
    // A soft light where the flag stands.
    const Vec2 flag{(card.left + card.right) / 2, card.top + 180};
    // The light fades to fully clear at the circle's own radius, so no rim shows where it ends.
    fill(image, circle(flag, 130),
         Fill::radial(flag, 130, withAlpha(palette::kWhite, 0.14), withAlpha(palette::kWhite, 0)));
    fill(image,
         roundRect({card.left + 1, card.top + 1, card.right - 1, card.bottom - 1}, 21).outline(2),
         withAlpha(palette::kWhite, 0.35));
}

constexpr double kFieldW = 640;
constexpr double kFieldH = 90;
constexpr double kFieldTab = 40;
constexpr int kFieldPictureW = static_cast<int>(kFieldW + 2 * kRoom);
constexpr int kFieldPictureH = static_cast<int>(kFieldTab + kFieldH + kRoom);

void paintNameField(Image& image, int, TextPainter& text) {
    const Rect field{kRoom, kFieldTab, kRoom + kFieldW, kFieldTab + kFieldH};
    paintTab(image, 140, "NAME", palette::kGold, text);
    const Shape body = roundRect(field, 18);
    shadow(image, body, {0, 4}, 8, palette::kShadow);
    fill(image, body, kPlate);
    // The orange line is inset by 4 and the pale edge by 1. Their radii shrink by the same
    // amounts, from 18 to 14 and 17, which keeps the corners parallel to the field's.
    fill(image,
         roundRect({field.left + 4, field.top + 4, field.right - 4, field.bottom - 4}, 14)
             .outline(2),
         withAlpha(palette::kAccent, 0.9));
    fill(image,
         roundRect({field.left + 1, field.top + 1, field.right - 1, field.bottom - 1}, 17)
             .outline(2),
         kPlateEdge);
}

// --- keyboard panel -----------------------------------------------------------------------
// It stands centred at (W/2, H - 222); the caps sit under the grid's characters.
constexpr int kPanelW = 808;
constexpr int kPanelH = 372;
// The panel's top left corner in screen coordinates: 420 - 404 = 16 across and 1500 - 222 - 186 =
// 1092 down. The painter subtracts these from screen positions to get positions within the
// picture.
constexpr double kPanelLeft = 420 - kPanelW / 2.0;
constexpr double kPanelTop = 1500 - 222 - kPanelH / 2.0;

void paintKeyboard(Image& image, int, TextPainter&) {
    const Shape panel = roundRect({0, 0, double(kPanelW), double(kPanelH)}, 26);
    fill(image, panel, kPlate);
    fill(image, roundRect({1, 1, kPanelW - 1.0, kPanelH - 1.0}, 25).outline(2), kPlateEdge);
    const Color cap{255, 255, 255, 20};
    for (int r = 0; r < 3; ++r) {
        for (int col = 0; col < 12; ++col) {
            // The 45, 65, 1146 and 48 are the screen positions and steps of the characters. The
            // first cap is centred at 45 - 16 = 29 and 1146 - 1092 = 54, and the last column at
            // 744. Caps of 56 x 42 leave gaps of 9 and 6 px.
            const double cx = 45 + 65.0 * col - kPanelLeft;
            const double cy = 1146 + 48.0 * r - kPanelTop;
            fill(image, roundRect({cx - 28, cy - 21, cx + 28, cy + 21}, 8), cap);
        }
    }
    for (int k = 0; k < 2; ++k) {
        // Two wider caps on a row of their own, centred at 556 and 678 across and 197 down in the
        // picture.
        const double cx = 572 + 122.0 * k - kPanelLeft;
        const double cy = 1289 - kPanelTop;
        fill(image, roundRect({cx - 52, cy - 22, cx + 52, cy + 22}, 10), cap);
    }
    // A faint rule above the arrows.
    fill(image, rect({24, 244, kPanelW - 24.0, 246}), withAlpha(palette::kWhite, 0.08));
}

// --- cursors ------------------------------------------------------------------------------
// Drawn three times their size, so they are painted small and soft.
void paintGridCursor(Image& image, int, TextPainter&) {
    // The box is 18 x 13, so at three times its size it covers 54 x 39 and fits just inside a 56 x
    // 42 cap.
    const Shape box = roundRect({1, 1, 19, 14}, 3.5);
    fill(image, box, withAlpha(palette::kAccent, 0.4));
    fill(image, roundRect({1.8, 1.8, 18.2, 13.2}, 3).outline(1.6), palette::kAccent);
}

void paintRowCursor(Image& image, int, TextPainter&) {
    // At three times its size this box covers 102 x 42, just inside the 104 x 44 caps of the
    // bottom row.
    const Shape box = roundRect({1, 1, 35, 15}, 4);
    fill(image, box, withAlpha(palette::kAccent, 0.4));
    fill(image, roundRect({1.8, 1.8, 34.2, 14.2}, 3.5).outline(1.6), palette::kAccent);
}

// --- the quick-play tag -------------------------------------------------------------------
constexpr int kTagW = 156;
constexpr int kTagH = 44;

void paintTag(Image& image, int, TextPainter& text) {
    const Shape pill = roundRect({4, 3, kTagW - 4.0, kTagH - 8.0}, 16);
    shadow(image, pill, {0, 2}, 4, palette::kShadow);
    fill(image, pill, Fill::linear({0, 3}, {0, kTagH - 8.0}, palette::kGold, palette::kAccent));
    text.text(image, kTagW / 2.0, (kTagH - 5) / 2.0, "QUICK PLAY", "Font_Art_Edit_Tab",
              palette::kInk, 1, true);
}

// For pictures whose origin is not their centre.
PictureInfo at(int w, int h, Vec2 origin) {
    return {.width = w, .height = h, .origin = origin, .frames = 1, .box = {}};
}

}  // namespace

void addCreationPictures(runtime::Assets& assets) {
    for (const ButtonArt& b : kButtons) {
        for (const bool pressed : {false, true}) {
            const std::string name = std::string(b.name) + (pressed ? "_Press" : "");
            assets.addPicture(name, centred(b.width, b.height),
                              [b, pressed](Image& image, int, TextPainter& text) {
                                  paintButton(image, text, b, pressed);
                              });
        }
    }
    for (const ArrowArt& a : kArrows) {
        assets.addPicture(std::string(a.name), centred(kArrowSize, kArrowSize),
                          [a](Image& image, int, TextPainter&) { paintArrow(image, a); });
    }
    assets.addPicture("Titre_Edit_Player", centred(kTitleW, kTitleH), paintTitle);
    // The origin is the card's own top left corner, not the picture's, so the tab and the shadow's
    // room hang outside the spot where it is placed. The name field does the same.
    assets.addPicture("Titre_Country_vert", at(kCardPictureW, kCardPictureH, {kRoom, kCardTab}),
                      paintCountryCard);
    assets.addPicture("EDIT_Name", at(kFieldPictureW, kFieldPictureH, {kRoom, kFieldTab}),
                      paintNameField);
    assets.addPicture("EDIT_Keyboard", centred(kPanelW, kPanelH), paintKeyboard);
    // Origins put each cursor over its characters' centre line.
    assets.addPicture("EDIT_Cursor_Grid", at(20, 15, {10, 8.8}), paintGridCursor);
    // The row box has its middle at y 8 and the grid box at 7.5, while the origins are at 9 and
    // 8.8. Drawn at three times their size, the boxes stand 3 and 3.9 px above the point they are
    // placed at.
    assets.addPicture("EDIT_Cursor_Row", at(36, 16, {18, 9}), paintRowCursor);
    assets.addPicture("T_Demo", centred(kTagW, kTagH), paintTag);
}

}  // namespace art
