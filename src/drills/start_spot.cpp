/*
 * Turns the player's contact with the start spot into the next shuttle. step keeps redrawing the
 * lotteries while the spot stands, and steppedOn uses the values standing at the contact, then
 * removes the spot so that they stay put for that shuttle. In the serve drill one loterie_Serve
 * value sets both the stance and the target, which keeps the two on matching sides.
 */
#include "drills/start_spot.h"

#include <algorithm>

#include "drills/drill_controller.h"
#include "drills/target_places.h"
#include "rally/rally.h"

namespace drills {

namespace {

// Under the player, over the floor and the targets.
constexpr double kSpotDepth = 600;

int drawn(runtime::Rng& rng, int count) {
    return rng.range(0, count - 1);
}

}  // namespace

runtime::Vec2 targetPlace(DrillKind kind, int level, const state::PracticeCounters& draws) {
    const TargetPlaces& places = *kTargetPlaces[static_cast<std::size_t>(kind)];
    const LevelPlaces& at =
        places[static_cast<std::size_t>(std::clamp(level, 0, kDrillLevels - 1))];
    // The clamp keeps the index inside the places in use: with a count of 3, a draw of 5 becomes
    // 2. At level 3 of the drive drill that gives {637, 239}.
    const int lot = at.lottery == nullptr ? 0 : std::clamp(draws.*at.lottery, 0, at.count - 1);
    return at.at[static_cast<std::size_t>(lot)];
}

void SL::create() {
    picture = kKind;
    depth = kSpotDepth;
    collidesWith = {rally::JO::kKind};
}

void SL::step() {
    state::PracticeCounters& p = values().practice;
    // From a seed the generator gives itself, so a seeded run repeats.
    runtime::Rng& rng = world().rng();
    // Reseeding comes before the draws, so all seven in a step follow from the same new seed.
    rng.reseed();
    p.loterie_Serve = drawn(rng, 2);
    p.loterie_Clear_Adv = drawn(rng, 2);
    p.loterie_Drop_Adv = drawn(rng, 2);
    p.loterie_Drive_Adv = drawn(rng, 2);
    p.loterie_Clear_Exp = drawn(rng, 3);
    p.loterie_Drop_Exp = drawn(rng, 3);
    p.loterie_Drive_Exp = drawn(rng, 3);
}

void SL::onCollide(runtime::Object& other) {
    // taken_ makes a repeated contact harmless, so one spot raises one request and places one
    // target.
    if (taken_ || !other.is(rally::JO::kKind)) return;
    steppedOn();
}

void SL::steppedOn() {
    const Drill* drill = currentDrill(world());
    if (drill == nullptr) return;
    // Set only once a drill is found; a contact without one leaves the spot usable.
    taken_ = true;
    state::GameValues& v = values();
    v.practice.nb = 1;
    // Hits counted for the previous shuttle must not carry over to the new target.
    v.rally.fanion = 0;
    world().deactivateAll(drill->introPanel);
    if (drill->kind == DrillKind::Serve) {
        rally::moveLandingMarker(world(), kServeMarkerAt.x, kServeMarkerAt.y);
        if (auto* jo = world().find<rally::JO>()) {
            const runtime::Vec2 at = kServeStanceAt[v.practice.loterie_Serve == 1 ? 1 : 0];
            jo->x = at.x;
            jo->y = at.y;
            jo->state = rally::JoState::WaitServe;
        }
    }
    // Clamped because the level also indexes the target names below, where a value outside 0 to 3
    // would read past the array.
    const int level = std::clamp(v.practice.NB_LEVEL, 0, kDrillLevels - 1);
    const runtime::Vec2 at = targetPlace(drill->kind, level, v.practice);
    world().create(drill->targets->targets[static_cast<std::size_t>(level)], at.x, at.y);
    world().destroy(*this);
}

}  // namespace drills
