#include "rally/feedback/timing_markers.h"

#include <string_view>

#include "rally/opponent/adv.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"

namespace rally {

enum class MarkerLook { Target, Ring };

struct MarkerRule {
    std::string_view striker;  // the kind whose place starts the line
    double fraction;           // of the way from the striker to the landing marker
    MarkerLook look;
};

namespace {

constexpr MarkerRule kMatchTarget{ADV::kKind, 0.93, MarkerLook::Target};
constexpr MarkerRule kMatchRing{ADV::kKind, 0.87, MarkerLook::Ring};
// The drills' feeders, which the training work brings.
constexpr MarkerRule kDriveTarget{"LANCEUR_DRIVE", 0.96, MarkerLook::Target};
constexpr MarkerRule kDropTarget{"LANCEUR_DROP", 0.96, MarkerLook::Target};
constexpr MarkerRule kClearTarget{"LANCEUR_CLEAR", 0.96, MarkerLook::Target};

// The target lies on the floor, beneath everything but the floor itself.
constexpr double kTargetDepth = 5000;
constexpr double kTargetScale = 2;
// The ring sits on the court with the landing marker's shadows.
constexpr double kRingDepth = 45;
constexpr double kRingRadius = 10;
constexpr runtime::Color kRingColour{246, 248, 242, 255};

}  // namespace

Viseur_Central::Viseur_Central() : MeetingMarker(kMatchTarget) {}
Viseur_CO2::Viseur_CO2() : MeetingMarker(kMatchRing) {}
Viseur_Central_T_Drive::Viseur_Central_T_Drive() : MeetingMarker(kDriveTarget) {}
Viseur_Central_T_Drop::Viseur_Central_T_Drop() : MeetingMarker(kDropTarget) {}
Viseur_Central_T_Clear::Viseur_Central_T_Clear() : MeetingMarker(kClearTarget) {}

void MeetingMarker::create() {
    depth = rule_.look == MarkerLook::Target ? kTargetDepth : kRingDepth;
}

std::optional<runtime::Vec2> MeetingMarker::point() const {
    if (!world().exists(VO::kKind)) return std::nullopt;
    const runtime::Object* striker = world().find(rule_.striker);
    const runtime::Object* marker = world().find(CO::kKind);
    if (striker == nullptr || marker == nullptr) return std::nullopt;
    const double f = rule_.fraction;
    return runtime::Vec2{striker->x + f * (marker->x - striker->x),
                         striker->y + f * (marker->y - striker->y)};
}

void MeetingMarker::draw(runtime::Canvas& canvas) {
    const std::optional<runtime::Vec2> at = point();
    if (!at) return;
    if (rule_.look == MarkerLook::Ring) {
        canvas.circle(at->x, at->y, kRingRadius, kRingColour, true);
        return;
    }
    runtime::PictureDraw p;
    p.name = "Cible2";
    p.x = at->x;
    p.y = at->y;
    p.xscale = kTargetScale;
    p.yscale = kTargetScale;
    canvas.picture(p);
}

}  // namespace rally
