/*
 * Adds the player's animations, the victory pictures, the aim crosses and the smash burst to the
 * assets. A slot of the rally table gives the frame count, box kind and role of an animation;
 * playerInfo turns it into the picture's measurements and paintPlayer draws one frame in the kit
 * of an outfit. Those two have to agree on a slot's origin, or the figure would shift when the
 * picture changes. Crosses and burst are built from plain shapes and need no slot.
 */
#include "art/pictures_player.h"

#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "art/figure_motion.h"
#include "art/outfits.h"
#include "art/palette.h"
#include "art/picture_info.h"
#include "art/player_poses.h"
#include "rally/player/jo_pictures.h"

namespace art {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Swing pictures have their own width, height and origin and an empty box; the others share a
// square side and the body box.
runtime::PictureInfo playerInfo(int frames, rally::JoBox kind) {
    if (kind == rally::JoBox::Swing) {
        return {.width = rally::kJoSwingWidth,
                .height = rally::kJoSwingHeight,
                .origin = rally::kJoSwingOrigin,
                .frames = frames,
                .box = {}};
    }
    return figurePicture(rally::kJoPictureSide, rally::kJoBodyBox, frames);
}

void paintPlayer(Image& image, int frame, const rally::JoSlot& slot, const Kit& kit) {
    const Vec2 centre = slot.box == rally::JoBox::Swing ? rally::kJoSwingOrigin : rally::kJoOrigin;
    const FigureView view{centre, kFigureUnit,
                          rally::facesRight(slot.role) ? kFacingRight : kFacingUp};
    paintAnimation(image, view, kit, animationOf(playerAnimations(), slot.role), frame,
                   slot.frames);
}

// Gold and white flecks circling the winner.
void paintConfetti(Image& image, int frame, int frames) {
    const Vec2 c = rally::kJoOrigin;
    for (int i = 0; i < 7; ++i) {
        // The seven flecks start a seventh of a turn apart and drift half a turn over the
        // animation, while the sine moves their distance between 44 and 56. The minus in front of
        // r * sin makes them go anticlockwise, as y grows downward.
        const double a = kTau * (i / 7.0 + 0.5 * frame / frames);
        const double r = 50 + 6 * std::sin(kTau * (frame / static_cast<double>(frames)) + i);
        const Vec2 p{c.x + r * std::cos(a), c.y - r * std::sin(a)};
        const Color tone = i % 2 == 0 ? palette::kGold : palette::kWhite;
        fill(image, ellipse(p, 3.2, 1.8, a * 180 / std::numbers::pi * 2 + i * 30), tone);
    }
}

void addVictory(runtime::Assets& assets, int outfit) {
    // A constexpr reference to a static table entry, so the painter below can use slot without
    // capturing it.
    constexpr const rally::JoSlot& slot = rally::kJoSlotTable[rally::kVictorySlot];
    assets.addPicture(rally::victoryPicture(outfit), playerInfo(slot.frames, slot.box),
                      [outfit](Image& image, int frame, runtime::TextPainter&) {
                          // Confetti goes first so that the figure covers the flecks behind it.
                          paintConfetti(image, frame, slot.frames);
                          paintPlayer(image, frame, slot, kitFor(outfit));
                      });
}

// --- the aim crosses ------------------------------------------------------------------------
constexpr int kCrossSide = 48;
constexpr Vec2 kCrossCentre{kCrossSide / 2.0, kCrossSide / 2.0};

struct CrossLook {
    const char* name;
    Color tone;
};
// The height classes' colours, as the shuttle wears them: red high, blue middle, green low.
constexpr std::array<CrossLook, 4> kCrosses{{
    {"C", {255, 255, 255, 255}},
    {"CRouge", {236, 62, 58, 255}},
    {"CBleu", {64, 140, 250, 255}},
    {"CVert", {110, 232, 84, 255}},
}};

void paintCross(Image& image, Color tone) {
    const Color edge = withAlpha(palette::kSurroundEdge, 0.7);
    Image layer(image.width(), image.height());
    const Shape ringShape = ring(kCrossCentre, 13, 3.5);
    // The dark ring is 6 wide and the coloured one drawn later is 3.5, which leaves a 1.25 px edge
    // on both sides. The coloured ring comes after the ticks so that their dark outlines don't cut
    // it.
    fill(layer, ring(kCrossCentre, 13, 6), edge);
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = rotated({8, 0}, 90.0 * i);
        const Vec2 b = rotated({22, 0}, 90.0 * i);
        const Shape tick = line({kCrossCentre.x + a.x, kCrossCentre.y + a.y},
                                {kCrossCentre.x + b.x, kCrossCentre.y + b.y}, 3);
        fill(layer, tick.outline(2.5), edge);
        fill(layer, tick, tone);
    }
    fill(layer, ringShape, tone);
    fill(layer, circle(kCrossCentre, 3), edge);
    fill(layer, circle(kCrossCentre, 2), tone);
    composite(image, layer);
}

