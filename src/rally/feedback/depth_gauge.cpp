#include "rally/feedback/depth_gauge.h"

#include <algorithm>
#include <cmath>

#include "rally/player/jo.h"
#include "runtime/input.h"

namespace rally {

namespace {

// Beside the player, from its place.
constexpr runtime::Rect kGauge{50, -50, 65, 50};
// Four percent for each depth unit: an aim held long, just under 20 units, nearly fills it.
constexpr double kPercentPerUnit = 4;
constexpr runtime::Color kBack{0, 0, 0, 255};
constexpr runtime::Color kBorder{246, 248, 242, 255};
constexpr runtime::Color kEmpty{255, 0, 0, 255};
constexpr runtime::Color kFull = runtime::kGreen;

std::uint8_t mix(std::uint8_t a, std::uint8_t b, double t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

}  // namespace

// A depth of 12.5 gives 50, anything below zero gives 0 and 25 or more gives 100. NaN would pass
// through std::clamp unchanged, so values that are not finite are turned into 0 first.
double Jauge_Affichage::fillPercent(double profondeur) {
    const double percent = profondeur * kPercentPerUnit;
    if (!std::isfinite(percent)) return 0;
    return std::clamp(percent, 0.0, 100.0);
}

void Jauge_Affichage::drawOverlay(runtime::Canvas& canvas) const {
    const runtime::Input& in = world().input();
    namespace keys = runtime::keys;
    if (!in.keyHeld(keys::C) && !in.keyHeld(keys::X) && !in.keyHeld(keys::W)) return;
    const runtime::Object* player = world().find(JO::kKind);
    if (player == nullptr) return;
    const double left = player->x + kGauge.left;
    const double right = player->x + kGauge.right;
    const double top = player->y + kGauge.top;
    const double bottom = player->y + kGauge.bottom;
    const double t = fillPercent(values().aim.profondeur) / 100;
    canvas.rect(left, top, right, bottom, kBack, false);
    if (t > 0) {
        const runtime::Color fill{mix(kEmpty.r, kFull.r, t), mix(kEmpty.g, kFull.g, t),
                                  mix(kEmpty.b, kFull.b, t), 255};
        // Screen y grows downward, so the fill rises by moving its top edge up from the bottom.
        // Half full, it is 50 pixels high and coloured 128, 128, 0.
        canvas.rect(left, bottom - (bottom - top) * t, right, bottom, fill, false);
    }
    // Drawn last, so that the fill does not cover the border.
    canvas.rect(left, top, right, bottom, kBorder, true);
}

}  // namespace rally
