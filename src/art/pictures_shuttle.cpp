#include "art/pictures_shuttle.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"

namespace art {

namespace {

// Every class shares one size, origin and box so that a change of class never moves the
// shuttle or its collision area. The box is a square (rotation never shrinks its reach)
// centred on the origin, 28 px across at scale 1: at the smallest landing scale (0.35) it
// still reaches 24 + 4.9 px toward the marker's centre, more than the 1 % of the court's
// height (at most 15 px) that a flight may stop short.
constexpr int kShuttleW = 52;
constexpr int kShuttleH = 60;
constexpr Vec2 kShuttleOrigin{kShuttleW / 2.0, kShuttleH / 2.0};
constexpr double kShuttleBox = 28;

// The marker: 48 px square, its whole picture its box.
constexpr int kMarkerSide = 48;

// Seen from above, flying down the screen: the cork leads at the bottom, the skirt trails.
void paintShuttleBody(Image& image, Vec2 c, double featherShade) {
    const double top = c.y - 21;
    const double waist = c.y + 8;
    const std::vector<Vec2> skirt{{c.x - 6, waist}, {c.x - 16, top + 1}, {c.x - 8, top - 2},
                                  {c.x, top - 3},   {c.x + 8, top - 2},  {c.x + 16, top + 1},
                                  {c.x + 6, waist}};
    const Shape skirtShape = polygon(skirt);
    shadow(image, skirtShape, {0, 3}, 5, palette::kShadowSoft);
    fill(image, skirtShape.outline(2.5), withAlpha(palette::kInk, 0.45));
    fill(image, skirtShape,
         Fill::linear({c.x, top}, {c.x, waist},
                      mix(palette::kFeather, palette::kFeatherShade, featherShade),
                      mix(palette::kFeatherShade, palette::kInk, 0.1 + featherShade * 0.2)));
    // The feather shafts, gathering at the cork.
    for (const double dx : {-11.0, -5.5, 0.0, 5.5, 11.0}) {
        fill(image, line({c.x + dx, top}, {c.x + dx * 0.35, waist - 1}, 1.1),
             withAlpha(palette::kFeatherShade, 0.9));
    }
    // The thread band around the skirt.
    fill(image, line({c.x - 10.5, c.y - 6}, {c.x + 10.5, c.y - 6}, 2.2),
         withAlpha(palette::kInk, 0.35));
    const Vec2 cork{c.x, c.y + 13};
    const Shape corkShape = circle(cork, 7.5);
    shadow(image, corkShape, {0, 2}, 3, palette::kShadowSoft);
    fill(image, corkShape,
         Fill::radial({cork.x - 2.5, cork.y - 2}, 10, palette::kCork, palette::kCorkDark));
    fill(image, ring(cork, 7.5, 1.5), withAlpha(palette::kInk, 0.45));
    fill(image, line({c.x - 6, waist}, {c.x + 6, waist}, 2.5), palette::kFeatherShade);
}

// The classes in reach of a stroke wear a coloured halo: red high, blue middle, green low.
void paintShuttle(Image& image, std::optional<Color> halo) {
    const Vec2 c = kShuttleOrigin;
    if (halo) {
        glow(image, circle(c, 24), 6, withAlpha(*halo, 0.35));
        fill(image, ring(c, 24, 3.5), *halo);
    }
    paintShuttleBody(image, c, 0);
}

// On the floor: a flat shadow under it and duller feathers.
void paintGrounded(Image& image) {
    const Vec2 c = kShuttleOrigin;
    fill(image, ellipse({c.x + 2, c.y + 3}, 15, 24), withAlpha(palette::kShadow, 0.45));
    paintShuttleBody(image, c, 0.45);
}

void paintMarker(Image& image, int, runtime::TextPainter&) {
    const Vec2 c{kMarkerSide / 2.0, kMarkerSide / 2.0};
    const Color mark = palette::kGold;
    const Color edge = withAlpha(palette::kInk, 0.55);
    fill(image, ring(c, 15, 6.5), edge);
    fill(image, ring(c, 15, 3.5), mark);
    for (int i = 0; i < 4; ++i) {
        const Vec2 dir = rotated({1, 0}, 45.0 + 90.0 * i);
        const Vec2 a{c.x + dir.x * 6, c.y + dir.y * 6};
        const Vec2 b{c.x + dir.x * 22, c.y + dir.y * 22};
        fill(image, line(a, b, 5), edge);
        fill(image, line(a, b, 2.5), mark);
    }
    fill(image, circle(c, 2.5), mark);
}

struct ClassLook {
    std::string_view name;
    std::optional<Color> halo;
};

constexpr Color kHaloHigh{236, 62, 58, 255};
constexpr Color kHaloMiddle{64, 140, 250, 255};
constexpr Color kHaloLow{110, 232, 84, 255};

const std::array<ClassLook, 11> kClasses{{
    {"V1", std::nullopt},
    {"V2", std::nullopt},
    {"V3", std::nullopt},
    {"V4", std::nullopt},
    {"V5", std::nullopt},
    {"V6", std::nullopt},
    {"V7", std::nullopt},
    {"V8", std::nullopt},
    {"V18", kHaloHigh},
    {"V28", kHaloMiddle},
    {"V38", kHaloLow},
}};

runtime::PictureInfo shuttleInfo() {
    const double l = kShuttleOrigin.x - kShuttleBox / 2;
    const double t = kShuttleOrigin.y - kShuttleBox / 2;
    return {.width = kShuttleW,
            .height = kShuttleH,
            .origin = kShuttleOrigin,
            .frames = 1,
            .box = {l, t, l + kShuttleBox, t + kShuttleBox}};
}

}  // namespace

void addShuttlePictures(runtime::Assets& assets) {
    for (const ClassLook& look : kClasses) {
        const std::optional<Color> halo = look.halo;
        assets.addPicture(
            std::string(look.name), shuttleInfo(),
            [halo](Image& image, int, runtime::TextPainter&) { paintShuttle(image, halo); });
    }
    assets.addPicture("Vsol", shuttleInfo(),
                      [](Image& image, int, runtime::TextPainter&) { paintGrounded(image); });
    assets.addPicture("CO", centred(kMarkerSide, kMarkerSide), paintMarker);
}

}  // namespace art
