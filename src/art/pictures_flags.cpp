/*
 * Paints the flags and registers each as a two-frame picture whose key is "F_" plus its code,
 * along with a default and a locked picture. A table pairs every code with a small function that
 * draws through a FlagKit, mostly in fractions of the flag's width and height. On registration
 * such a function is wrapped twice: first to build the kit and finish the flag, then to add a rim
 * on the second frame. Order matters throughout, since later shapes cover earlier ones and the rim
 * must lie on top of the finished flag.
 */
#include "art/pictures_flags.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "art/flag_kit.h"
#include "art/palette.h"
#include "art/picture_info.h"

namespace art {

namespace {

// Flag colours, near enough to the real ones at this size.
namespace c {
constexpr Color White{255, 255, 255, 255};
constexpr Color Black{24, 24, 24, 255};
constexpr Color Red{206, 17, 38, 255};
constexpr Color DeepRed{174, 28, 40, 255};
constexpr Color Green{0, 122, 61, 255};
constexpr Color SkyBlue{116, 172, 223, 255};
constexpr Color Yellow{252, 209, 22, 255};
constexpr Color Orange{247, 127, 0, 255};
constexpr Color Saffron{255, 153, 51, 255};
constexpr Color Brown{128, 82, 40, 255};
}  // namespace c

using Paint = void (*)(FlagKit&);

// The painter is a plain function pointer, which lets the table be constexpr. The lambdas in it
// therefore can't capture anything; what they need has to come through the kit or from constants.
struct FlagArt {
    std::string_view code;
    Paint paint;
};

// Figure outlines are listed point by point around the origin, within -1 to 1 and with y growing
// downward, so the leaf's tip is at -0.95. The size passed to figure scales them. This one mirrors
// left to right: a changed point needs its twin changed too.
const std::vector<Vec2> kMapleLeaf{
    {0, -0.95},    {0.18, -0.6},  {0.38, -0.7},  {0.3, -0.2},   {0.7, -0.42},   {0.62, -0.22},
    {0.85, -0.1},  {0.45, 0.25},  {0.52, 0.42},  {0.06, 0.35},  {0.06, 0.8},    {-0.06, 0.8},
    {-0.06, 0.35}, {-0.52, 0.42}, {-0.45, 0.25}, {-0.85, -0.1}, {-0.62, -0.22}, {-0.7, -0.42},
    {-0.3, -0.2},  {-0.38, -0.7}, {-0.18, -0.6},
};

// Used by two flags with different sizes and colours, so a change here shows in both.
const std::vector<Vec2> kEagle{
    {0, -0.9},    {0.25, -0.5}, {0.9, -0.6},  {0.5, 0.1},    {0.35, 0.8},
    {-0.35, 0.8}, {-0.5, 0.1},  {-0.9, -0.6}, {-0.25, -0.5},
};

// Unlike the other figures this one isn't symmetrical; the signs of x decide which way it faces.
const std::vector<Vec2> kDragon{
    {-0.95, -0.35}, {-0.7, -0.6},   {-0.55, -0.38}, {-0.3, -0.22}, {-0.3, -0.9},  {0.05, -0.52},
    {0.38, -0.95},  {0.3, -0.28},   {0.62, -0.2},   {0.98, -0.62}, {0.86, -0.18}, {0.72, 0.08},
    {0.64, 0.5},    {0.46, 0.5},    {0.42, 0.16},   {-0.1, 0.2},   {-0.28, 0.52}, {-0.46, 0.52},
    {-0.42, 0.1},   {-0.62, -0.08}, {-0.92, -0.18},
};

const std::vector<Vec2> kBird{
    {-1, -0.3}, {-0.3, 0.1},  {0, -0.15}, {0.3, 0.1},
    {1, -0.3},  {0.55, 0.35}, {0, 0.6},   {-0.55, 0.35},
};

// Twelve thin spokes read as the wheel at this size.
void chakra(FlagKit& f, double fx, double fy, double r, Color col) {
    f.ring(fx, fy, r, 0.03, col);
    // Each bar crosses the whole wheel, so twelve of them, from 0 to 165 degrees in steps of 15,
    // give 24 rays from the centre.
    for (int i = 0; i < 12; ++i) {
        const double a = i * 15.0 * std::numbers::pi / 180;
        // Radii are fractions of the height, but x is a fraction of the width. Multiplying by
        // kFlagH / kFlagW keeps the wheel round; the same factor appears below wherever a length
        // is used across.
        const double dx = std::cos(a) * r * kFlagH / kFlagW;
        const double dy = std::sin(a) * r;
        f.bar(fx - dx, fy - dy, fx + dx, fy + dy, 0.012, col);
    }
    f.disc(fx, fy, 0.035, col);
}

// Trigram bars, perpendicular to the way from the centre to a corner.
void trigram(FlagKit& f, double dirX, double dirY, std::array<bool, 3> broken) {
    // The direction is brought to length 1 so that the distances below are plain pixels, whatever
    // size of vector the caller gives.
    const double len = std::sqrt(dirX * dirX + dirY * dirY);
    const Vec2 d{dirX / len, dirY / len};
    const Vec2 n{-d.y, d.x};
    // 48, 32 is the middle of a 96 x 64 flag, and the group stands 27 px out from it. For the
    // direction (-3, -2) that gives about (25.5, 17).
    const Vec2 centre{48 + d.x * 27, 32 + d.y * 27};
    for (int i = 0; i < 3; ++i) {
        // The bars lie 4.2 px apart along the direction. Index 0 of `broken` is the bar nearest
        // the flag's middle and index 2 the one nearest the corner.
        const Vec2 mid{centre.x + d.x * (i - 1) * 4.2, centre.y + d.y * (i - 1) * 4.2};
        // Turns an offset in pixels along the bar into the fractions that the kit takes. A solid
        // bar runs from -7 to 7; a broken one leaves out -1.4 to 1.4, a gap of 2.8 px.
        auto p = [&](double s) {
            return Vec2{(mid.x + n.x * s) / kFlagW, (mid.y + n.y * s) / kFlagH};
        };
        if (broken[static_cast<std::size_t>(i)]) {
            f.bar(p(-7).x, p(-7).y, p(-1.4).x, p(-1.4).y, 0.04, c::Black);
            f.bar(p(1.4).x, p(1.4).y, p(7).x, p(7).y, 0.04, c::Black);
        } else {
            f.bar(p(-7).x, p(-7).y, p(7).x, p(7).y, 0.04, c::Black);
        }
    }
}

// Positions run from 0, 0 at the top left to 1, 1 at the bottom right, and a background has to
// come first in its entry. The array's size must match the list: extra entries don't compile,
// while a size too large would leave entries with an empty code and a null painter.
constexpr std::array<FlagArt, 60> kFlagArt{{
    {"ALG",
     [](FlagKit& f) {
         f.bandsV({{0, 98, 51, 255}, c::White});
         f.crescent(0.5, 0.5, 0.26, 0.21, 0.07, c::Red);
         // An angle of 180 turns one point of the star to the left, toward the crescent; 90 would
         // point it up.
         f.star(0.57, 0.5, 0.11, c::Red, 5, 180);
     }},
    {"ARG",
     [](FlagKit& f) {
         f.bandsH({c::SkyBlue, c::White, c::SkyBlue});
         f.star(0.5, 0.5, 0.15, {246, 180, 14, 255}, 16, 90, 0.62);
         f.disc(0.5, 0.5, 0.08, {246, 180, 14, 255});
     }},
    {"AUS",
     [](FlagKit& f) {
         f.field({0, 0, 139, 255});
         f.unionCanton();
         f.star(0.25, 0.76, 0.13, c::White, 7, 90, 0.45);
         f.star(0.75, 0.2, 0.07, c::White, 7, 90, 0.45);
         f.star(0.62, 0.46, 0.07, c::White, 7, 90, 0.45);
         f.star(0.88, 0.4, 0.07, c::White, 7, 90, 0.45);
         f.star(0.75, 0.84, 0.075, c::White, 7, 90, 0.45);
         f.star(0.81, 0.58, 0.045, c::White, 5);
     }},
    {"AUT",
     [](FlagKit& f) {
         f.bandsH({{200, 16, 46, 255}, c::White, {200, 16, 46, 255}});
     }},
    {"BEL",
     [](FlagKit& f) {
         f.bandsV({c::Black, {253, 218, 36, 255}, {239, 51, 64, 255}});
     }},
    {"BRA",
     [](FlagKit& f) {
         f.field({0, 151, 57, 255});
         f.poly({{0.08, 0.5}, {0.5, 0.1}, {0.92, 0.5}, {0.5, 0.9}}, {254, 221, 0, 255});
         f.disc(0.5, 0.5, 0.22, {1, 33, 105, 255});
         f.bar(0.39, 0.45, 0.61, 0.56, 0.045, c::White);
     }},
    {"BUL",
     [](FlagKit& f) {
         f.bandsH({c::White, {0, 150, 110, 255}, {214, 38, 18, 255}});
     }},
    {"CAN",
     [](FlagKit& f) {
         // The second list gives relative widths: 1, 2, 1 makes the middle band half the flag and
         // the outer ones a quarter each.
         f.bandsV({{216, 6, 33, 255}, c::White, {216, 6, 33, 255}}, {1, 2, 1});
         f.figure(kMapleLeaf, 0.5, 0.48, 0.3, {216, 6, 33, 255});
     }},
    {"CHN",
     [](FlagKit& f) {
         constexpr Color star{255, 222, 0, 255};
         f.field({222, 41, 16, 255});
         f.star(0.17, 0.27, 0.15, star);
         // The angles turn each small star so that one point roughly faces the large one. Points
         // are 72 degrees apart, so a star set at 130 also has one at 202, pointing back to the
         // left and a little down.
         f.star(0.33, 0.1, 0.05, star, 5, 130);
         f.star(0.4, 0.2, 0.05, star, 5, 110);
         f.star(0.4, 0.35, 0.05, star, 5, 80);
         f.star(0.33, 0.45, 0.05, star, 5, 60);
     }},
    {"CUB",
     [](FlagKit& f) {
         f.stripes(5, {0, 42, 143, 255}, c::White);
         f.poly({{0, 0}, {0.58, 0.5}, {0, 1}}, {207, 20, 43, 255});
         f.star(0.19, 0.5, 0.12, c::White);
     }},
    {"CZE",
     [](FlagKit& f) {
         f.bandsH({c::White, {215, 20, 26, 255}});
         f.poly({{0, 0}, {0.5, 0.5}, {0, 1}}, {17, 69, 126, 255});
     }},
    {"DEN",
     [](FlagKit& f) {
         f.field({200, 16, 46, 255});
         f.cross(0.375, 0.14, c::White);
     }},
    {"EGY",
     [](FlagKit& f) {
         f.bandsH({c::Red, c::White, c::Black});
         f.figure(kEagle, 0.5, 0.5, 0.13, {192, 147, 0, 255});
     }},
    {"ENG",
     [](FlagKit& f) {
         f.field(c::White);
         f.cross(0.5, 0.2, {206, 17, 36, 255});
     }},
    {"EST",
     [](FlagKit& f) {
         f.bandsH({{0, 114, 206, 255}, c::Black, c::White});
     }},
    {"FIN",
     [](FlagKit& f) {
         f.field(c::White);
         f.cross(0.36, 0.27, {0, 47, 108, 255});
     }},
    {"FRA",
     [](FlagKit& f) {
         f.bandsV({{0, 35, 149, 255}, c::White, {237, 41, 57, 255}});
     }},
    {"GER",
     [](FlagKit& f) {
         f.bandsH({c::Black, {221, 0, 0, 255}, {255, 206, 0, 255}});
     }},
    {"GHA",
     [](FlagKit& f) {
         f.bandsH({c::Red, c::Yellow, {0, 107, 63, 255}});
         f.star(0.5, 0.5, 0.17, c::Black);
     }},
    {"GUA",
     [](FlagKit& f) {
         f.bandsV({{73, 151, 208, 255}, c::White, {73, 151, 208, 255}});
         f.ring(0.5, 0.5, 0.15, 0.05, {60, 130, 60, 255});
         f.box(0.45, 0.44, 0.55, 0.56, {230, 215, 170, 255});
         f.bar(0.44, 0.62, 0.56, 0.38, 0.025, {120, 120, 120, 255});
         f.bar(0.44, 0.38, 0.56, 0.62, 0.025, {120, 120, 120, 255});
     }},
    {"GRE",
     [](FlagKit& f) {
         constexpr Color blue{13, 94, 175, 255};
         f.stripes(9, blue, c::White);
         // The corner is 5/9 of the height, five of the nine stripes, and the factor for the width
         // makes it a true square. The cross has arms one stripe thick, centred 2.5 stripes in, so
         // its level arm fills exactly the third stripe.
         f.box(0, 0, 5.0 / 9 * kFlagH / kFlagW, 5.0 / 9, blue);
         const double cx = 2.5 / 9 * kFlagH / kFlagW;
         f.bar(cx, 0, cx, 5.0 / 9, 1.0 / 9, c::White);
         f.box(0, 2.0 / 9, 5.0 / 9 * kFlagH / kFlagW, 3.0 / 9, c::White);
         f.box(0, 0, 5.0 / 9 * kFlagH / kFlagW, 0.005, blue);
     }},
    {"HUN",
     [](FlagKit& f) {
         f.bandsH({{206, 41, 57, 255}, c::White, {71, 112, 80, 255}});
     }},
    {"ISL",
     [](FlagKit& f) {
         f.field({2, 82, 156, 255});
         f.cross(0.36, 0.22, c::White);
         // The narrower red cross lies on the white one at the same place, which leaves (0.22 -
         // 0.11) / 2 = 0.055 of white on either side. The other way round, the red would be
         // hidden.
         f.cross(0.36, 0.11, {220, 30, 53, 255});
     }},
    {"IND",
     [](FlagKit& f) {
         f.bandsH({c::Saffron, c::White, {19, 136, 8, 255}});
         chakra(f, 0.5, 0.5, 0.14, {0, 0, 128, 255});
     }},
    {"INA",
     [](FlagKit& f) {
         f.bandsH({c::Red, c::White});
     }},
    {"ISR",
     [](FlagKit& f) {
         constexpr Color blue{0, 56, 184, 255};
         f.field(c::White);
         f.box(0, 0.09, 1, 0.24, blue);
         f.box(0, 0.76, 1, 0.91, blue);
         const double r = 0.19;
         // 0.866 is the sine of 60 degrees. A triangle with one corner r from the centre and two
         // others at r / 2 on the far side, k to each side, has three equal edges.
         const double k = 0.866 * r * kFlagH / kFlagW;
         // The star of David: two outlined triangles.
         fill(f.image(),
              polygon({f.at(0.5, 0.5 - r), f.at(0.5 + k, 0.5 + r / 2), f.at(0.5 - k, 0.5 + r / 2)})
                  .outline(FlagKit::size(0.04)),
              blue);
         // The same triangle upside down. Both are outlines, so they are painted straight onto the
         // image, with f.at turning fractions into pixels and size doing the same for lengths.
         fill(f.image(),
              polygon({f.at(0.5, 0.5 + r), f.at(0.5 + k, 0.5 - r / 2), f.at(0.5 - k, 0.5 - r / 2)})
                  .outline(FlagKit::size(0.04)),
              blue);
     }},
    {"ITA",
     [](FlagKit& f) {
         f.bandsV({{0, 146, 70, 255}, c::White, {206, 43, 55, 255}});
     }},
    {"CIV",
     [](FlagKit& f) {
         f.bandsV({c::Orange, c::White, {0, 158, 96, 255}});
     }},
    {"IRL",
     [](FlagKit& f) {
         f.bandsV({{22, 155, 98, 255}, c::White, {255, 136, 62, 255}});
     }},
    {"JAM",
     [](FlagKit& f) {
         constexpr Color green{0, 155, 58, 255};
         f.field(c::Black);
         f.poly({{0, 0}, {1, 0}, {0.5, 0.5}}, green);
         f.poly({{0, 1}, {1, 1}, {0.5, 0.5}}, green);
         // Painted last, the diagonals cover the seams where the green triangles meet the black
         // field.
         f.saltire(0.18, {254, 209, 0, 255});
     }},
    {"JPN",
     [](FlagKit& f) {
         f.field(c::White);
         f.disc(0.5, 0.5, 0.3, {188, 0, 45, 255});
     }},
    {"MLS",
     [](FlagKit& f) {
         constexpr Color yellow{255, 204, 0, 255};
         f.stripes(14, {204, 0, 1, 255}, c::White);
         // The corner ends at 8/14 of the height so that its lower edge falls on the border
         // between two of the 14 stripes.
         f.box(0, 0, 0.5, 8.0 / 14, {1, 0, 102, 255});
         f.crescent(0.2, 0.29, 0.2, 0.165, 0.06, yellow);
         f.star(0.35, 0.29, 0.13, yellow, 14, 90, 0.45);
     }},
    {"MAR",
     [](FlagKit& f) {
         f.field({193, 39, 45, 255});
         std::vector<Vec2> p;
         for (int i = 0; i < 5; ++i) {
             // Steps of 144 degrees visit every second point of the five: 90, 234, 18, 162, 306.
             // The path thus crosses itself and its outline is an interlaced star; steps of 72
             // would draw a pentagon. The sine is subtracted because y grows downward.
             const double a = (90 + 144.0 * i) * std::numbers::pi / 180;
             p.push_back(f.at(0.5 + 0.2 * std::cos(a) * kFlagH / kFlagW, 0.52 - 0.2 * std::sin(a)));
         }
         fill(f.image(), polygon(std::move(p)).outline(FlagKit::size(0.045)), {0, 98, 51, 255});
     }},
    {"MEX",
     [](FlagKit& f) {
         f.bandsV({{0, 104, 71, 255}, c::White, {206, 17, 38, 255}});
         // The arc from 200 to 340 degrees runs through 270, the bottom, so it forms a wreath open
         // at the top. The eagle is painted after it and covers it where they meet.
         fill(
             f.image(),
             polyline(arcPoints(f.at(0.5, 0.5), FlagKit::size(0.16), FlagKit::size(0.16), 200, 340),
                      FlagKit::size(0.045)),
             Color{0, 104, 71, 255});
         f.figure(kEagle, 0.5, 0.47, 0.12, c::Brown);
     }},
    {"MRI",
     [](FlagKit& f) {
         f.bandsH({{234, 40, 57, 255}, {26, 32, 110, 255}, {255, 214, 0, 255}, {0, 165, 81, 255}});
     }},
    {"NED",
     [](FlagKit& f) {
         f.bandsH({c::DeepRed, c::White, {33, 70, 139, 255}});
     }},
    {"NZL",
     [](FlagKit& f) {
         constexpr Color red{200, 16, 46, 255};
         f.field({1, 33, 105, 255});
         f.unionCanton();
         struct P {
             double x, y, r;
         };
         for (const P& s :
              {P{0.76, 0.2, 0.08}, P{0.65, 0.47, 0.08}, P{0.87, 0.43, 0.075}, P{0.76, 0.8, 0.09}}) {
             // A white star 1.35 times as large goes under the red one and leaves a white rim: for
             // 0.08 it is 0.108.
             f.star(s.x, s.y, s.r * 1.35, c::White);
             f.star(s.x, s.y, s.r, red);
         }
     }},
    {"NGR",
     [](FlagKit& f) {
         f.bandsV({{0, 135, 81, 255}, c::White, {0, 135, 81, 255}});
     }},
    {"PER",
     [](FlagKit& f) {
         f.bandsV({{217, 16, 35, 255}, c::White, {217, 16, 35, 255}});
     }},
    {"POL",
     [](FlagKit& f) {
         f.bandsH({c::White, {220, 20, 60, 255}});
     }},
    {"POR",
     [](FlagKit& f) {
         // Widths of 2 to 3 put the border between the bands at 0.4, which is where the ring is
         // centred.
         f.bandsV({{0, 102, 0, 255}, {255, 0, 0, 255}}, {2, 3});
         f.ring(0.4, 0.5, 0.2, 0.05, {255, 204, 0, 255});
         f.bar(0.4 - 0.2 * kFlagH / kFlagW, 0.5, 0.4 + 0.2 * kFlagH / kFlagW, 0.5, 0.03,
               {255, 204, 0, 255});
         // Three nested boxes, largest first, make a white shield with a red field and a white
         // centre.
         f.box(0.35, 0.36, 0.45, 0.62, c::White);
         f.box(0.365, 0.39, 0.435, 0.59, {220, 0, 0, 255});
         f.box(0.385, 0.44, 0.415, 0.54, c::White);
     }},
    {"RSA",
     [](FlagKit& f) {
         constexpr Color green{0, 119, 73, 255};
         f.bandsH({{224, 60, 49, 255}, {0, 35, 149, 255}});
         // Draws a Y lying on its side, with both arms meeting at 0.42, 0.5. The outer ends lie
         // beyond the flag, so the picture's edge trims them and no line end shows.
         auto y = [&](double width, Color col) {
             fill(f.image(),
                  polyline({f.at(-0.1, -0.15), f.at(0.42, 0.5), f.at(1.1, 0.5)},
                           FlagKit::size(width)),
                  col);
             fill(f.image(), line(f.at(-0.1, 1.15), f.at(0.42, 0.5), FlagKit::size(width)), col);
         };
         // The wide white Y goes down first and the green one over it, leaving a white border of
         // (0.34 - 0.2) / 2 = 0.07 on each side. Both triangles then cover the space between the
         // arms, yellow before black so that a yellow edge remains.
         y(0.34, c::White);
         y(0.2, green);
         f.poly({{0, 0.1}, {0.36, 0.5}, {0, 0.9}}, {255, 184, 28, 255});
         f.poly({{0, 0.2}, {0.27, 0.5}, {0, 0.8}}, c::Black);
     }},
    {"KOR",
     [](FlagKit& f) {
         constexpr Color red{205, 46, 58, 255};
         constexpr Color blue{0, 71, 160, 255};
         f.field(c::White);
         f.disc(0.5, 0.5, 0.25, blue);
         // The red half is a full disc on its own layer with everything below the middle cut off,
         // laid over the blue disc. Cutting in the flag itself would take the blue and the white
         // field away too.
         Image top(f.image().width(), f.image().height());
         fill(top, circle(f.at(0.5, 0.5), FlagKit::size(0.25)), red);
         cut(top, rect({0, kFlagH / 2.0, double(kFlagW), double(kFlagH)}));
         composite(f.image(), top);
         // The two small discs have half the radius and sit half a radius to each side, so they
         // touch both the centre and the rim. Red dips into the lower half on the left and blue
         // rises into the upper half on the right, which bends the straight border into an S.
         const double half = 0.125 * kFlagH / kFlagW;
         f.disc(0.5 - half, 0.5, 0.125, red);
         f.disc(0.5 + half, 0.5, 0.125, blue);
         // The directions 3 across to 2 down match the shape of the flag, so each group stands on
         // the way to a corner; a negative y means upward.
         trigram(f, -3, -2, {false, false, false});
         trigram(f, 3, 2, {true, true, true});
         trigram(f, 3, -2, {true, false, true});
         trigram(f, -3, 2, {false, true, false});
     }},
    {"ROU",
     [](FlagKit& f) {
         f.bandsV({{0, 43, 127, 255}, c::Yellow, c::Red});
     }},
    {"RUS",
     [](FlagKit& f) {
         f.bandsH({c::White, {0, 57, 166, 255}, {213, 43, 30, 255}});
     }},
    {"SCO",
     [](FlagKit& f) {
         f.field({0, 94, 184, 255});
         f.saltire(0.2, c::White);
     }},
    {"SEY",
     [](FlagKit& f) {
         // All five wedges start from the bottom left corner and divide the top and right edges
         // into thirds. Neighbours share their end points, so together they fill the flag without
         // a background. The third has four points because it goes round the top right corner.
         f.poly({{0, 1}, {0, 0}, {1.0 / 3, 0}}, {0, 63, 135, 255});
         f.poly({{0, 1}, {1.0 / 3, 0}, {2.0 / 3, 0}}, {252, 216, 86, 255});
         f.poly({{0, 1}, {2.0 / 3, 0}, {1, 0}, {1, 1.0 / 3}}, {214, 40, 40, 255});
         f.poly({{0, 1}, {1, 1.0 / 3}, {1, 2.0 / 3}}, c::White);
         f.poly({{0, 1}, {1, 2.0 / 3}, {1, 1}}, c::Green);
     }},
    {"SGP",
     [](FlagKit& f) {
         f.bandsH({{239, 51, 64, 255}, c::White});
         f.crescent(0.18, 0.25, 0.17, 0.15, 0.05, c::White);
         for (int i = 0; i < 5; ++i) {
             // The five stars stand on a circle of radius 0.085, 72 degrees apart, starting at the
             // top: the first is at 0.29, 0.26 - 0.085 = 0.175.
             const double a = (90 + 72.0 * i) * std::numbers::pi / 180;
             f.star(0.29 + 0.085 * std::cos(a) * kFlagH / kFlagW, 0.26 - 0.085 * std::sin(a), 0.04,
                    c::White);
         }
     }},
    {"ESP",
     [](FlagKit& f) {
         constexpr Color red{170, 21, 27, 255};
         f.bandsH({red, {241, 191, 0, 255}, red}, {1, 2, 1});
         // The shield is given in pixels, not fractions, so it won't follow a change of kFlagW or
         // kFlagH.
         fill(f.image(), roundRect({26, 24, 38, 42}, 4), red);
         fill(f.image(), rect({32, 26, 36, 33}), Color{241, 241, 230, 255});
         fill(f.image(), rect({28, 33, 32, 40}), Color{241, 241, 230, 255});
         fill(f.image(), rect({25, 21, 39, 24}), Color{200, 160, 30, 255});
     }},
    {"SRI",
     [](FlagKit& f) {
         constexpr Color gold{255, 190, 41, 255};
         // The gold field is also the border: the boxes leave 0.04 free at the left and right,
         // 0.06 above and below, and a strip from 0.26 to 0.3 between the panels.
         f.field(gold);
         f.box(0.04, 0.06, 0.15, 0.94, {0, 83, 78, 255});
         f.box(0.15, 0.06, 0.26, 0.94, {255, 91, 0, 255});
         f.box(0.3, 0.06, 0.96, 0.94, {141, 21, 55, 255});
         fill(f.image(), ellipse(f.at(0.62, 0.56), 15, 9), gold);
         f.disc(0.49, 0.4, 0.1, gold);
         f.bar(0.74, 0.5, 0.8, 0.2, 0.04, gold);
         for (const Vec2 p :
              {Vec2{0.35, 0.15}, Vec2{0.91, 0.15}, Vec2{0.35, 0.85}, Vec2{0.91, 0.85}}) {
             f.disc(p.x, p.y, 0.045, gold);
         }
     }},
    {"SWE",
     [](FlagKit& f) {
         f.field({0, 106, 167, 255});
         f.cross(0.375, 0.2, {254, 204, 0, 255});
     }},
    {"SUI",
     [](FlagKit& f) {
         f.field({218, 41, 28, 255});
         // The arms reach 0.3 of the height in every direction and are 0.19 thick. Scaling only
         // the values used across makes the cross equal both ways: 19.2 px per arm on a 96 x 64
         // flag.
         const double arm = 0.3 * kFlagH / kFlagW;
         const double half = 0.095 * kFlagH / kFlagW;
         f.box(0.5 - arm, 0.405, 0.5 + arm, 0.595, c::White);
         f.box(0.5 - half, 0.2, 0.5 + half, 0.8, c::White);
     }},
    {"UGA",
     [](FlagKit& f) {
         constexpr Color yellow{252, 220, 4, 255};
         constexpr Color red{217, 0, 0, 255};
         f.bandsH({c::Black, yellow, red, c::Black, yellow, red});
         f.disc(0.5, 0.5, 0.21, c::White);
         fill(f.image(), ellipse(f.at(0.51, 0.53), 7, 4.5, -20), Color{130, 130, 130, 255});
         f.bar(0.47, 0.47, 0.45, 0.33, 0.035, Color{130, 130, 130, 255});
         f.disc(0.45, 0.33, 0.05, red);
         f.bar(0.5, 0.6, 0.5, 0.7, 0.02, c::Black);
     }},
    {"UKR",
     [](FlagKit& f) {
         f.bandsH({{0, 87, 183, 255}, {255, 215, 0, 255}});
     }},
    {"USA",
     [](FlagKit& f) {
         f.stripes(13, {178, 34, 52, 255}, c::White);
         // The corner covers the top seven of the 13 stripes.
         f.box(0, 0, 0.4, 7.0 / 13, {60, 59, 110, 255});
         for (int row = 0; row < 9; ++row) {
             // Nine rows alternate between 6 and 5 stars, 5 * 6 + 4 * 5 = 50 in all. Odd rows
             // start half a step further in, at 0.066 instead of 0.033, so their stars fall
             // between those of the rows around them. The last star of a long row is at 0.363,
             // inside the corner's 0.4.
             const int n = row % 2 == 0 ? 6 : 5;
             for (int i = 0; i < n; ++i) {
                 const double x = (row % 2 == 0 ? 0.033 : 0.066) + i * 0.066;
                 const double y = 0.03 + row * 0.0595;
                 f.disc(x, y, 0.018, c::White);
             }
         }
     }},
    {"THA",
     [](FlagKit& f) {
         // The weights add up to 6, so the middle band takes a third of the height.
         f.bandsH({{165, 25, 49, 255}, c::White, {45, 42, 74, 255}, c::White, {165, 25, 49, 255}},
                  {1, 1, 2, 1, 1});
     }},
    {"TUR",
     [](FlagKit& f) {
         f.field({227, 10, 23, 255});
         f.crescent(0.37, 0.5, 0.25, 0.2, 0.0625, c::White);
         f.star(0.56, 0.5, 0.125, c::White, 5, 180);
     }},
    {"VIE",
     [](FlagKit& f) {
         f.field({218, 37, 29, 255});
         f.star(0.5, 0.5, 0.3, {255, 255, 0, 255});
     }},
    {"WAL",
     [](FlagKit& f) {
         f.bandsH({c::White, {0, 177, 64, 255}});
         f.figure(kDragon, 0.5, 0.52, 0.36, {200, 16, 46, 255});
     }},
    {"ZAM",
     [](FlagKit& f) {
         f.field({25, 138, 0, 255});
         // The stripes run on to 1.02, past the flag's bottom, and the last one past its right
         // edge as well, so no green line is left along the border.
         f.box(0.72, 0.42, 0.81, 1.02, {222, 32, 16, 255});
         f.box(0.81, 0.42, 0.9, 1.02, c::Black);
         f.box(0.9, 0.42, 1.02, 1.02, c::Orange);
         f.figure(kBird, 0.85, 0.25, 0.17, c::Orange);
     }},
}};

void paintDefault(Image& image, int, runtime::TextPainter& text) {
    fill(image, rect({0, 0, double(kFlagW), double(kFlagH)}),
         Fill::linear({0, 0}, {0, double(kFlagH)}, Color{168, 174, 178, 255},
                      Color{128, 134, 140, 255}));
    fill(image, roundRect({6, 6, kFlagW - 6.0, kFlagH - 6.0}, 4).outline(2),
         withAlpha(palette::kWhite, 0.35));
    // The question mark has its own layer so that the shadow follows its shape and not the grey
    // background.
    Image mark(image.width(), image.height());
    text.text(mark, kFlagW / 2.0, kFlagH / 2.0, "?", "Font_Art_Flag", palette::kWhite, 1, true);
    shadowOf(image, mark, {0, 2}, 4, palette::kShadow);
    composite(image, mark);
    // The table's flags get this step from the function that registers them; this painter and the
    // locked one are registered directly and must do it themselves.
    finishFlag(image);
}

void paintLocked(Image& image, int, runtime::TextPainter&) {
    constexpr Color metal{196, 202, 208, 255};
    fill(image, rect({0, 0, double(kFlagW), double(kFlagH)}),
         Fill::linear({0, 0}, {0, double(kFlagH)}, Color{52, 58, 64, 255}, Color{30, 34, 38, 255}));
    const Vec2 c{kFlagW / 2.0, kFlagH / 2.0};
    // The shackle is the upper half of an ellipse, from 0 to 180 degrees, with two straight legs 4
    // px long. The legs end 2 px below the body's top, so the body, painted afterwards, hides
    // their ends.
    fill(image, polyline(arcPoints({c.x, c.y - 4}, 8, 9, 0, 180), 4), metal);
    fill(image, line({c.x - 8, c.y - 4}, {c.x - 8, c.y}, 4), metal);
    fill(image, line({c.x + 8, c.y - 4}, {c.x + 8, c.y}, 4), metal);
    const Shape body = roundRect({c.x - 14, c.y - 2, c.x + 14, c.y + 19}, 4);
    shadow(image, body, {0, 2}, 4, palette::kShadow);
    fill(image, body, Fill::linear({0, c.y - 2}, {0, c.y + 19}, metal, Color{150, 156, 162, 255}));
    // A round hole and a slot of the same colour starting at its centre merge into one keyhole.
    fill(image, circle({c.x, c.y + 6}, 3.2), Color{40, 44, 48, 255});
    fill(image, rect({c.x - 1.3, c.y + 6, c.x + 1.3, c.y + 13}), Color{40, 44, 48, 255});
    finishFlag(image);
}

// Sub-image 0 is the flag at full size; sub-image 1 is the same flag for the bracket, which
// shows it at 0.4 size, with a rim bold enough to hold a dark flag off the dark screen.
constexpr int kSmallFlagFrame = 1;

// The 2 is the number of frames; every picture registered here shares this description, so each
// painter must be able to draw frames 0 and 1.
constexpr runtime::PictureInfo kFlagInfo = centred(kFlagW, kFlagH, 2);

// At 0.4 size the 4 px outline still shows about 1.6 px wide. Any frame but the small one is left
// untouched.
void rimForSmallSize(Image& image, int frame) {
    if (frame != kSmallFlagFrame) return;
    const Rect edge{2, 2, kFlagW - 2.0, kFlagH - 2.0};
    fill(image, roundRect(edge, 4).outline(4), Color{236, 240, 236, 230});
}

// Wraps a painter so that both frames show the same flag and only the small one gets the rim. The
// wrapped painter runs first, since a flag painted later would cover the rim. It is kept as a
// copy, so the caller's object needn't live on.
runtime::Painter withSmallFrame(runtime::Painter paint) {
    return [paint](Image& image, int frame, runtime::TextPainter& text) {
        paint(image, frame, text);
        rimForSmallSize(image, frame);
    };
}

}  // namespace

void addFlagPictures(runtime::Assets& assets) {
    for (const FlagArt& flag : kFlagArt) {
        // Copies the function pointer out of the table, so the registered painter holds no
        // reference to the entry.
        const Paint paint = flag.paint;
        assets.addPicture("F_" + std::string(flag.code), kFlagInfo,
                          withSmallFrame([paint](Image& image, int, runtime::TextPainter&) {
                              // The kit is built anew for each painting and lives only as long as
                              // the call that owns the image.
                              FlagKit kit(image);
                              paint(kit);
                              finishFlag(image);
                          }));
    }
    assets.addPicture("F_Default", kFlagInfo, withSmallFrame(paintDefault));
    assets.addPicture("F_Locked", kFlagInfo, withSmallFrame(paintLocked));
}

}  // namespace art
