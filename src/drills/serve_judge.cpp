/*
 * Judges the user's serve against the drill's own zones. While a serve is in flight each step
 * rewrites match.faute from the marker's place, so the last value written stands once the flight
 * ends.
 */
#include "drills/serve_judge.h"

#include <string_view>

namespace drills {

namespace {

constexpr std::array<std::string_view, 3> kServeProfiles{"CLEAR_SERVE", "DROP_SERVE", "MID_SERVE"};

bool serveFlying(const rally::Shuttle& shuttle) {
    for (std::string_view profile : kServeProfiles) {
        if (shuttle.state == profile) return true;
    }
    return false;
}

}  // namespace

std::optional<rally::Zone> serveZone(int level, int side) {
    if (level < 0 || level >= kDrillLevels || side < 0 || side > 1) return std::nullopt;
    return kServeZones[static_cast<std::size_t>(level)][static_cast<std::size_t>(side)];
}

void FAULT_Train_Serve::create() {
    values().match.faute = 0;
    rally::setCourtLines(values());
}

void FAULT_Train_Serve::step() {
    const auto* serve = static_cast<const rally::Shuttle*>(world().find(rally::VOR::kKind));
    if (serve == nullptr || !serveFlying(*serve)) return;
    const rally::CO* marker = world().find<rally::CO>();
    if (marker == nullptr) return;
    state::GameValues& v = values();
    const std::optional<rally::Zone> zone =
        serveZone(v.practice.NB_LEVEL, v.practice.loterie_Serve);
    // With the marker at x 500, y 266 and side 0, level 2 gives 0 but level 3 gives 1, as its zone
    // ends at x 469. Without a zone the earlier call is kept.
    if (zone) v.match.faute = zone->contains(marker->x, marker->y) ? 0 : 1;
}

}  // namespace drills
