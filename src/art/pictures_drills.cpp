#include "art/pictures_drills.h"

#include <array>
#include <string>
#include <string_view>

#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"

namespace art {

namespace {

using runtime::TextPainter;

// --- the start spot: a glowing pad with "START" --------------------------------------------
// Wide and tall enough that the player, who runs no nearer the net than y 640, still meets
// it when it stands at y 630.
constexpr int kSpotW = 128;
constexpr int kSpotH = 84;

void paintSpot(Image& image, TextPainter& text) {
    const Vec2 mid{kSpotW / 2.0, kSpotH / 2.0};
    const double rx = kSpotW / 2.0 - 8;
    const double ry = kSpotH / 2.0 - 8;
    glow(image, ellipse(mid, rx, ry), 8, withAlpha(palette::kGold, 0.55));
    fill(image, ellipse(mid, rx, ry),
         Fill::radial(mid, rx, withAlpha(palette::kGold, 0.85),
                      withAlpha(palette::kAccentDeep, 0.8)));
    fill(image, ellipse(mid, rx, ry).outline(3), palette::kWhite);
    fill(image, ellipse(mid, rx - 12, ry - 10).outline(1.5), withAlpha(palette::kWhite, 0.6));
    text.text(image, mid.x, mid.y + 1, "START", "Font_Art_Label", palette::kInk, 1, true);
}

// --- the intro panels: what to do, on a dark plate -----------------------------------------
constexpr int kPanelW = 520;
constexpr int kPanelH = 250;

struct PanelArt {
    std::string_view name;
    std::string_view title;
    std::array<std::string_view, 3> lines;
};

constexpr std::array<PanelArt, 4> kPanels{{
    {"Message_Training",
     "CLEAR TRAINING",
     {"Walk onto the START spot", "to get a shuttle, then play", "a CLEAR deep onto the target."}},
    {"Message_Training_Drop",
     "DROP TRAINING",
     {"Walk onto the START spot", "to get a shuttle, then play", "a DROP short onto the target."}},
    {"Message_Training_Drive",
     "DRIVE & SMASH TRAINING",
     {"Walk onto the START spot", "to get a shuttle, then DRIVE", "or SMASH it onto the target."}},
    {"Message_Training_Serve",
     "SERVE TRAINING",
     {"Walk onto the START spot", "to take your serve stance,", "then serve onto the target."}},
}};

void paintPanel(Image& image, TextPainter& text, const PanelArt& art) {
    const Rect plate{10, 10, kPanelW - 10.0, kPanelH - 10.0};
    const Shape shape = roundRect(plate, 22);
    shadow(image, shape, {0, 5}, 12, palette::kShadow);
    fill(image, shape,
         Fill::linear({0, plate.top}, {0, plate.bottom}, {30, 70, 48, 235}, {8, 30, 20, 235}));
    fill(image, shape.outline(3), palette::kAccent);
    const double mid = kPanelW / 2.0;
    text.text(image, mid, 52, art.title, "Font_Art_Tagline", palette::kGold, 1, true);
    fill(image, line({60, 82}, {kPanelW - 60.0, 82}, 2), withAlpha(palette::kWhite, 0.4));
    for (std::size_t i = 0; i < art.lines.size(); ++i) {
        text.text(image, mid, 118 + 40.0 * static_cast<double>(i), art.lines[i], "Font_Art_Label",
                  palette::kWhite, 1, true);
    }
}

// --- the practice targets: a tinted zone with a bullseye ----------------------------------
struct TargetArt {
    std::string_view name;
    int width;
    int height;
    Color tone;
};

constexpr Color kServeTone = palette::kGold;
constexpr Color kClearTone = palette::kAccent;
constexpr Color kDropTone{96, 196, 255, 255};
constexpr Color kDriveTone{236, 84, 96, 255};

// The clear targets lie deep, down from the far back line (y 40), and narrow level by
// level; the drive targets borrow them a hundred pixels nearer the net. The drop targets
// lie between the short service line and the net, the serve targets in the far service
// court diagonally across from the server.
constexpr std::array<TargetArt, 13> kTargets{{
    {"Target_Serve_Rk", 200, 300, kServeTone},
    {"Target_Serve_Int", 160, 240, kServeTone},
    {"Target_Serve_Adv", 150, 180, kServeTone},
    {"Target_Serve_Exp", 100, 130, kServeTone},
    {"Target_Clear_Rk", 280, 190, kClearTone},
    {"Target_Clear_Int", 200, 150, kClearTone},
    {"Target_Clear_Adv", 170, 130, kClearTone},
    {"Target_Clear_Exp", 120, 110, kClearTone},
    {"Target_Drop_Rk", 300, 110, kDropTone},
    {"Target_Drop_Int", 220, 100, kDropTone},
    {"Target_Drop_Adv", 170, 90, kDropTone},
    {"Target_Drop_Exp", 120, 80, kDropTone},
    {"Target_Drive_Int", 200, 150, kDriveTone},
}};

void paintTarget(Image& image, const TargetArt& art) {
    const double w = art.width;
    const double h = art.height;
    const Rect zone{2, 2, w - 2, h - 2};
    const Shape shape = roundRect(zone, 10);
    fill(image, shape, withAlpha(art.tone, 0.28));
    fill(image, shape.outline(3), withAlpha(art.tone, 0.95));
    const Vec2 mid{w / 2, h / 2};
    const double rx = w / 2 - 14;
    const double ry = h / 2 - 14;
    for (int ring = 0; ring < 3; ++ring) {
        const double k = 1 - ring / 3.0;
        fill(image, ellipse(mid, rx * k, ry * k).outline(2.5),
             withAlpha(ring % 2 == 0 ? palette::kWhite : art.tone, 0.8));
    }
    fill(image, ellipse(mid, rx / 6, ry / 6), withAlpha(art.tone, 0.95));
}

}  // namespace

void addDrillPictures(runtime::Assets& assets) {
    assets.addPicture("SL", centred(kSpotW, kSpotH),
                      [](Image& image, int, TextPainter& text) { paintSpot(image, text); });
    for (const PanelArt& p : kPanels) {
        assets.addPicture(
            std::string(p.name), centred(kPanelW, kPanelH),
            [&p](Image& image, int, TextPainter& text) { paintPanel(image, text, p); });
    }
    for (const TargetArt& t : kTargets) {
        assets.addPicture(std::string(t.name), centred(t.width, t.height),
                          [&t](Image& image, int, TextPainter&) { paintTarget(image, t); });
    }
}

}  // namespace art
