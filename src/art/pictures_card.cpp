/*
 * Paints the player card's pictures and registers them by name in addCardPictures, whose painters
 * take an image, a frame number and a text painter. The title, the skill words and the fence mesh
 * are first drawn on layers of the picture's size, so a shadow or a mask can follow their shape,
 * and are then composited on top. Animated pictures derive their motion from the frame number
 * through sines and cosines, so no state passes between frames and the last leads back to the
 * first.
 */
#include "art/pictures_card.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "art/menu_icons.h"
#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"
#include "art/player_figure.h"
#include "art/setup_plates.h"

namespace art {

namespace {

// --- Titre_My_Player: a purple pill with a player badge, like the menu's My Player ----------
constexpr int kTitleW = 340;
constexpr int kTitleH = 84;

void paintCardTitle(Image& image, int, runtime::TextPainter& text) {
    const Rect pill = plateBody(kTitleW, kTitleH);
    const Shape shape = roundRect(pill, 34);
    shadow(image, shape, {0, 4}, 8, palette::kShadow);
    fill(image, shape,
         Fill::linear({0, pill.top}, {0, pill.bottom}, Color{150, 100, 214, 255},
                      Color{80, 46, 146, 255}));
    fill(image, shape.outline(3), withAlpha(palette::kWhite, 0.34));
    const Vec2 badge{pill.left + 38, (pill.top + pill.bottom) / 2};
    fill(image, circle(badge, 25), withAlpha(palette::kSurroundEdge, 0.3));
    paintPlayerIcon(image, badge, 38, palette::kWhite);
    // The words get a layer of their own because shadowOf takes its shape from a layer; the shadow
    // goes down first and the words are composited over it.
    Image words(image.width(), image.height());
    // The badge circle ends at pill.left + 63 (38 + 25). The words are centred in the span from
    // +70, 7 pixels clear of the badge, to 12 short of the pill's right end.
    text.text(words, (pill.left + 70 + pill.right - 12) / 2, badge.y, "MY PLAYER",
              "Font_Art_Button_Small", palette::kWhite, 1, true);
    shadowOf(image, words, {0, 2}, 4, palette::kShadow);
    composite(image, words);
}

// --- Titre_XP: a gold badge beside the experience total ---------------------------------
constexpr int kXpW = 76;
constexpr int kXpH = 44;

void paintXpBadge(Image& image, int, runtime::TextPainter& text) {
    const Rect r{3, 3, kXpW - 3.0, kXpH - 5.0};
    shadow(image, roundRect(r, 16), {0, 2}, 3, palette::kShadow);
    fill(image, roundRect(r, 16),
         Fill::linear({0, r.top}, {0, r.bottom}, palette::kGold, palette::kAccentDeep));
    text.text(image, kXpW / 2.0, (r.top + r.bottom) / 2, "XP", "Font_Art_Tagline", palette::kInk, 1,
              true);
}

// --- the skill labels: the words start where the track starts ---------------------------
// Drawn at (x0 + 40, yi) with the track from x0 at yi + 15: the origin puts the words'
// left at x0 and their top 10 above yi, level with the percentage.
constexpr int kLabelW = 230;
constexpr int kLabelH = 28;
constexpr Vec2 kLabelOrigin{40, 10};

struct SkillLabel {
    const char* picture;
    const char* words;
};
constexpr std::array<SkillLabel, 6> kSkillLabels{{
    {"Titre_Clear", "CLEAR"},
    {"Titre_Drop_Net", "DROP / NET"},
    {"Titre_Drive_Smash", "DRIVE / SMASH"},
    {"Titre_Serve", "SERVE"},
    {"Titre_Speed", "SPEED"},
    {"Titre_Stamina", "STAMINA"},
}};

void paintSkillLabel(Image& image, runtime::TextPainter& text, const char* words) {
    Image layer(image.width(), image.height());
    text.text(layer, 1, 1, words, "Font_Art_Label", palette::kWhite, 1, false);
    shadowOf(image, layer, {1, 2}, 2, palette::kShadow);
    composite(image, layer);
}

// --- Star_Move1..3: the level stars, painted large and drawn at a tenth -------------------
constexpr int kStarSize = 320;
constexpr int kStarFrames = 8;

struct StarTone {
    const char* name;
    Color light;
    Color deep;
};
constexpr std::array<StarTone, 3> kStars{{
    {"Star_Move1", {246, 190, 140, 255}, {176, 104, 52, 255}},   // bronze
    {"Star_Move2", {244, 248, 252, 255}, {150, 162, 178, 255}},  // silver
    {"Star_Move3", {255, 236, 150, 255}, {232, 150, 30, 255}},   // gold
}};

void paintStar(Image& image, int frame, const StarTone& tone) {
    // Frame 2 gives a sine of 1 and frame 6 gives -1, so the outer radius runs between 128 * 1.06
    // = 135.7 and 128 * 0.94 = 120.3. Frame 8 would equal frame 0, which closes the loop without a
    // jump.
    const double phase = 2 * std::numbers::pi * frame / kStarFrames;
    const Vec2 c{kStarSize / 2.0, kStarSize / 2.0};
    const double pulse = 1 + 0.06 * std::sin(phase);
    fill(image, circle(c, 150),
         Fill::radial(c, 150, withAlpha(tone.light, 0.5), withAlpha(tone.light, 0)));
    const Shape body = star(c, 128 * pulse, 54 * pulse, 6 * std::sin(phase));
    shadow(image, body, {0, 8}, 14, palette::kShadow);
    fill(image, body,
         Fill::linear({c.x - 90, c.y - 110}, {c.x + 90, c.y + 110}, tone.light, tone.deep));
    fill(image, body.outline(10), withAlpha(palette::kWhite, 0.7));
    // A twinkle that circles the star.
    const double a = phase + std::numbers::pi / 4;
    // y grows downwards, so subtracting the sine sends the twinkle anticlockwise. At frame 0 it
    // sits 45 degrees up to the right, at about (239, 81); its tips reach 112 + 30 = 142 from the
    // centre, inside the half size of 160.
    const Vec2 spark{c.x + 112 * std::cos(a), c.y - 112 * std::sin(a)};
    fill(image, star(spark, 30, 8, 18), withAlpha(palette::kWhite, 0.95));
    fill(image, ellipse({c.x - 30, c.y - 40}, 22, 12, 30), withAlpha(palette::kWhite, 0.45));
}

// --- grillage: the frame the player figure stands on ------------------------------------
constexpr int kGridW = 240;
constexpr int kGridH = 220;

void paintGrid(Image& image, int, runtime::TextPainter&) {
    const Rect r{6, 6, kGridW - 6.0, kGridH - 8.0};
    const Shape frame = roundRect(r, 22);
    shadow(image, frame, {0, 4}, 8, palette::kShadow);
    fill(
        image, frame,
        Fill::radial({kGridW / 2.0, kGridH / 2.0}, 170, palette::kCourtLight, palette::kCourtDeep));
    // A fence mesh, faint, then a court corner in crisp lines.
    Image mesh(image.width(), image.height());
    // Each wire moves as far right as the frame is high, 206 pixels, so it leans at 45 degrees.
    // The starts begin left of the picture, at -220, since wires starting at the frame's left edge
    // would leave corners bare.
    for (double d = -kGridH; d < kGridW + kGridH; d += 22) {
        fill(mesh, line({d, r.top}, {d + (r.bottom - r.top), r.bottom}, 1.5),
             withAlpha(palette::kWhite, 0.09));
        fill(mesh, line({d, r.bottom}, {d + (r.bottom - r.top), r.top}, 1.5),
             withAlpha(palette::kWhite, 0.09));
    }
    // The frame painted alone serves as a mask: its alpha says how much of each pixel lies inside
    // the rounded corners.
    Image inside(image.width(), image.height());
    fill(inside, frame, palette::kWhite);
    for (int y = 0; y < mesh.height(); ++y) {
        Color* row = mesh.row(y);
        const Color* keep = inside.row(y);
        for (int x = 0; x < mesh.width(); ++x) {
            // Alpha alone is scaled, and in int, so the product cannot overflow: a mesh alpha of
            // 20 on an edge pixel of 128 gives 20 * 128 / 255 = 10. Where the mask is 0 the wire
            // vanishes.
            row[x].a = static_cast<std::uint8_t>(row[x].a * keep[x].a / 255);
        }
    }
    composite(image, mesh);
    const Color line45 = withAlpha(palette::kLine, 0.55);
    fill(image, rect({30, 34, kGridW - 30.0, kGridH - 36.0}).outline(3), line45);
    fill(image, line({kGridW / 2.0, kGridH / 2.0 - 20}, {kGridW / 2.0, kGridH - 36.0}, 3), line45);
    fill(image, line({30, kGridH / 2.0 - 20}, {kGridW - 30.0, kGridH / 2.0 - 20}, 3), line45);
    fill(image, frame.outline(4), withAlpha(palette::kWhite, 0.6));
}

// --- JO_FWI_Bas_Noir: the user's player in the dark outfit, bouncing on its toes ----------
constexpr int kFigureSize = 150;
constexpr int kFigureFrames = 8;

void paintFigure(Image& image, int frame, runtime::TextPainter&) {
    // Runs 0, 0.71, 1, 0.71, 0 and then the same below zero over the eight frames, one full sway
    // per loop.
    const double sway = std::sin(2 * std::numbers::pi * frame / kFigureFrames);
    const Outfit dark{{44, 46, 54, 255}, palette::kAccent};
    paintTopDownPlayer(image, {kFigureSize / 2.0 - 8, kFigureSize / 2.0 + 16}, 86, dark, sway);
}

}  // namespace

void addCardPictures(runtime::Assets& assets) {
    assets.addPicture("Titre_My_Player", centred(kTitleW, kTitleH), paintCardTitle);
    assets.addPicture("Titre_XP", centred(kXpW, kXpH), paintXpBadge);
    for (const SkillLabel& l : kSkillLabels) {
        // These pictures pass their own origin in place of the centre, as words of different
        // lengths must share a left edge.
        assets.addPicture(
            l.picture,
            {.width = kLabelW, .height = kLabelH, .origin = kLabelOrigin, .frames = 1, .box = {}},
            [words = l.words](Image& image, int, runtime::TextPainter& text) {
                paintSkillLabel(image, text, words);
            });
    }
    for (const StarTone& tone : kStars) {
        assets.addPicture(tone.name, centred(kStarSize, kStarSize, kStarFrames),
                          [tone](Image& image, int frame, runtime::TextPainter&) {
                              paintStar(image, frame, tone);
                          });
    }
    assets.addPicture("grillage", centred(kGridW, kGridH), paintGrid);
    assets.addPicture("JO_FWI_Bas_Noir", centred(kFigureSize, kFigureSize, kFigureFrames),
                      paintFigure);
}

}  // namespace art
