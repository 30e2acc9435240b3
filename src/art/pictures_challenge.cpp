/*
 * Paints the pictures of the World Challenge screens, from the map and its markers to the
 * previews, buttons and result panel. addChallengePictures registers each under a name with its
 * size, frame count and painter; loops make the variants, such as the normal and pressed looks of
 * a button. Painters keep no state between calls: a frame depends on its number and the values the
 * closure captured. Where a part needs cutting, clipping or turning, it is painted on a layer of
 * its own first. The outfit previews share the player's standing animation and differ in kit and
 * frame count.
 */
#include "art/pictures_challenge.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "art/challenge_map.h"
#include "art/court_figure.h"
#include "art/menu_icons.h"
#include "art/outfits.h"
#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"
#include "art/player_poses.h"
#include "art/setup_plates.h"
#include "challenge/previews.h"
#include "rally/opponent/adv_pictures.h"
#include "rally/player/jo_pictures.h"

namespace art {

namespace {

using runtime::TextPainter;

constexpr double kTau = 2 * std::numbers::pi;

// --- MapWorld3 -------------------------------------------------------------------------
constexpr Color kOceanTop{22, 66, 96, 255};
constexpr Color kOceanBottom{10, 38, 62, 255};
constexpr Color kLand{188, 222, 196, 255};
constexpr Color kLandShade{150, 192, 162, 255};

void paintMap(Image& image, int, TextPainter&) {
    const Rect panel{0, 0, double(world_map::kWidth), double(world_map::kHeight)};
    const Shape frame = roundRect(panel, 22);
    fill(image, frame, Fill::linear({0, 0}, {0, panel.bottom}, kOceanTop, kOceanBottom));

    // Everything inside the frame's rounded corners.
    Image inside(image.width(), image.height());
    const Color grid = withAlpha(palette::kWhite, 0.07);
    // project takes longitude first. A parallel needs just its y and a meridian its x, so the
    // other coordinate is passed as 0. This loop covers latitude 0 as well, and the equator is
    // painted over it once more, stronger.
    for (int lat = -40; lat <= 80; lat += 20) {
        const double y = world_map::project({0, double(lat)}).y;
        fill(inside, line({0, y}, {panel.right, y}, 1.5), grid);
    }
    for (int lon = -150; lon <= 180; lon += 30) {
        const double x = world_map::project({double(lon), 0}).x;
        fill(inside, line({x, 0}, {x, panel.bottom}, 1.5), grid);
    }
    const double equator = world_map::project({0, 0}).y;
    fill(inside, line({0, equator}, {panel.right, equator}, 2), withAlpha(palette::kWhite, 0.12));

    // The land has a layer of its own so that the seas can be cut out of it without also removing
    // the grid beneath.
    Image land(image.width(), image.height());
    const auto outlines = world_map::landOutlines();
    for (const auto& outline : outlines) {
        fill(land, polygon(outline), Fill::linear({0, 0}, {0, panel.bottom}, kLand, kLandShade));
    }
    // The cuts wait until every outline is filled; a later landmass could otherwise fill a sea
    // again. The shadow is taken after them, so it follows the inner shores too.
    for (const auto& sea : world_map::seaOutlines()) cut(land, polygon(sea));
    shadowOf(inside, land, {0, 2}, 4, Color{0, 10, 24, 120});
    composite(inside, land);
    for (const auto& outline : outlines) {
        fill(inside, polygon(outline).outline(1), withAlpha(palette::kWhite, 0.5));
    }
    // The holes show the ocean and grid beneath. This wash pulls them towards the ocean's top
    // colour at any latitude, and being last it also lies over coast lines that reach into a sea.
    for (const auto& sea : world_map::seaOutlines()) {
        fill(inside, polygon(sea), withAlpha(kOceanTop, 0.6));
    }

    // The grid lines run to the panel's full width and height, so without this clip they would
    // stick out past the rounded corners.
    keepInside(inside, roundRect(panel, 22));
    composite(image, inside);
    fill(image, frame.outline(3), withAlpha(palette::kWhite, 0.3));
}

// --- town markers ------------------------------------------------------------------------
constexpr int kMarkerFrames = 8;
constexpr int kTownSize = 24;
constexpr int kChosenSize = 72;

void paintTown(Image& image, int frame, TextPainter&) {
    const Vec2 c{kTownSize / 2.0, kTownSize / 2.0};
    // Runs between 0 and 1: 0.5 at frame 0, 1 at frame 2, 0 at frame 6. The halo's radius follows
    // from 6 to 8 pixels, within the 12 from centre to border, while its alpha goes from 0.25 to
    // 0.4.
    const double breath = 0.5 + 0.5 * std::sin(kTau * frame / kMarkerFrames);
    fill(image, circle(c, 6 + 2 * breath), withAlpha(palette::kGold, 0.25 + 0.15 * breath));
    fill(image, circle(c, 5), palette::kInk);
    fill(image, circle(c, 3.6), palette::kGold);
    fill(image, circle({c.x - 1, c.y - 1}, 1.2), withAlpha(palette::kWhite, 0.8));
}

// The chosen town: a pin with rings that spread out from it.
void paintChosenTown(Image& image, int frame, Color color) {
    const Vec2 c{kChosenSize / 2.0, kChosenSize / 2.0};
    for (int k = 0; k < 2; ++k) {
        // The two rings are half a cycle apart. At frame 0 they have t = 0 and 0.5, so radii 9 and
        // 21; at frame 4 they have swapped places. At t = 0.875, radius 30, a ring has almost
        // faded out, so its jump back to the middle does not show.
        const double t = std::fmod(double(frame) / kMarkerFrames + k * 0.5, 1.0);
        fill(image, ring(c, 9 + 24 * t, 3 - 1.5 * t), withAlpha(color, 0.9 * (1 - t)));
    }
    fill(image, circle(c, 10), Fill::radial({c.x - 3, c.y - 3}, 12, palette::kWhite, color));
    fill(image, ring(c, 10, 2.5), palette::kInk);
    fill(image, circle(c, 3.5), palette::kInk);
}

// --- titles ------------------------------------------------------------------------------
constexpr int kWorldTitleW = 372;
constexpr int kWorldTitleH = 84;

void paintGlobe(Image& image, Vec2 c, double r, Color color) {
    fill(image, ring(c, r, 3), color);
    fill(image, ellipse(c, r * 0.45, r, 0).outline(2.5), color);
    fill(image, line({c.x - r, c.y}, {c.x + r, c.y}, 2.5), color);
    // At half the radius above or below its centre a circle reaches 0.866 r to each side, so 0.85
    // r ends the parallels just inside the rim: 14.45 against 14.72 for the radius of 17 used
    // here.
    fill(image, line({c.x - r * 0.85, c.y - r * 0.5}, {c.x + r * 0.85, c.y - r * 0.5}, 2), color);
    fill(image, line({c.x - r * 0.85, c.y + r * 0.5}, {c.x + r * 0.85, c.y + r * 0.5}, 2), color);
}

void paintWorldTitle(Image& image, int, TextPainter& text) {
    const Rect body = plateBody(kWorldTitleW, kWorldTitleH);
    paintPlate(image, body, 34, kOrangeTone, false);
    const double mid = (body.top + body.bottom) / 2;
    const Vec2 badge{body.left + 38, mid};
    fill(image, circle(badge, 25), withAlpha(palette::kSurroundEdge, 0.3));
    paintGlobe(image, badge, 17, palette::kWhite);
    label(image, text, {(body.left + 70 + body.right - 12) / 2, mid}, "WORLD CHALLENGE",
          "Font_Art_Label", false);
}

// The opponent's side title: the card's "MY PLAYER" pill, in the opponent's orange.
constexpr int kSideTitleW = 340;
// Both sizes equal the card title's, as do the badge offset and the words' span, so the two side
// titles match; change them together.
constexpr int kSideTitleH = 84;

void paintOpponentTitle(Image& image, int, TextPainter& text) {
    const Rect body = plateBody(kSideTitleW, kSideTitleH);
    paintPlate(image, body, 34, kOrangeTone, false);
    const Vec2 badge{body.left + 38, (body.top + body.bottom) / 2};
    fill(image, circle(badge, 25), withAlpha(palette::kSurroundEdge, 0.3));
    paintRacketsIcon(image, badge, 38);
    label(image, text, {(body.left + 70 + body.right - 12) / 2, badge.y}, "OPPONENT",
          "Font_Art_Button_Small", false);
}

constexpr int kVersusSize = 104;

void paintVersus(Image& image, int, TextPainter& text) {
    // Two pixels above the middle: the disc spans 10 to 90 of 104, which leaves 14 pixels below
    // for the shadow and 10 above.
    const Vec2 c{kVersusSize / 2.0, kVersusSize / 2.0 - 2};
    const Shape disc = circle(c, 40);
    shadow(image, disc, {0, 4}, 9, palette::kShadow);
    fill(image, disc, Fill::linear({c.x - 40, c.y - 40}, {c.x + 40, c.y + 40}, kLime, kOrange));
    fill(image, circle(c, 33), palette::kSurroundEdge);
    fill(image, disc.outline(3), withAlpha(palette::kWhite, 0.6));
    label(image, text, c, "VS", "Font_Art_Button_Small", false);
}

// --- the opponent's preview frame: a court seen from above, in orange --------------------
constexpr int kFrameW = 240;
constexpr int kFrameH = 220;

void paintOpponentFrame(Image& image, int, TextPainter&) {
    const Rect r{6, 6, kFrameW - 6.0, kFrameH - 8.0};
    const Shape body = roundRect(r, 20);
    shadow(image, body, {0, 4}, 10, palette::kShadow);
    fill(image, body,
         Fill::radial({kFrameW / 2.0, kFrameH / 2.0}, 170, Color{120, 70, 30, 255},
                      Color{70, 36, 14, 255}));
    const Color lines = withAlpha(palette::kLine, 0.5);
    fill(image, rect({30, 34, kFrameW - 30.0, kFrameH - 36.0}).outline(3), lines);
    fill(image, line({kFrameW / 2.0, 34}, {kFrameW / 2.0, kFrameH / 2.0 + 20}, 3), lines);
    fill(image, line({30, kFrameH / 2.0 + 20}, {kFrameW - 30.0, kFrameH / 2.0 + 20}, 3), lines);
    fill(image, body.outline(4), withAlpha(kOrange, 0.85));
}

// --- outfit previews: the players' standing pictures, painted larger ----------------------
constexpr int kPreviewSide = 152;
constexpr double kPreviewUnit = 50;  // the court pictures use 32 pixels a shoulder width

// Both face the net of their frame: the user's up the screen; the opponent's is drawn
// turned half a turn, so it is painted facing up too and shows facing down.
void paintPreview(Image& image, int frame, int frames, int outfit) {
    const Vec2 centre{kPreviewSide / 2.0, kPreviewSide / 2.0 + 6};
    fill(image, ellipse({centre.x, centre.y + 4}, 40, 34), withAlpha(palette::kShadow, 0.35));
    // The frame count comes from the caller, so the stand cycle is spread over as many frames as
    // the picture registers.
    const AnimationFrame stand = playerAnimation("Stand", frame, frames);
    paintCourtFigure(image, {centre, kPreviewUnit, 90}, kitFor(outfit), stand.pose, stand.trail);
}

// --- the locked opponent -----------------------------------------------------------------

// Shown turned half a turn on the opponent's side, so it is painted upside down.
void paintLockedPreview(Image& image, int, TextPainter&) {
    // Painted upright on a layer and then copied turned, so the shadow, gradient and keyhole can
    // be written in plain upright terms and fall the right way once the screen turns the picture.
    Image upright(image.width(), image.height());
    const Vec2 c{kPreviewSide / 2.0, kPreviewSide / 2.0 + 8};
    const Color steel{176, 186, 196, 255};
    const Color steelDeep{96, 106, 118, 255};
    fill(upright, circle({c.x, c.y - 6}, 54), withAlpha(palette::kSurroundEdge, 0.55));
    // The shackle's half ring ends on the body's top edge at c.y - 18, and the body is painted
    // afterwards to hide the stroke's ends.
    fill(upright, polyline(arcPoints({c.x, c.y - 18}, 20, 22, 0, 180), 9), steelDeep);
    const Shape body = roundRect({c.x - 30, c.y - 18, c.x + 30, c.y + 28}, 9);
    shadow(upright, body, {0, 3}, 6, palette::kShadow);
    fill(upright, body, Fill::linear({0, c.y - 18}, {0, c.y + 28}, steel, steelDeep));
    fill(upright, circle({c.x, c.y + 1}, 7), palette::kInk);
    fill(upright, rect({c.x - 2.5, c.y + 2, c.x + 2.5, c.y + 16}), palette::kInk);
    fill(upright, body.outline(2), withAlpha(palette::kWhite, 0.5));
    // Both axes are reversed, which makes a half turn and not a mirror image: pixel (0, 0) takes
    // (151, 151) of the upright layer. Each pixel is overwritten, and the two images must have the
    // same size.
    for (int y = 0; y < image.height(); ++y) {
        const Color* from = upright.row(image.height() - 1 - y);
        Color* to = image.row(y);
        for (int x = 0; x < image.width(); ++x) to[x] = from[image.width() - 1 - x];
    }
}

// --- the ROOKIE star: the level stars' shape, in a plain green ----------------------------
constexpr int kStarSize = 320;
// Size, frame count and star radii match the level stars in value but are declared separately;
// keep them equal, or the stars will differ in scale when drawn at the same factor.
constexpr int kStarFrames = 8;

void paintRookieStar(Image& image, int frame, TextPainter&) {
    const Color light{176, 236, 170, 255};
    const Color deep{52, 150, 84, 255};
    const double phase = kTau * frame / kStarFrames;
    const Vec2 c{kStarSize / 2.0, kStarSize / 2.0};
    const double pulse = 1 + 0.04 * std::sin(phase);
    fill(image, circle(c, 150), Fill::radial(c, 150, withAlpha(light, 0.4), withAlpha(light, 0)));
    const Shape body = star(c, 128 * pulse, 54 * pulse, 4 * std::sin(phase));
    shadow(image, body, {0, 8}, 14, palette::kShadow);
    fill(image, body, Fill::linear({c.x - 90, c.y - 110}, {c.x + 90, c.y + 110}, light, deep));
    fill(image, body.outline(10), withAlpha(palette::kWhite, 0.6));
}

struct IconButton {
    Button button;
    Icon icon;
};

// clang-format off
constexpr std::array<IconButton, 6> kButtons{{
    {{"PLAY", "PLAY_Press", 300, 104, kGreenTone, "PLAY", "Font_Art_Button"}, Icon::Play},
    {{"CHANGE_Orange", "CHANGE_Orange_Press", 208, 76, kOrangeTone, "CHANGE", "Font_Art_Label"}, Icon::Cycle},
    {{"CHANGE_Lime", "CHANGE_Lime_Press", 208, 76, kLimeTone, "CHANGE", "Font_Art_Label"}, Icon::Cycle},
    {{"CHANGE_Points", "CHANGE_Points_Press", 208, 76, kGoldTone, "POINTS", "Font_Art_Label"}, Icon::Cycle},
    {{"Button_Quit", "Button_Quit_Press", 208, 80, kRedTone, "QUIT", "Font_Art_Button_Small"}, Icon::Cross},
    {{"Button_Reset", "Button_Reset_Press", 208, 80, kSlateTone, "RESTART", "Font_Art_Label"}, Icon::Restart},
}};
// clang-format on

// The opponent arrows: discs with a chevron.
constexpr int kArrowSize = 92;

void paintArrow(Image& image, bool right, bool pressed) {
    const Rect body = plateBody(kArrowSize, kArrowSize);
    paintPlate(image, body, (body.right - body.left) / 2, kOrangeTone, pressed);
    const Rect in = inset(body, 0, pressed);
    const Vec2 c{(in.left + in.right) / 2, (in.top + in.bottom) / 2};
    // The sign mirrors the chevron: its tip lies 9 pixels right of the centre for 1 and 9 left for
    // -1, with the arms' ends 7 to the other side.
    const double s = right ? 1 : -1;
    fill(image, polyline({{c.x - 7 * s, c.y - 16}, {c.x + 9 * s, c.y}, {c.x - 7 * s, c.y + 16}}, 8),
         palette::kWhite);
}

// The result panel: the whole of it takes the press that closes the match. Its top edge
// lies above the picture, so the card hangs flush from the top of the screen.
void paintResultPanel(Image& image, bool pressed) {
    const double sink = pressed ? 2 : 0;
    // With the top at -40 and a radius of 30, the upper corners end at y = -10, so just the
    // straight sides show in the picture. Pressing lowers the bottom by 2 pixels while the
    // shadow's drop shrinks from 6 to 2, and the panel seems to sink.
    const Rect b{10, -40, kResultPanelW - 10.0, kResultPanelBottom + sink};
    const Shape shape = roundRect(b, 30);
    shadow(image, shape, {0, pressed ? 2.0 : 6.0}, pressed ? 6 : 14, palette::kShadow);
    const Color top = pressed ? Color{4, 30, 16, 226} : Color{8, 44, 24, 216};
    const Color bottom = pressed ? Color{2, 18, 10, 236} : Color{4, 28, 16, 228};
    // The gradient starts at 0 and not at b.top, so the visible top edge gets the full top colour
    // instead of a shade 40 pixels into the blend.
    fill(image, shape, Fill::linear({0, 0}, {0, b.bottom}, top, bottom));
    fill(image, shape.outline(pressed ? 5 : 4), withAlpha(runtime::kGreen, pressed ? 0.75 : 0.9));
    fill(image, roundRect({b.left + 10, b.top, b.right - 10, b.bottom - 10}, 22).outline(1.5),
         withAlpha(runtime::kGreen, 0.25));
}

}  // namespace

void addChallengePictures(runtime::Assets& assets) {
    assets.addPicture("MapWorld3", centred(world_map::kWidth, world_map::kHeight), paintMap);
    assets.addPicture("Point_Town", centred(kTownSize, kTownSize, kMarkerFrames), paintTown);
    assets.addPicture(
        "Point_Town_Blind", centred(kChosenSize, kChosenSize, kMarkerFrames),
        [](Image& image, int frame, TextPainter&) { paintChosenTown(image, frame, kOrange); });
    assets.addPicture(
        "Point_Town_Blind_Lime", centred(kChosenSize, kChosenSize, kMarkerFrames),
        [](Image& image, int frame, TextPainter&) { paintChosenTown(image, frame, kLime); });
    assets.addPicture("Titre_World_Challenge", centred(kWorldTitleW, kWorldTitleH),
                      paintWorldTitle);
    assets.addPicture("Titre_CPU_orang", centred(kSideTitleW, kSideTitleH), paintOpponentTitle);
    assets.addPicture("Versus", centred(kVersusSize, kVersusSize), paintVersus);
    assets.addPicture("grillage_orang", centred(kFrameW, kFrameH), paintOpponentFrame);
    assets.addPicture(std::string(challenge::kLockedPreview), centred(kPreviewSide, kPreviewSide),
                      paintLockedPreview);
    // Being constexpr and passed by value, this needs no capture in the painter below. Slot 0
    // supplies the frame count, so the preview has as many frames as that slot.
    constexpr int advFrames = rally::kAdvSlotTable[0].frames;
    for (int outfit = 1; outfit <= rally::kAdvOutfits; ++outfit) {
        assets.addPicture(challenge::opponentPreview(outfit),
                          centred(kPreviewSide, kPreviewSide, advFrames),
                          [outfit](Image& image, int frame, TextPainter&) {
                              paintPreview(image, frame, advFrames, outfit);
                          });
    }
    constexpr int joFrames = rally::kJoSlotTable[0].frames;
    for (int outfit = 1; outfit <= rally::kJoOutfits; ++outfit) {
        assets.addPicture(challenge::presetPreview(outfit),
                          centred(kPreviewSide, kPreviewSide, joFrames),
                          [outfit](Image& image, int frame, TextPainter&) {
                              paintPreview(image, frame, joFrames, outfit);
                          });
    }
    assets.addPicture("Star_Move0", centred(kStarSize, kStarSize, kStarFrames), paintRookieStar);

    // The painters hold references into kButtons, which lasts as long as the program, but copy
    // pressed, whose loop variable does not outlive its turn.
    for (const IconButton& ib : kButtons) {
        for (const bool pressed : {false, true}) {
            const Button& b = ib.button;
            assets.addPicture(std::string(pressed ? b.pressed : b.normal),
                              plateButtonInfo(b.width, b.height),
                              [&ib, pressed](Image& image, int, TextPainter& text) {
                                  paintButton(image, text, ib.button, ib.icon, pressed);
                              });
        }
    }
    for (const bool right : {false, true}) {
        for (const bool pressed : {false, true}) {
            std::string name = right ? "MATCH_Arrow_Right" : "MATCH_Arrow_Left";
            if (pressed) name += "_Press";
            assets.addPicture(
                name,
                centred(kArrowSize, kArrowSize, 1, {6, 4, kArrowSize - 6.0, kArrowSize - 6.0}),
                [right, pressed](Image& image, int, TextPainter&) {
                    paintArrow(image, right, pressed);
                });
        }
    }
    // Both states share size, origin and box, so swapping the picture leaves the panel and its
    // press area in place.
    for (const bool pressed : {false, true}) {
        assets.addPicture(
            pressed ? "Bvert_Press_XL" : "Bvert_XL",
            centred(kResultPanelW, kResultPanelH, 1, kResultPanelBox),
            [pressed](Image& image, int, TextPainter&) { paintResultPanel(image, pressed); });
    }
}

}  // namespace art
