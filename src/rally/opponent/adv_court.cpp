#include "rally/opponent/adv.h"
#include "rally/opponent/adv_tables.h"

namespace rally {

namespace {

// Under the opponent, over the floor and the landing marker.
constexpr double kShadowDepth = 20;
constexpr double kShadowRadius = 20;
// Black, as the floor's shadows are, but let the court show through.
constexpr runtime::Color kShadowColor{0, 0, 0, 96};

}  // namespace

void Center_Court::create() {
    x = kCenterCourtX;
    y = kCenterCourtY;
    // A rule of the opponent's play, not a mark on the court.
    visible = false;
    step();
}

void Center_Court::step() {
    picture = std::string(
        kCenterZones[static_cast<std::size_t>(advLevel(values().opponentSetup.niveau_ADV))]);
}

void OmbreADV::create() {
    depth = kShadowDepth;
}

void OmbreADV::draw(runtime::Canvas& canvas) const {
    const runtime::Object* opponent = world().find(ADV::kKind);
    if (opponent == nullptr) return;
    canvas.circle(opponent->x, opponent->y, kShadowRadius, kShadowColor, false);
}

}  // namespace rally
