/*
 * Declares the pictures shown over a match by name, size and paint callback, after first having
 * the venue pictures added. Flyers are rows of a table that one painter draws: a row picks the
 * canvas size, colours, font and whether shuttles flank the words. The two server markers share a
 * second painter, which turns the frame number into a pulse and a flag into the arrow's direction.
 * The flyer callbacks refer back to the table's rows, so the table has to stay static data.
 */
#include "art/pictures_match.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "art/motifs.h"
#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"
#include "art/pictures_venue.h"

namespace art {

namespace {

using runtime::TextPainter;

// --- the umpire's flyers: a plate across the net with the call ---------------------------
constexpr double kMargin = 18;  // room for the shadow

// Colours of one flyer: top and bottom end the plate's vertical gradient, accent draws the rim and
// ink the words. Plate alphas below 255 leave it slightly see-through.
struct FlyerLook {
    Color top;
    Color bottom;
    Color accent;
    Color ink;
};

// The game's dark green with the menu orange; the pink venues' magenta with gold.
constexpr FlyerLook kNormalLook{
    {30, 70, 48, 240}, {8, 30, 20, 240}, palette::kAccent, palette::kWhite};
constexpr FlyerLook kPinkLook{
    {246, 102, 176, 245}, {198, 36, 120, 245}, palette::kGold, palette::kWhite};
// Win: gold; lose: a sober slate. The pink venues keep their magenta for both.
constexpr FlyerLook kWinLook{
    {255, 214, 96, 250}, {226, 140, 36, 250}, palette::kWhite, palette::kInk};
constexpr FlyerLook kLoseLook{
    {78, 88, 100, 245}, {32, 38, 46, 245}, palette::kRed, palette::kWhite};
constexpr FlyerLook kPinkWinLook{
    {255, 150, 206, 250}, {226, 70, 150, 250}, palette::kGold, palette::kWhite};
constexpr FlyerLook kPinkLoseLook{
    {150, 56, 110, 245}, {84, 22, 62, 245}, palette::kGold, palette::kWhite};

void paintFlyer(Image& image, TextPainter& text, const FlyerLook& look, std::string_view words,
                const char* font, bool shuttle) {
    const double w = image.width();
    const double h = image.height();
    const Rect plate{kMargin, kMargin, w - kMargin, h - kMargin};
    // Half the plate's height, which rounds the ends fully: a 560 x 150 call has a plate 114 px
    // high and a radius of 57.
    const double radius = (plate.bottom - plate.top) / 2;
    const Shape shape = roundRect(plate, radius);
    shadow(image, shape, {0, 6}, 14, palette::kShadow);
    fill(image, shape, Fill::linear({0, plate.top}, {0, plate.bottom}, look.top, look.bottom));
    // A gloss over the upper half and an accent rim.
    const Rect gloss{plate.left + 10, plate.top + 5, plate.right - 10,
                     (plate.top + plate.bottom) / 2};
    fill(image, roundRect(gloss, radius - 8),
         Fill::linear({0, gloss.top}, {0, gloss.bottom}, withAlpha(palette::kWhite, 0.22),
                      withAlpha(palette::kWhite, 0)));
    fill(image, shape.outline(4), look.accent);
    // Inset by 9 with the radius cut by the same 9, so this hairline runs parallel to the plate's
    // edge around the ends.
    fill(image,
         roundRect({plate.left + 9, plate.top + 9, plate.right - 9, plate.bottom - 9}, radius - 9)
             .outline(1.5),
         withAlpha(palette::kWhite, 0.3));

    const double mid = (plate.top + plate.bottom) / 2;
    if (shuttle) {
        // A shuttle at each end, flying in toward the call.
        Image birds(image.width(), image.height());
        // With a radius of 57 the left shuttle is centred 51.3 px in from the plate's edge at size
        // 62.7; the right one mirrors it, turned by 180 degrees.
        paintShuttlecock(birds, {plate.left + radius * 0.9, mid}, radius * 1.1, 0);
        paintShuttlecock(birds, {plate.right - radius * 0.9, mid}, radius * 1.1, 180);
        shadowOf(image, birds, {0, 3}, 4, palette::kShadow);
        composite(image, birds);
    }
    // The words go on an empty layer first because shadowOf builds the shadow from what the layer
    // holds. The shadow must be laid down before the layer, or it would darken the letters.
    Image layer(image.width(), image.height());
    text.text(layer, w / 2, mid + 2, words, font, look.ink, 1, true);
    shadowOf(image, layer, {0, 3}, 5, palette::kShadow);
    composite(image, layer);
}

struct FlyerArt {
    std::string_view name;
    std::string_view words;
    int width;
    int height;
    const FlyerLook* look;
    const char* font;
    bool shuttle;
};

constexpr int kCallW = 560;
constexpr int kCallH = 150;
constexpr int kEndW = 640;
constexpr int kEndH = 190;

constexpr std::array<FlyerArt, 10> kFlyers{{
    {"Mess_Gameone", "LOVE ALL", kCallW, kCallH, &kNormalLook, "Font_Art_Flyer", true},
    {"Mess_Gameone_Pink", "LOVE ALL", kCallW, kCallH, &kPinkLook, "Font_Art_Flyer", true},
    {"Mess_Play", "PLAY", kCallW, kCallH, &kNormalLook, "Font_Art_Flyer", true},
    {"Mess_Play_Pink", "PLAY", kCallW, kCallH, &kPinkLook, "Font_Art_Flyer", true},
    {"Mess_Service_Over", "SERVICE OVER", kCallW, kCallH, &kNormalLook, "Font_Art_Flyer_Long",
     false},
    {"Mess_Service_Over_Pink", "SERVICE OVER", kCallW, kCallH, &kPinkLook, "Font_Art_Flyer_Long",
     false},
    {"Mess_Victory0", "VICTORY!", kEndW, kEndH, &kWinLook, "Font_Art_Flyer_End", true},
    {"Mess_Victory0_Pink", "VICTORY!", kEndW, kEndH, &kPinkWinLook, "Font_Art_Flyer_End", true},
    {"Mess_Lose", "DEFEAT", kEndW, kEndH, &kLoseLook, "Font_Art_Flyer_End", false},
    {"Mess_Lose_Pink", "DEFEAT", kEndW, kEndH, &kPinkLoseLook, "Font_Art_Flyer_End", false},
}};

// --- the server markers: a "SERVE" tag with an arrow at the server, pulsing ---------------
constexpr int kMarkerW = 150;
constexpr int kMarkerH = 96;

// `down`: the arrow points down the screen, at the user's player below the tag.
void paintMarker(Image& image, TextPainter& text, int frame, bool down) {
    // Runs from 0 at frame 0 to 1 at frame 45 and back to almost 0 at frame 89, so the pulse loops
    // without a jump. The glow's size swings between 6 and 14 with it.
    const double phase = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * frame / kServerMarkerFrames);
    const double w = image.width();
    const Rect tag =
        down ? Rect{22, 12, w - 22, 52} : Rect{22, kMarkerH - 52.0, w - 22, kMarkerH - 12.0};
    const double tip = down ? kMarkerH - 6.0 : 6.0;
    // The arrow's base reaches 2 px into the tag so that no gap shows: pointing down, the tag ends
    // at 52, the base is at 50 and the tip at 90.
    const double base = down ? tag.bottom - 2 : tag.top + 2;
    const Shape arrow = polygon({{w / 2 - 18, base}, {w / 2 + 18, base}, {w / 2, tip}});
    const Shape pill = roundRect(tag, 20);
    glow(image, pill, 6 + 8 * phase, withAlpha(palette::kGold, 0.35 + 0.4 * phase));
    // Both shadows come before both fills, so neither shape's shadow falls on the other. The pill
    // is filled after the arrow and hides the joint.
    shadow(image, pill, {0, 3}, 6, palette::kShadow);
    shadow(image, arrow, {0, 3}, 6, palette::kShadow);
    const Color body = mix(palette::kAccent, palette::kGold, phase);
    fill(image, arrow, body);
    fill(image, pill, Fill::linear({0, tag.top}, {0, tag.bottom}, body, palette::kAccentDeep));
    fill(image, pill.outline(2.5), withAlpha(palette::kWhite, 0.85));
    text.text(image, w / 2, (tag.top + tag.bottom) / 2 + 1, "SERVE", "Font_Art_Marker",
              palette::kInk, 1, true);
}

}  // namespace

void addMatchPictures(runtime::Assets& assets) {
    addVenuePictures(assets);
    for (const FlyerArt& f : kFlyers) {
        // Capturing f by reference works because it names an element of the static kFlyers, not a
        // loop copy; with a table local to this function the reference would dangle.
        assets.addPicture(std::string(f.name), centred(f.width, f.height),
                          [&f](Image& image, int, TextPainter& text) {
                              paintFlyer(image, text, *f.look, f.words, f.font, f.shuttle);
                          });
    }
    for (const bool down : {true, false}) {
        assets.addPicture(down ? "Mess_Service_Bas" : "Mess_Service_Haut",
                          centred(kMarkerW, kMarkerH, kServerMarkerFrames),
                          [down](Image& image, int frame, TextPainter& text) {
                              paintMarker(image, text, frame, down);
                          });
    }
}

}  // namespace art
