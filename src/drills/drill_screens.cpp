/*
 * Builds a screen for each drill in kDrills and registers it along with the object kinds that
 * stand on it. drillScreen turns a Drill record into host parts and a DrillRally, from which the
 * rally code makes the screen. The screens name their objects by string, so those strings must
 * match the kinds registered in the catalog.
 */
#include "drills/drill_screens.h"

#include <memory>
#include <string>
#include <utility>

#include "drills/drill_controller.h"
#include "drills/drill_props.h"
#include "drills/serve_judge.h"
#include "drills/start_spot.h"
#include "drills/target_kinds.h"
#include "rally/rally.h"
#include "shell/touch_controls.h"

namespace drills {

namespace {

runtime::Screen drillScreen(const Drill& drill) {
    rally::HostParts parts;
    parts.name = std::string(drill.screen);
    parts.backdrop = {{Practice_Floor::kKind, 0, 0}};
    parts.controller = {std::string(drill.controller), 0, 0};
    // A drill without a feeder gets the serve line judge in its place, which draws nothing and so
    // sits at 0, 0.
    if (drill.feeder.empty()) {
        parts.buttons.push_back({FAULT_Train_Serve::kKind, 0, 0});
    } else {
        parts.buttons.push_back({std::string(drill.feeder), kFeederAt.x, kFeederAt.y});
    }
    parts.buttons.push_back({Practice_Quit::kKind, kPracticeQuitAt.x, kPracticeQuitAt.y});
    shell::addTouchControls(parts.touchControls, drill.strokes);
    rally::DrillRally rally;
    // The drop and drive feeders make their own landing marker; the clear drill's and the
    // serve drill's stand on the screen.
    rally.holdsMarker = drill.kind == DrillKind::Clear || drill.kind == DrillKind::Serve;
    rally.meetingMarker = std::string(drill.meetingMarker);
    return rally::drillScreen(std::move(parts), rally);
}

}  // namespace

void registerDrillScreens(runtime::Catalog& catalog, const char* scoreboard) {
    catalog.addKind<GESTION_PRACTICE_CLEAR>(scoreboard);
    catalog.addKind<GESTION_PRACTICE_DROP>(scoreboard);
    catalog.addKind<GESTION_PRACTICE_DRIVE>(scoreboard);
    catalog.addKind<GESTION_PRACTICE_SERVE>(scoreboard);
    catalog.addKind<SL>();
    catalog.addKind<Practice_Quit>();
    catalog.addKind<Practice_Floor>();
    for (const TargetLook& look : kTargetLooks) {
        // look is captured by reference and PracticeTarget keeps a reference too; both stay valid
        // because kTargetLooks lasts for the whole program.
        catalog.addKind(std::string(look.kind),
                        [&look] { return std::make_unique<PracticeTarget>(look); });
    }
    for (const Drill* drill : kDrills) {
        // The factory takes its own copy of the panel name, since this string ends with the loop
        // pass.
        const std::string panel(drill->introPanel);
        catalog.addKind(panel, [panel] { return std::make_unique<IntroPanel>(panel); });
        catalog.addScreen(drillScreen(*drill));
    }
}

}  // namespace drills
