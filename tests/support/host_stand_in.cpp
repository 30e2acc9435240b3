/*
 * Puts an object in a test world that offers a controller's rally rules under that controller's
 * name. The kinds are registered in a catalog first; later the create step of such an object picks
 * match, help or drill rules by its name.
 */
#include "support/host_stand_in.h"

#include <array>
#include <memory>
#include <stdexcept>

namespace testing_support {

namespace {

struct DrillRules {
    std::string_view controller;
    state::Strokes strokes;
    state::ServeCourt serve;
};

constexpr std::array<DrillRules, 4> kDrills{{
    {"GESTION_PRACTICE_CLEAR", state::kStrokeClear, state::ServeCourt::AsSet},
    {"GESTION_PRACTICE_DROP", state::kStrokeDrop, state::ServeCourt::AsSet},
    {"GESTION_PRACTICE_DRIVE", state::kStrokeDrive, state::ServeCourt::AsSet},
    {"GESTION_PRACTICE_SERVE", state::kAllStrokes, state::ServeCourt::ByDrillSide},
}};

}  // namespace

void HostStandIn::create() {
    if (controller_ == "GESTION_MATCH" || controller_ == "GESTION_MATCH_CHALLENGE") {
        state::offerRallyHost(*this, match_.emplace(values()));
        return;
    }
    if (controller_ == "GESTION_HELP" || controller_ == "GESTION_HELP_DEMO") {
        state::offerRallyHost(*this, help_);
        return;
    }
    for (const DrillRules& d : kDrills) {
        if (controller_ != d.controller) continue;
        state::offerRallyHost(*this, drill_.emplace(d.strokes, d.serve));
        return;
    }
    // A name with no rules is accepted at registration and throws only here.
    throw std::invalid_argument("no host rules for " + controller_);
}

void addHostStandIns(runtime::Catalog& catalog, std::initializer_list<std::string_view> kinds) {
    for (std::string_view kind : kinds) {
        const std::string name(kind);
        // The factory keeps its own copy of the name, because the caller's view may be gone by the
        // time it runs.
        catalog.addKind(name, [name] { return std::make_unique<HostStandIn>(name); });
    }
}

}  // namespace testing_support
