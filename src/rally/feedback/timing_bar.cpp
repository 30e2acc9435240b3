#include "rally/feedback/timing_bar.h"

#include <array>
#include <cstddef>

#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"

namespace rally {

namespace {

constexpr double kLeft = 730;
constexpr double kRight = 780;
constexpr double kTop = 670;
constexpr double kCellHeight = 10;
// Cell k lights once the shuttle is past (80 + k) hundredths of its marker's y; counted in
// whole hundredths so that a value on a threshold compares as the same number.
constexpr int kFirstHundredths = 80;
constexpr int kFirstYellow = 10;
constexpr int kBlueCell = 12;

constexpr runtime::Color kRed{255, 0, 0, 255};
constexpr runtime::Color kYellow{255, 255, 0, 255};
constexpr runtime::Color kBlue{0, 0, 255, 255};
constexpr runtime::Color kOutline{246, 248, 242, 255};

constexpr double kLegendX = 710;
constexpr double kLegendY = 620;

// Worked out once: a division per cell every frame shows in the frame's cost.
constexpr std::array<double, Timing_Bar::kCells> kLitAbove = [] {
    std::array<double, Timing_Bar::kCells> above{};
    for (int k = 0; k < Timing_Bar::kCells; ++k) {
        above[static_cast<std::size_t>(k)] = (kFirstHundredths + k) / 100.0;
    }
    return above;
}();

runtime::Color cellColour(int k) {
    if (k >= kBlueCell) return kBlue;
    if (k >= kFirstYellow) return kYellow;
    return kRed;
}

}  // namespace

bool Timing_Bar::cellLit(int k, double shown) {
    return shown > kLitAbove[static_cast<std::size_t>(k)];
}

void Timing_Bar::create() {
    y_Timing_Draw = 640;
}

void Timing_Bar::step() {
    const state::InputRecord& in = values().controls.input;
    if (!(in.W_Size || in.C_Size || in.X_Size)) return;
    const runtime::Object* incoming = world().find(VO::kKind);
    const runtime::Object* marker = world().find(CO::kKind);
    if (incoming == nullptr || marker == nullptr || !(marker->y > 0)) return;
    y_Timing_Draw = incoming->y / marker->y;
}

void Timing_Bar::drawOverlay(runtime::Canvas& canvas) const {
    for (int k = 0; k < kCells; ++k) {
        const double top = kTop + kCellHeight * k;
        const double bottom = top + kCellHeight;
        // A lit cell's solid fill covers the whole cell, so its outline goes on after it only.
        if (cellLit(k, y_Timing_Draw)) {
            canvas.rect(kLeft, top, kRight, bottom, cellColour(k), false);
        }
        canvas.rect(kLeft, top, kRight, bottom, kOutline, true);
    }
}

void Timing_Bar_Leg::drawOverlay(runtime::Canvas& canvas) const {
    runtime::TextStyle style;
    style.font = "font2";
    style.color = kOutline;
    canvas.text(kLegendX, kLegendY, "CLEAR", style);
}

}  // namespace rally
