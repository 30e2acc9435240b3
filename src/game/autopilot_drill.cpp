/*
 * Reads a drill's screen for the scripted user, keeping no state: each answer comes from the
 * objects standing in the world at the call, and an empty result means there is nothing to aim at
 * or walk to.
 */
#include "game/autopilot_drill.h"

#include "drills/practice_targets.h"
#include "drills/start_spot.h"
#include "state/rally_host.h"

namespace game {

namespace {

runtime::Vec2 middle(const runtime::Object& o) {
    return o.hasBox() ? o.box().center : runtime::Vec2{o.x, o.y};
}

}  // namespace

bool onDrill(const runtime::World& world) {
    const state::RallyHost* host = state::rallyHost(world);
    return host != nullptr && host->landing() == state::Landing::DrillShuttle;
}

std::optional<runtime::Vec2> practiceTarget(const runtime::World& world) {
    if (!onDrill(world)) return std::nullopt;
    // The first kind found wins, so the tables' order decides if several targets stand.
    for (const drills::TargetFamily* family : drills::kTargetFamilies) {
        for (std::string_view kind : family->targets) {
            if (const runtime::Object* target = world.find(kind)) return middle(*target);
        }
    }
    return std::nullopt;
}

std::optional<runtime::Vec2> startSpotStep(const runtime::World& world,
                                           const runtime::Object& player) {
    const runtime::Object* spot = world.find(drills::SL::kKind);
    if (spot == nullptr) return std::nullopt;
    // The player's place lies off its picture's middle: move the place by what parts them.
    const runtime::Vec2 to = middle(*spot);
    const runtime::Vec2 from = middle(player);
    // With the player at x 100, its middle at 110 and the spot's at 300, this gives 290.
    return runtime::Vec2{player.x + to.x - from.x, player.y + to.y - from.y};
}

}  // namespace game
