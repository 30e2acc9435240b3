/*
 * Draws a mark on the line between a striker and the landing marker while a shuttle is incoming.
 * Each concrete class only picks a rule, and MeetingMarker does the rest from it: create() takes
 * the depth from the look, and draw() asks point() for the place and paints a ring or a picture
 * there. Nothing is stored between frames, so the mark follows both ends as they move.
 */
#include "rally/feedback/timing_markers.h"

#include "rally/opponent/adv.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"
#include "state/rally_host.h"

namespace rally {

enum class MarkerLook { Target, Ring };

// Whose place starts the line: the opponent's, or the feeder the host names.
enum class Striker { Opponent, HostsFeeder };

struct MarkerRule {
    Striker striker;
    double fraction;  // of the way from the striker to the landing marker
    MarkerLook look;
};

namespace {

// MeetingMarker keeps a reference to its rule, not a copy, so a rule must outlive its markers, as
// these constants do.
constexpr MarkerRule kMatchTarget{Striker::Opponent, 0.93, MarkerLook::Target};
constexpr MarkerRule kMatchRing{Striker::Opponent, 0.87, MarkerLook::Ring};
constexpr MarkerRule kFedTarget{Striker::HostsFeeder, 0.96, MarkerLook::Target};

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
Viseur_Central_T_Drive::Viseur_Central_T_Drive() : MeetingMarker(kFedTarget) {}
Viseur_Central_T_Drop::Viseur_Central_T_Drop() : MeetingMarker(kFedTarget) {}
Viseur_Central_T_Clear::Viseur_Central_T_Clear() : MeetingMarker(kFedTarget) {}

void MeetingMarker::create() {
    depth = rule_.look == MarkerLook::Target ? kTargetDepth : kRingDepth;
}

std::optional<runtime::Vec2> MeetingMarker::point() const {
    if (!world().exists(VO::kKind)) return std::nullopt;
    const runtime::Object* striker = findStriker();
    const runtime::Object* marker = world().find(CO::kKind);
    if (striker == nullptr || marker == nullptr) return std::nullopt;
    const double f = rule_.fraction;
    // With a fraction of 0.93, a striker at y 370 and a landing marker at y 970, the mark stands
    // at 370 + 0.93 * 600 = 928.
    return runtime::Vec2{striker->x + f * (marker->x - striker->x),
                         striker->y + f * (marker->y - striker->y)};
}

// A null result hides the mark: the opponent is absent, there is no host, or the host's feeder is
// unnamed or not in the world.
const runtime::Object* MeetingMarker::findStriker() const {
    if (rule_.striker == Striker::Opponent) return world().find(ADV::kKind);
    const state::RallyHost* host = state::rallyHost(world());
    if (host == nullptr || host->feeder().empty()) return nullptr;
    return world().find(host->feeder());
}

void MeetingMarker::draw(runtime::Canvas& canvas) const {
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
