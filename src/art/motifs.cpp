/*
 * Paints a shuttlecock from outlines kept in units of its length. `skirt` and `cork` give local
 * points, `place` turns and scales them, and the parts go down from back to front: feathers,
 * quills, thread band, cork, red band, highlight. Gradient ends are placed the same way, so the
 * shading turns with the shuttle.
 */
#include "art/motifs.h"

#include <array>

#include "art/palette.h"

namespace art {

namespace {

// The shuttle in units of its length, cork centre at the origin, nose towards +x.
constexpr double kNose = 0.2;
constexpr double kSkirtBase = -0.12;
// The nose at 0.2 and this edge at -0.8 lie exactly 1 apart, which is what makes `length` the full
// length.
constexpr double kSkirtBack = -0.8;
constexpr double kSkirtHalfBase = 0.12;
constexpr double kSkirtHalfBack = 0.36;
constexpr int kFeathers = 7;

std::vector<Vec2> skirt() {
    std::vector<Vec2> p{{kSkirtBase, -kSkirtHalfBase}, {kSkirtBase, kSkirtHalfBase}};
    // The back edge: one rounded tip per feather, shallow notches between.
    for (int i = 0; i < kFeathers; ++i) {
        // Tips step from 0.36 down to -0.36 by 0.12, with a notch 0.06 below each but the last.
        // Starting on the positive side continues from the second base corner, so the outline does
        // not cross itself.
        const double y = kSkirtHalfBack - 2 * kSkirtHalfBack * i / (kFeathers - 1);
        p.push_back({kSkirtBack, y});
        if (i + 1 < kFeathers) {
            p.push_back({kSkirtBack + 0.06, y - kSkirtHalfBack / (kFeathers - 1)});
        }
    }
    return p;
}

std::vector<Vec2> cork() {
    // The arc ends at y = -0.16, so the negative back corner must come next or the outline would
    // cross itself.
    std::vector<Vec2> p = arcPoints({0, 0}, kNose, 0.16, -90, 90);
    p.push_back({kSkirtBase - 0.02, -0.15});
    p.push_back({kSkirtBase - 0.02, 0.15});
    return p;
}

}  // namespace

void paintShuttlecock(Image& image, Vec2 at, double length, double angle) {
    // Written this way round so that NaN is turned away along with zero and negative lengths.
    if (!(length > 0)) return;
    auto placed = [&](const std::vector<Vec2>& local) { return place(local, at, angle, length); };
    auto point = [&](Vec2 p) { return placed({p}).front(); };

    const Shape feathers = polygon(placed(skirt()));
    fill(image, feathers,
         Fill::linear(point({kSkirtBase, 0}), point({kSkirtBack, 0}), palette::kFeather,
                      palette::kFeatherShade));
    // Quills from the base to each tip, and the thread band that ties them.
    const double quill = std::max(1.0, length * 0.012);
    for (int i = 0; i < kFeathers; ++i) {
        const double f = double(i) / (kFeathers - 1);
        const Vec2 base{kSkirtBase, kSkirtHalfBase * (1 - 2 * f)};
        // The same y as the matching tip in `skirt`, stopped 0.02 short of the edge.
        const Vec2 tip{kSkirtBack + 0.02, kSkirtHalfBack * (1 - 2 * f)};
        fill(image, line(point(base), point(tip), quill), withAlpha(palette::kFeatherShade, 0.9));
    }
    const double band = -0.34;
    // Interpolates the skirt's half width at the band: 0.22 / 0.68 of the way back gives 0.12 +
    // 0.24 * 0.324 = 0.198.
    const double bandHalf = kSkirtHalfBase + (kSkirtHalfBack - kSkirtHalfBase) *
                                                 (kSkirtBase - band) / (kSkirtBase - kSkirtBack);
    fill(image, line(point({band, -bandHalf}), point({band, bandHalf}), length * 0.03),
         palette::kFeatherShade);

    const Shape body = polygon(placed(cork()));
    fill(image, body,
         Fill::linear(point({0, -0.16}), point({0, 0.16}), palette::kCork, palette::kCorkDark));
    // A half width of 0.155 just exceeds the cork's here, so no cork colour shows beside the band.
    fill(image,
         polygon(placed({{kSkirtBase - 0.02, -0.155},
                         {kSkirtBase + 0.04, -0.155},
                         {kSkirtBase + 0.04, 0.155},
                         {kSkirtBase - 0.02, 0.155}})),
         palette::kRed);
    // A highlight on the dome.
    fill(image, ellipse(point({0.08, -0.07}), length * 0.05, length * 0.025, angle + 30),
         withAlpha(palette::kWhite, 0.55));
}

}  // namespace art