// --- the smash effect -----------------------------------------------------------------------
constexpr int kBurstSide = 200;
constexpr Vec2 kBurstCentre{kBurstSide / 2.0, kBurstSide / 2.0};

// A shock ring and sparks flying out from the racket's contact, fading as they go; the last
// frame, where the effect rests, keeps a faint ring.
void paintBurst(Image& image, int frame) {
    // Divides by one less than the frame count so that the last frame gives exactly 1; this needs
    // at least two frames.
    const double t = frame / static_cast<double>(rally::kVibrationFrames - 1);
    const double fade = 1 - 0.8 * t;
    const Vec2 c{kBurstCentre.x, kBurstCentre.y - 24};
    // The root makes the ring burst out and then slow down: it starts at 22, is half way at 55
    // after a quarter of the time, and ends at 88.
    const double radius = 22 + 66 * std::sqrt(t);
    fill(image, circle(c, radius), withAlpha(palette::kGlow, 0.35 * fade));
    fill(image, ring(c, radius, 7 - 4 * t), withAlpha(palette::kWhite, 0.85 * fade));
    fill(image, ring(c, radius * 0.72, 3), withAlpha(palette::kGold, 0.7 * fade));
    for (int i = 0; i < 10; ++i) {
        // Odd sparks are turned 12 degrees further, so the gaps alternate between 48 and 24
        // degrees.
        const double a = 36.0 * i + 12 * (i % 2);
        const double inner = radius * 0.55;
        const double outer = radius * (i % 2 == 0 ? 1.2 : 1.05);
        const Vec2 p = rotated({inner, 0}, a);
        const Vec2 q = rotated({outer, 0}, a);
        fill(image, line({c.x + p.x, c.y + p.y}, {c.x + q.x, c.y + q.y}, 3.5 - 2 * t),
             withAlpha(i % 2 == 0 ? palette::kGold : palette::kWhite, fade));
    }
}

}  // namespace

void addPlayerPictures(runtime::Assets& assets) {
    for (int outfit = 1; outfit <= rally::kJoOutfits; ++outfit) {
        std::set<std::string> done;
        for (int s = 0; s < rally::kJoSlots; ++s) {
            const rally::JoSlot& slot = rally::kJoSlotTable[static_cast<std::size_t>(s)];
            const std::string name = rally::joPicture(outfit, s);
            // Slots may share a picture name; the first one met settles its info and painter, and
            // the set starts empty for each outfit. The victory slot is left to addVictory.
            if (s == rally::kVictorySlot || !done.insert(name).second) continue;
            assets.addPicture(name, playerInfo(slot.frames, slot.box),
                              [&slot, outfit](Image& image, int frame, runtime::TextPainter&) {
                                  paintPlayer(image, frame, slot, kitFor(outfit));
                              });
        }
    }
    for (int outfit = 1; outfit <= rally::kVictoryOutfits; ++outfit) addVictory(assets, outfit);

    for (const CrossLook& look : kCrosses) {
        assets.addPicture(look.name, centred(kCrossSide, kCrossSide),
                          [tone = look.tone](Image& image, int, runtime::TextPainter&) {
                              paintCross(image, tone);
                          });
    }
    assets.addPicture(
        "Vibrations", centred(kBurstSide, kBurstSide, rally::kVibrationFrames),
        [](Image& image, int frame, runtime::TextPainter&) { paintBurst(image, frame); });
}

}  // namespace art
