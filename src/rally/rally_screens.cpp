/*
 * Builds the object lists of the three kinds of screen that hold a rally. Each builder hands the
 * host's parts to hosted, which lays them behind whatever has to come first, and then adds the
 * rally's standing objects at the end. Objects are made in list order and some read what an
 * earlier one has set up, so a new object must go behind the ones it depends on.
 */
#include "rally/rally_screens.h"

#include <utility>

#include "rally/feedback/aim_cross.h"
#include "rally/feedback/depth_gauge.h"
#include "rally/feedback/timing_bar.h"
#include "rally/feedback/timing_coordination.h"
#include "rally/feedback/timing_markers.h"
#include "rally/opponent/adv.h"
#include "rally/player/jo.h"
#include "rally/player/jo_companions.h"
#include "rally/player/reach.h"
#include "rally/player/stamina.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/line_judge.h"
#include "rally/shuttle/shadow.h"

namespace rally {

namespace {

// Kind names are enough here, because matchScreen puts each of them at (0, 0) behind the host's
// objects.
constexpr const char* kMatchStanding[] = {
    JO_Stamina::kKind,        OmbreJO::kKind,        Stamina_ADV::kKind,
    Center_Court::kKind,      Ombre::kKind,          OmbreADV::kKind,
    Ligne_Trajectoire::kKind, Viseur_Central::kKind, Viseur_CO2::kKind,
    CoordinationJOVO::kKind,  Timing_Bar::kKind,     Timing_Bar_Leg::kKind,
    Jauge_Affichage::kKind,
};

// The placements are moved out one by one, which leaves the elements of from spent. The two must
// be different vectors, since push_back may reallocate the one being walked.
void append(std::vector<runtime::Placement>& to, std::vector<runtime::Placement>&& from) {
    for (runtime::Placement& p : from) to.push_back(std::move(p));
}

// The host's own objects, in their order: backdrop, controller, buttons, touch controls.
runtime::Screen hosted(HostParts&& parts, std::vector<runtime::Placement> first) {
    runtime::Screen screen;
    // The parts are emptied from here on, so a builder can't read them again once it has called
    // hosted.
    screen.name = std::move(parts.name);
    screen.objects = std::move(first);
    append(screen.objects, std::move(parts.backdrop));
    screen.objects.push_back(std::move(parts.controller));
    append(screen.objects, std::move(parts.buttons));
    append(screen.objects, std::move(parts.touchControls));
    return screen;
}

}  // namespace

runtime::Screen matchScreen(HostParts parts) {
    runtime::Screen screen =
        hosted(std::move(parts), {{FAULT::kKind, 0, 0}, {LineVORCO::kKind, 0, 0}});
    for (const char* kind : kMatchStanding) screen.objects.push_back({kind, 0, 0});
    return screen;
}

runtime::Screen helpScreen(HostParts parts, runtime::Vec2 crossAt) {
    runtime::Screen screen = hosted(std::move(parts), {});
    screen.objects.push_back({JO_Stamina::kKind, 0, 0});
    screen.objects.push_back({OmbreJO::kKind, 0, 0});
    screen.objects.push_back({CF::kKind, crossAt.x, crossAt.y});
    return screen;
}

runtime::Screen drillScreen(HostParts parts, const DrillRally& rally) {
    std::vector<runtime::Placement> first;
    if (rally.holdsMarker) first.push_back({CO::kKind, kMarkerAtRest.x, kMarkerAtRest.y});
    runtime::Screen screen = hosted(std::move(parts), std::move(first));
    for (const char* kind :
         {JO_Stamina::kKind, OmbreJO::kKind, Hitbox_Circle::kKind, Ombre::kKind}) {
        screen.objects.push_back({kind, 0, 0});
    }
    screen.objects.push_back({CF::kKind, kFarCourt.x, kFarCourt.y});
    // The marker's name doubles as the switch for the timing feedback: when it is empty the list
    // ends with the aim cross, otherwise four more objects follow.
    if (!rally.meetingMarker.empty()) {
        screen.objects.push_back({rally.meetingMarker, 0, 0});
        for (const char* kind :
             {CoordinationJOVO::kKind, Timing_Bar::kKind, Timing_Bar_Leg::kKind}) {
            screen.objects.push_back({kind, 0, 0});
        }
    }
    return screen;
}

}  // namespace rally
