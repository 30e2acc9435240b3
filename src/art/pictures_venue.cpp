#include "art/pictures_venue.h"

#include <array>
#include <string_view>

#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"

namespace art {

namespace {

using runtime::TextPainter;

// The lines the rally calls by, in screen pixels.
constexpr double kSinglesLeft = 309;
constexpr double kSinglesRight = 705;
constexpr double kCentre = 511;
constexpr double kFarBack = 40;
constexpr double kFarShort = 433;
constexpr double kNet = 597;
constexpr double kNearShort = 755;
constexpr double kNearBack = 1154;
// The doubles lines, where a real court has them: the side lines 0.46 m outside the singles
// lines and the long service lines 0.76 m inside the back lines, at this court's scale.
constexpr double kDoublesLeft = 274;
constexpr double kDoublesRight = 740;
constexpr double kFarLong = 103;
constexpr double kNearLong = 1091;
constexpr double kLineWidth = 4;

// Floor_Court covers the court and its net posts; it holds only white lines and the net, so
// that a venue's tint colours them and the floor beneath shows through.
constexpr int kCourtW = 666;
constexpr int kCourtH = 1200;

// The mat under the court, a margin outside the doubles lines, and the hall around it.
constexpr Rect kMat{kDoublesLeft - 34, 8, kDoublesRight + 34, 1188};
constexpr double kMatRadius = 6;
// The strip below the court where the joystick and the stroke buttons sit.
constexpr double kControlsTop = 1212;

struct Segment {
    double x1, y1, x2, y2;
};

// In screen pixels; the painter moves them into the picture.
constexpr std::array<Segment, 12> kLines{{
    {kDoublesLeft, kFarBack, kDoublesRight, kFarBack},  // back lines
    {kDoublesLeft, kNearBack, kDoublesRight, kNearBack},
    {kDoublesLeft, kFarBack, kDoublesLeft, kNearBack},  // doubles side lines
    {kDoublesRight, kFarBack, kDoublesRight, kNearBack},
    {kSinglesLeft, kFarBack, kSinglesLeft, kNearBack},  // singles side lines
    {kSinglesRight, kFarBack, kSinglesRight, kNearBack},
    {kDoublesLeft, kFarShort, kDoublesRight, kFarShort},  // short service lines
    {kDoublesLeft, kNearShort, kDoublesRight, kNearShort},
    {kDoublesLeft, kFarLong, kDoublesRight, kFarLong},  // doubles long service lines
    {kDoublesLeft, kNearLong, kDoublesRight, kNearLong},
    {kCentre, kFarBack, kCentre, kFarShort},  // centre lines
    {kCentre, kNearShort, kCentre, kNearBack},
}};

void paintCourtLines(Image& image, int, TextPainter&) {
    const Vec2 shift{-kVenueCourtLeft, 0};
    Image lines(image.width(), image.height());
    for (const Segment& s : kLines) {
        const Rect r{s.x1 - kLineWidth / 2, s.y1 - kLineWidth / 2, s.x2 + kLineWidth / 2,
                     s.y2 + kLineWidth / 2};
        fill(lines, rect(r).translated(shift), palette::kWhite);
    }
    composite(image, lines);

    // The net: its shadow falls toward the user, the tape and mesh lie across the court, a
    // post stands outside each doubles line.
    const Rect tape{kDoublesLeft - 16, kNet - 4, kDoublesRight + 16, kNet + 4};
    shadow(image, rect(tape).translated(shift), {0, 9}, 8, Color{0, 0, 0, 90});
    fill(image, rect({tape.left, kNet - 10, tape.right, kNet + 10}).translated(shift),
         Color{255, 255, 255, 46});
    for (double x = tape.left + 6; x < tape.right; x += 9) {
        fill(image, line({x, kNet - 10}, {x, kNet + 10}, 1).translated(shift),
             Color{255, 255, 255, 70});
    }
    fill(image, rect(tape).translated(shift), palette::kWhite);
    for (const double x : {tape.left - 5, tape.right + 5}) {
        shadow(image, circle({x, kNet}, 10).translated(shift), {0, 4}, 5, palette::kShadow);
        fill(image, circle({x, kNet}, 10).translated(shift), palette::kWhite);
        fill(image, circle({x, kNet}, 5).translated(shift), Color{200, 200, 200, 255});
    }
}

// The look of one hall: the surround, the mat's two greens (or blues, ...) and a pool of
// light on the court.
struct Hall {
    std::string_view name;
    Color surround;
    Color surroundEdge;
    Color matTop;
    Color matMiddle;
    Color light;
    Color apron;  // a border painted round the mat
};

constexpr std::array<Hall, 4> kHalls{{
    // The home hall: the game's own greens.
    {"Floor_A",
     palette::kSurround,
     palette::kSurroundEdge,
     palette::kCourtDeep,
     palette::kCourt,
     palette::kCourtLight,
     {10, 58, 36, 255}},
    // A warm neutral hall that the venues tint: grey, gold or as it is.
    {"Floor_B",
     {104, 98, 90, 255},
     {70, 66, 60, 255},
     {150, 140, 124, 255},
     {170, 160, 142, 255},
     {196, 188, 170, 255},
     {124, 116, 104, 255}},
    // Blue hall, green court.
    {"Floor_C",
     {22, 52, 104, 255},
     {10, 26, 60, 255},
     {22, 98, 70, 255},
     {30, 124, 86, 255},
     {52, 152, 106, 255},
     {16, 40, 88, 255}},
    // The show court: a deep plum hall and a crimson court.
    {"Floor_D",
     {58, 18, 44, 255},
     {30, 8, 24, 255},
     {138, 30, 62, 255},
     {168, 42, 76, 255},
     {200, 74, 104, 255},
     {90, 20, 46, 255}},
}};

void paintHall(Image& image, const Hall& hall) {
    const Rect screen{0, 0, kScreenW, kScreenH};
    fill(image, rect(screen), hall.surround);
    fill(image, rect(screen),
         Fill::radial({kScreenW / 2.0, kNet}, kScreenH * 0.72,
                      {{0.45, withAlpha(hall.surroundEdge, 0)}, {1.0, hall.surroundEdge}}));
    // Boards along the hall's sides, barely there.
    for (double x = 24; x < kMat.left - 12; x += 42) {
        fill(image, line({x, 0}, {x, kControlsTop}, 2), withAlpha(hall.surroundEdge, 0.35));
    }
    for (double x = kScreenW - 24; x > kMat.right + 12; x -= 42) {
        fill(image, line({x, 0}, {x, kControlsTop}, 2), withAlpha(hall.surroundEdge, 0.35));
    }

    const Shape mat = roundRect(kMat, kMatRadius);
    shadow(image, mat, {0, 6}, 18, palette::kShadow);
    fill(image,
         roundRect({kMat.left - 8, kMat.top - 8, kMat.right + 8, kMat.bottom + 8}, kMatRadius + 6),
         hall.apron);
    fill(image, mat,
         Fill::linear({0, kMat.top}, {0, kMat.bottom},
                      {{0, hall.matTop}, {0.5, hall.matMiddle}, {1, hall.matTop}}));
    fill(image, mat,
         Fill::radial({kScreenW / 2.0 + 4, kNet}, 620, withAlpha(hall.light, 0.42),
                      withAlpha(hall.light, 0)));
    fill(image, mat.outline(2), withAlpha(palette::kWhite, 0.10));

    // The strip under the court, darker so the controls stand out.
    const Rect strip{0, kControlsTop, kScreenW, kScreenH};
    fill(image, rect(strip),
         Fill::linear({0, kControlsTop}, {0, kScreenH}, withAlpha(hall.surroundEdge, 0.55),
                      withAlpha(hall.surroundEdge, 0.9)));
    fill(image, rect({0, kControlsTop, kScreenW, kControlsTop + 2}),
         withAlpha(palette::kWhite, 0.08));
}

}  // namespace

void addVenuePictures(runtime::Assets& assets) {
    for (const Hall& hall : kHalls) {
        assets.addPicture(std::string(hall.name), kWholeScreen,
                          [&hall](Image& image, int, TextPainter&) { paintHall(image, hall); });
    }
    assets.addPicture(
        "Floor_Court",
        {.width = kCourtW, .height = kCourtH, .origin = {0, 0}, .frames = 1, .box = {}},
        paintCourtLines);
}

}  // namespace art
