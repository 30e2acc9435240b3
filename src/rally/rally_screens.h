#pragma once

#include <string>
#include <vector>

#include "runtime/catalog.h"
#include "runtime/geometry.h"

namespace rally {

// What a host brings to a screen that holds a rally. The builders below lay it with the
// rally's own objects in the one order that works: see each builder.
struct HostParts {
    std::string name;                               // the screen's
    std::vector<runtime::Placement> backdrop;       // made before the controller
    runtime::Placement controller;                  // offers the host's rules as it is made
    std::vector<runtime::Placement> buttons;        // the host's own, after its controller
    std::vector<runtime::Placement> touchControls;  // the input record asks the host's rules
};

// A match: the line judge and the shot-line test, so that they update before the opponent
// that the controller makes; the host and its touch controls; then the rally's standing
// objects, whose stamina keepers read the players' set-ups as they are made.
runtime::Screen matchScreen(HostParts parts);

// The controls help: the host and its touch controls, then the player's stamina keeper
// (which reads the skills the controller has set), its shadow and the aim cross.
runtime::Screen helpScreen(HostParts parts, runtime::Vec2 crossAt);

// What a drill's rally holds beyond the host's objects: a landing marker of the screen's
// own where no feeder makes one, and the meeting marker of the fed shuttles (empty where
// none is fed).
struct DrillRally {
    bool holdsMarker = false;
    std::string meetingMarker;
};

// A drill: the screen's landing marker first, so that a feeder made later finds it; the
// host's objects; then the player's stamina keeper, its shadow, its reach test, the aim
// cross and the shuttle's shadow, and, where shuttles are fed, the meeting marker (after
// the feeder whose place it reads) with the timing feedback.
runtime::Screen drillScreen(HostParts parts, const DrillRally& rally);

}  // namespace rally
