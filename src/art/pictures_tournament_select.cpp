/*
 * Paints the pictures of the tournament selection screens: a title pill, two selector buttons,
 * four venues and three badges. All but the title come from tables, and
 * addTournamentSelectPictures walks each table and registers a painter bound to one row.
 * paintVenue builds its scene on a separate layer, with paintStands adding the crowd, and cuts it
 * to the rounded frame at the end. The plates, the selector buttons and the title's label rely on
 * the shared setup plate helpers.
 */
#include "art/pictures_tournament_select.h"

#include <array>
#include <string>
#include <string_view>

#include "art/menu_icons.h"
#include "art/motifs.h"
#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"
#include "art/setup_plates.h"

namespace art {

namespace {

using runtime::TextPainter;

// The tournaments' own plate colour, so the series reads apart from the challenge.
constexpr Tone kSeriesTone{{84, 118, 232, 255}, {34, 54, 150, 255}};

// --- Titre_World_SERIES: the challenge title's pill, with a cup ---------------------------
constexpr int kTitleW = 372;
constexpr int kTitleH = 84;

void paintSeriesTitle(Image& image, int, TextPainter& text) {
    const Rect body = plateBody(kTitleW, kTitleH);
    paintPlate(image, body, 34, kSeriesTone, false);
    const double mid = (body.top + body.bottom) / 2;
    const Vec2 badge{body.left + 38, mid};
    fill(image, circle(badge, 25), withAlpha(palette::kSurroundEdge, 0.3));
    paintCupIcon(image, badge, 34);
    // The badge ends 38 + 25 = 63 pixels in from the body's left, so the words are centred in the
    // stretch from 70 pixels in to 12 short of the right end. Centring them on the whole pill
    // would push them towards the cup.
    label(image, text, {(body.left + 70 + body.right - 12) / 2, mid}, "WORLD SERIES",
          "Font_Art_Label", false);
}

// --- the Open selectors --------------------------------------------------------------------
constexpr std::array<Button, 2> kSelectors{{
    {"CHANGE", "CHANGE_Press", 208, 76, kOrangeTone, "CHANGE", "Font_Art_Label"},
    {"CHANGE_OPEN", "CHANGE_OPEN_PRESS", 208, 76, kSeriesTone, "OPEN", "Font_Art_Label"},
}};

// --- venues: a hall seen from the stands, the court lit in the middle ----------------------
constexpr int kVenueW = 500;
constexpr int kVenueH = 300;

// A venue differs from the others only in its colours and these two flags; the layout of wall,
// stands, floor and court is the same for all and lives in paintVenue.
struct Venue {
    std::string_view name;
    Color wallTop;
    Color wallBottom;
    Color floor;
    Color court;
    Color seats;
    bool dome;     // a curved roof with ribs
    bool pillars;  // an open pavilion's columns
};

// clang-format off
constexpr std::array<Venue, 4> kVenues{{
    {"Venue_Hall",     {70, 52, 40, 255},  {120, 86, 60, 255},  {176, 122, 70, 255},  {28, 110, 70, 255},  {190, 60, 50, 255},  false, false},
    {"Venue_Arena",    {14, 20, 44, 255},  {34, 48, 92, 255},   {40, 54, 96, 255},    {30, 92, 170, 255},  {70, 120, 220, 255}, false, false},
    {"Venue_Dome",     {24, 44, 60, 255},  {60, 104, 128, 255}, {64, 82, 90, 255},    {36, 132, 84, 255},  {240, 200, 90, 255}, true,  false},
    {"Venue_Pavilion", {96, 150, 196, 255}, {196, 222, 236, 255}, {150, 120, 96, 255}, {186, 70, 56, 255},  {236, 236, 228, 255}, false, true},
}};
// clang-format on

void paintStands(Image& image, const Venue& v, double top, double bottom) {
    for (int row = 0; row < 4; ++row) {
        // Each row sits in the middle of its quarter of the height. paintVenue passes 58 and 144,
        // which gives y 68.75, 90.25, 111.75 and 133.25.
        const double y = top + (bottom - top) * (row + 0.5) / 4;
        // Lower rows are spaced wider, with larger and stronger dots, so they seem nearer. Odd
        // rows start half a step in, which staggers the seats: row 1 has step 16 and begins at x
        // 20.
        const double step = 14 + row * 2;
        for (double x = 12 + (row % 2) * step / 2; x < kVenueW - 12; x += step) {
            fill(image, circle({x, y}, 3.2 + row * 0.5), withAlpha(v.seats, 0.55 + row * 0.1));
        }
    }
}

void paintVenue(Image& image, const Venue& v) {
    const Rect panel{4, 4, kVenueW - 4.0, kVenueH - 6.0};
    const Shape frame = roundRect(panel, 24);
    shadow(image, frame, {0, 4}, 10, palette::kShadow);

    // The scene is painted to the picture's full edges here and trimmed afterwards, so no single
    // shape needs to know about the rounded corners. The frame's shadow is already on the image
    // and stays outside the trimming.
    Image inside(image.width(), image.height());
    const double horizon = 150;
    fill(inside, rect({0, 0, double(kVenueW), horizon}),
         Fill::linear({0, 0}, {0, horizon}, v.wallTop, v.wallBottom));
    if (v.dome) {
        // This and the ribs are whole ellipses around the horizon, reaching from y 0 to 300. The
        // floor painted later hides their lower halves, so it has to come after them.
        fill(inside, ellipse({kVenueW / 2.0, horizon}, 260, 150).outline(6),
             withAlpha(palette::kWhite, 0.35));
        for (int k = -3; k <= 3; ++k) {
            fill(inside, ellipse({kVenueW / 2.0, horizon}, 40.0 * std::abs(k) + 8, 150).outline(2),
                 withAlpha(palette::kWhite, 0.15));
        }
    }
    // The roof lights.
    for (int k = 0; k < 5; ++k) {
        // Five lamps from x 60 to 440, evenly placed around the middle at 250.
        const Vec2 c{60 + k * 95.0, 26};
        fill(inside, circle(c, 22),
             Fill::radial(c, 22, withAlpha(palette::kGlow, 0.9), withAlpha(palette::kGlow, 0)));
        fill(inside, circle(c, 5), palette::kWhite);
    }
    paintStands(inside, v, 58, horizon - 6);
    if (v.pillars) {
        for (int k = 0; k < 6; ++k) {
            // Columns stand at x 30 to 470 in steps of 88, in front of the stands because they are
            // painted after them.
            const double x = 30 + k * 88.0;
            fill(inside, rect({x - 7, 40, x + 7, horizon}),
                 Fill::linear({x - 7, 0}, {x + 7, 0}, palette::kWhite, {200, 200, 190, 255}));
        }
        // The beam runs down to y 42 and the columns start at 40, so it covers their tops without
        // a gap.
        fill(inside, rect({0, 30, double(kVenueW), 42}), {240, 240, 232, 255});
    }

    // The floor and the court in perspective, the net across its middle.
    fill(inside, rect({0, horizon, double(kVenueW), double(kVenueH)}),
         Fill::linear({0, horizon}, {0, double(kVenueH)}, mix(v.floor, palette::kInk, 0.3),
                      v.floor));
    // Corners run clockwise from the far left. The far edge is 160 wide at y 164 and the near edge
    // 340 wide at y 282, both centred on x 250, where the centre line is drawn.
    const std::vector<Vec2> court{{170, horizon + 14}, {330, horizon + 14}, {420, 282}, {80, 282}};
    shadow(inside, polygon(court), {0, 3}, 6, palette::kShadowSoft);
    fill(inside, polygon(court),
         Fill::linear({0, horizon}, {0, 282}, mix(v.court, palette::kInk, 0.25), v.court));
    fill(inside, polygon(court).outline(3), withAlpha(palette::kLine, 0.9));
    fill(inside, line({250, horizon + 14}, {250, 282}, 2), withAlpha(palette::kLine, 0.7));
    // Halfway down the drawn court would be 223. The net goes 10 higher, at 213, because in
    // perspective the far half takes up less height than the near one. The sidelines are near x
    // 133 and 367 there, so the posts at 118 and 382 stand just outside.
    const double netY = (horizon + 14 + 282) / 2 - 10;
    fill(inside, line({118, netY}, {382, netY}, 3), palette::kWhite);
    fill(inside, rect({118, netY - 16, 382, netY}), withAlpha(palette::kWhite, 0.25));
    fill(inside, line({118, netY - 18}, {118, netY + 2}, 3), palette::kWhite);
    fill(inside, line({382, netY - 18}, {382, netY + 2}, 3), palette::kWhite);
    paintShuttlecock(inside, {300, netY - 44}, 26, 200);

    // Only what lies inside the rounded frame.
    keepInside(inside, frame);
    composite(image, inside);
    // Drawn last and straight onto the image, so the rim lies over the scene's cut edge.
    fill(image, frame.outline(4), withAlpha(palette::kWhite, 0.5));
}

// --- badges: a medal on a ribbon, bronze, silver and gold ---------------------------------
constexpr int kBadgeW = 150;
constexpr int kBadgeH = 170;

struct Badge {
    std::string_view name;
    Color light;
    Color deep;
    int stars;
};
constexpr std::array<Badge, 3> kBadges{{
    {"Badge_Bronze", {236, 166, 112, 255}, {150, 84, 40, 255}, 1},
    {"Badge_Silver", {236, 240, 246, 255}, {130, 140, 156, 255}, 2},
    {"Badge_Gold", {255, 226, 120, 255}, {200, 130, 20, 255}, 3},
}};

void paintBadge(Image& image, const Badge& b) {
    const Vec2 c{kBadgeW / 2.0, 104};
    // s mirrors the ribbon tail about the medal's middle. The tails end at y 70 while the disc
    // starts at 46, so the disc must be painted after them to hide their ends.
    for (const double s : {-1.0, 1.0}) {
        const std::vector<Vec2> ribbon{
            {c.x + s * 8, 4}, {c.x + s * 40, 4}, {c.x + s * 22, 70}, {c.x + s * 2, 70}};
        fill(image, polygon(ribbon), s < 0 ? kSeriesTone.top : kSeriesTone.bottom);
    }
    const Shape disc = circle(c, 58);
    shadow(image, disc, {0, 4}, 9, palette::kShadow);
    fill(image, disc, Fill::linear({c.x - 50, c.y - 50}, {c.x + 50, c.y + 50}, b.light, b.deep));
    fill(image, ring(c, 46, 3), withAlpha(palette::kWhite, 0.45));
    fill(image, disc.outline(3), withAlpha(b.deep, 0.9));
    const double spread = 26;
    for (int k = 0; k < b.stars; ++k) {
        // Spreads the stars evenly about the middle: one sits at x 75, two at 62 and 88, three at
        // 49, 75 and 101. Dividing by 2.0 keeps the half step that an even count needs.
        const double x = c.x + (k - (b.stars - 1) / 2.0) * spread;
        // A single star has the medal to itself and is drawn nearly twice as large.
        const Shape s = star({x, c.y}, b.stars == 1 ? 30 : 16, b.stars == 1 ? 13 : 7);
        fill(image, s, withAlpha(palette::kWhite, 0.9));
        fill(image, s.outline(2), withAlpha(b.deep, 0.8));
    }
}

}  // namespace

void addTournamentSelectPictures(runtime::Assets& assets) {
    assets.addPicture("Titre_World_SERIES", centred(kTitleW, kTitleH), paintSeriesTitle);
    for (const Button& b : kSelectors) {
        for (const bool pressed : {false, true}) {
            assets.addPicture(std::string(pressed ? b.pressed : b.normal),
                              plateButtonInfo(b.width, b.height),
                              [&b, pressed](Image& image, int, TextPainter& text) {
                                  paintButton(image, text, b, Icon::Cycle, pressed);
                              });
        }
    }
    // As with the selectors, the painters below refer to rows of tables with static storage, so
    // the rows outlive the loops.
    for (const Venue& v : kVenues) {
        assets.addPicture(std::string(v.name), centred(kVenueW, kVenueH),
                          [&v](Image& image, int, TextPainter&) { paintVenue(image, v); });
    }
    for (const Badge& b : kBadges) {
        assets.addPicture(std::string(b.name), centred(kBadgeW, kBadgeH),
                          [&b](Image& image, int, TextPainter&) { paintBadge(image, b); });
    }
}

}  // namespace art
