/*
 * Draws the aim cross and the dotted line that leads to it from the user's player. Both appear
 * only while a stroke key is held, and both look in the world for the incoming shuttle: the line
 * needs one, while the cross takes its picture from it. The line is walked pixel by pixel in fixed
 * point arithmetic.
 */
#include "rally/feedback/aim_cross.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "rally/player/jo.h"
#include "rally/shuttle/shuttle.h"
#include "runtime/input.h"

namespace rally {

namespace {

constexpr double kAimLineDepth = -30;
constexpr runtime::Color kAimLineColor{255, 255, 255, 255};
constexpr double kAimLineStep = 8;
constexpr double kDotRadius = 2;
// A line longer than any on the screen is cut here, whatever the caller passed.
constexpr double kLongestLine = 4096;

constexpr std::array<int, 3> kStrokeKeys{runtime::keys::W, runtime::keys::X, runtime::keys::C};

// Stroke keys held now, through their buttons or the keyboard.
int strokeKeysHeld(const runtime::World& w) {
    return static_cast<int>(std::count_if(kStrokeKeys.begin(), kStrokeKeys.end(),
                                          [&](int k) { return w.input().keyHeld(k); }));
}

std::int64_t fixedPoint(double v) {
    // Twelve bits hold the fraction, so one pixel is 4096 and 2048 is half of one. The input's own
    // fraction is dropped and the point put in the middle of its pixel: 10.7 becomes 43008, which
    // shifts back to 10.
    return (static_cast<std::int64_t>(std::floor(v)) << 12) + 2048;
}

}  // namespace

std::string_view aimCrossPicture(std::string_view heightClass) {
    if (heightClass == "V18") return "CRouge";
    if (heightClass == "V28") return "CBleu";
    if (heightClass == "V38") return "CVert";
    return "C";
}

void CF::create() {
    picture = "C";
    depth = kAimCrossDepth;
}

// An incoming shuttle gives one cross in the picture of its height class. Without one, the plain
// cross is drawn once for each held key, unless a VOR exists, which hides it.
void CF::draw(runtime::Canvas& canvas) const {
    const int keys = strokeKeysHeld(world());
    if (keys == 0) return;
    const auto* incoming = static_cast<const Shuttle*>(world().find(VO::kKind));
    runtime::PictureDraw cross{"C", 0, x, y};
    if (incoming != nullptr) {
        cross.name = aimCrossPicture(incoming->heightClass());
        canvas.picture(cross);
        return;
    }
    if (world().exists(VOR::kKind)) return;
    for (int i = 0; i < keys; ++i) canvas.picture(cross);
}

void Ligne_Trajectoire::create() {
    depth = kAimLineDepth;
}

void Ligne_Trajectoire::draw(runtime::Canvas& canvas) const {
    if (!world().exists(VO::kKind)) return;
    const runtime::Object* player = world().find(JO::kKind);
    const runtime::Object* cross = world().find(CF::kKind);
    if (player == nullptr || cross == nullptr) return;
    const int keys = strokeKeysHeld(world());
    for (int i = 0; i < keys; ++i) {
        draw_line_DDA_ext(canvas, player->x, player->y, cross->x, cross->y, kAimLineStep,
                          kAimLineColor);
    }
}

void draw_line_DDA_ext(runtime::Canvas& canvas, double x1, double y1, double x2, double y2,
                       double step, runtime::Color color) {
    // Converting NaN or infinity to an integer is undefined, so such input draws nothing.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
        !std::isfinite(step)) {
        return;
    }
    const double l = std::min(kLongestLine, std::max(std::abs(x2 - x1), std::abs(y2 - y1)));
    std::int64_t px = fixedPoint(x1);
    std::int64_t py = fixedPoint(y1);
    const std::int64_t dx = fixedPoint(x2) - px;
    const std::int64_t dy = fixedPoint(y2) - py;
    // Moving one pixel a pass along the longer axis takes l passes. From 0, 0 to 16, 8, l is 16
    // and the increments are 4096 and 2048: a whole pixel across, half a pixel down. Equal end
    // points give l = 0, where the division is skipped and the loop draws a single dot.
    const auto incX = l > 0 ? static_cast<std::int64_t>(static_cast<double>(dx) / l) : 0;
    const auto incY = l > 0 ? static_cast<std::int64_t>(static_cast<double>(dy) / l) : 0;
    double counter = 0;
    for (int i = 0; i <= l; ++i) {
        const auto cx = static_cast<double>(px >> 12);
        const auto cy = static_cast<double>(py >> 12);
        if (step < 1) {
            canvas.rect(cx, cy, cx + 1, cy + 1, color, false);
        } else {
            // The counter runs over one dash and one gap: with a step of 8, passes 0 to 7 draw, 8
            // to 15 do not, and 16 starts again at 0.
            if (counter < step) canvas.circle(cx, cy, kDotRadius, color, true);
            counter = std::fmod(counter + 1, 2 * step);
        }
        px += incX;
        py += incY;
    }
}

}  // namespace rally
