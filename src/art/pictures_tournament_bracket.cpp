/*
 * Paints the bracket screens' buttons from one table. Each row of kLooks gives two picture names,
 * a size, a tone and the words, and addTournamentBracketPictures registers a normal and a pressed
 * picture from it. paintButton lays down the plate, puts an optional mark in a disc at the left
 * and centres the words in the width that remains. A new button takes a new row and a higher array
 * count, with no new painting code unless it needs another mark.
 */
#include "art/pictures_tournament_bracket.h"

#include <array>
#include <string>
#include <string_view>

#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"
#include "art/setup_plates.h"

namespace art {

namespace {

using runtime::TextPainter;

// Stepping is the menu's orange, playing a match green, results and the way back their own.
constexpr Tone kStepTone = kOrangeTone;
constexpr Tone kPlayTone = kGreenTone;
constexpr Tone kFinalTone = kGoldTone;
constexpr Tone kLostTone = kRedTone;
constexpr Tone kBackTone = kSlateTone;

enum class Mark { None, Next, Play, Back };

struct ButtonLook {
    // Both names are written out because no single rule leads from one to the other: some pressed
    // names end in _S, others in _Press. They view string literals, so they stay valid for the
    // whole run.
    std::string_view normal;
    std::string_view pressed;
    int width;
    int height;
    Tone tone;
    std::string_view caption;  // the small line above the word; empty for none
    std::string_view word;
    Mark mark;
};

// clang-format off
constexpr std::array<ButtonLook, 13> kLooks{{
    {"Bv_TournoiStart",      "BvTournoiStart_S",           240, 96, kStepTone,  "ROUND 1",      "NEXT",     Mark::Next},
    {"Bv_Tournoi_Rd2_Match", "Bv_Tournoi_Rd2_Match_Press", 240, 96, kStepTone,  "ROUND 2",      "NEXT",     Mark::Next},
    {"Bv_Tournoi_Q_Match",   "Bv_Tournoi_Q_Match_Press",   240, 96, kStepTone,  "QUARTER-FINALS", "NEXT",   Mark::Next},
    {"FOtournoi2",           "FOtournoi2_Press",           240, 96, kStepTone,  "SEMI-FINALS",  "NEXT",     Mark::Next},
    {"STtournoi",            "STtournoi_Press",            240, 96, kStepTone,  "SEMI-FINALS",  "NEXT",     Mark::Next},
    {"Bv_Tournoi_Play_F",    "Bv_Tournoi_Play_F_Press",    240, 96, kFinalTone, "FINAL",        "PLAY",     Mark::Play},
    {"Bv_TournoiConfirm",    "Bv_TournoiConfirm_S",        240, 96, kPlayTone,  "ROUND 1",      "PLAY",     Mark::Play},
    {"Bv_Tournoi_Play_Rd2",  "Bv_Tournoi_Play_Rd2_Press",  240, 96, kPlayTone,  "ROUND 2",      "PLAY",     Mark::Play},
    {"Bv_Tournoi_Play_Q",    "Bv_Tournoi_Play_Q_Press",    240, 96, kPlayTone,  "QUARTER-FINAL", "PLAY",    Mark::Play},
    {"Bv_Tournoi_Play_S",    "Bv_Tournoi_Play_S_Press",    240, 96, kPlayTone,  "SEMI-FINAL",   "PLAY",     Mark::Play},
    {"Bv_TournoiVictory",    "Bv_TournoiVictory_S",        380, 120, kPlayTone, "CONTINUE",     "VICTORY",  Mark::None},
    {"Bv_TournoiLost",       "Bv_TournoiLost_S",           380, 120, kLostTone, "CONTINUE",     "DEFEAT",   Mark::None},
    {"BACK_Tournoi",         "BACK_Tournoi_Press",         200, 84, kBackTone,  "",             "BACK",     Mark::Back},
}};
// clang-format on

void paintMark(Image& image, Mark mark, Vec2 c, Color color) {
    switch (mark) {
        case Mark::None:
            break;
        case Mark::Next:
            // Two chevrons 12 pixels apart, together reaching from c.x - 10 to c.x + 14.
            fill(image, polyline({{c.x - 10, c.y - 12}, {c.x + 2, c.y}, {c.x - 10, c.y + 12}}, 5),
                 color);
            fill(image, polyline({{c.x + 2, c.y - 12}, {c.x + 14, c.y}, {c.x + 2, c.y + 12}}, 5),
                 color);
            break;
        case Mark::Play:
            fill(image, polygon({{c.x - 9, c.y - 13}, {c.x + 13, c.y}, {c.x - 9, c.y + 13}}),
                 color);
            break;
        case Mark::Back:
            fill(image, polyline({{c.x + 7, c.y - 12}, {c.x - 6, c.y}, {c.x + 7, c.y + 12}}, 6),
                 color);
            break;
    }
}

void words(Image& image, TextPainter& text, Vec2 at, std::string_view w, std::string_view font,
           Color color) {
    // The letters get a layer to themselves so that the shadow follows their outline and not
    // whatever is already on the button.
    Image layer(image.width(), image.height());
    text.text(layer, at.x, at.y, w, font, color, 1, true);
    shadowOf(image, layer, {0, 2}, 3, palette::kShadow);
    composite(image, layer);
}

// A raised pill; the pressed twin sits lower and darker, with a tighter shadow.
void paintButton(Image& image, TextPainter& text, const ButtonLook& b, bool pressed) {
    paintPlate(image, plateBody(b.width, b.height), (b.height - 16.0) / 2, b.tone, pressed);
    // paintPlate is told about the press itself, but the mark and words are placed here, so the
    // body is worked out again with the drop added. A 240 by 96 button gives 8 to 232 across and 6
    // to 86 down: 80 high, radius 40, the same as the (96 - 16) / 2 passed for the plate. Change
    // the margins in both places.
    const double drop = pressed ? kPressDrop : 0;
    const Rect body{8, 6 + drop, b.width - 8.0, b.height - 10.0 + drop};
    const double radius = (body.bottom - body.top) / 2;

    const Color ink = pressed ? mix(palette::kWhite, palette::kInk, 0.12) : palette::kWhite;
    const double mid = (body.top + body.bottom) / 2;
    double textLeft = body.left + 12;
    if (b.mark != Mark::None) {
        const Vec2 disc{body.left + radius, mid};
        fill(image, circle(disc, radius - 12), withAlpha(palette::kSurroundEdge, 0.3));
        paintMark(image, b.mark, disc, palette::kWhite);
        textLeft = disc.x + radius - 10;
    }
    // Centres the words between the mark and the right end. For the 240 wide button the disc sits
    // at x 48, textLeft is 48 + 40 - 10 = 78, and cx is (78 + 232 - 14) / 2 = 148. Without a mark
    // the text starts 12 pixels inside the body, so a 380 wide button gives 189, close to its
    // middle.
    const double cx = (textLeft + body.right - 14) / 2;
    // A lone word sits on the middle line; with a caption the two share the height, 16 above and
    // 12 below.
    if (b.caption.empty()) {
        words(image, text, {cx, mid}, b.word, "Font_Art_Button_Small", ink);
        return;
    }
    words(image, text, {cx, mid - 16}, b.caption, "Font_Art_Label", withAlpha(ink, 0.85));
    words(image, text, {cx, mid + 12}, b.word, "Font_Art_Button_Small", ink);
}

}  // namespace

void addTournamentBracketPictures(runtime::Assets& assets) {
    for (const ButtonLook& b : kLooks) {
        for (const bool pressed : {false, true}) {
            // The painter keeps a reference to its row, which holds because kLooks has static
            // storage. pressed is a loop variable and has to be copied.
            assets.addPicture(std::string(pressed ? b.pressed : b.normal),
                              plateButtonInfo(b.width, b.height),
                              [&b, pressed](Image& image, int, TextPainter& text) {
                                  paintButton(image, text, b, pressed);
                              });
        }
    }
}

}  // namespace art
