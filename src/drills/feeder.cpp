/*
 * Feeds shuttles on request: each step draws a lottery number for the current level, and when
 * practice.nb is 1 it moves the landing marker, launches the shuttle and clears the request.
 */
#include "drills/feeder.h"

#include "rally/rally.h"

namespace drills {

namespace {

constexpr int kFeedSoundPriority = 10;

}  // namespace

void Feeder::create() {
    values().practice.i_VO_Compteur = 0;
    values().practice.nb = 0;
    rally::landingMarker(world());
}

void Feeder::step() {
    state::PracticeCounters& p = values().practice;
    if (p.NB_LEVEL < 0 || p.NB_LEVEL >= kDrillLevels) return;
    // Drawn every frame, from a seed the generator gives itself, so a seeded run repeats.
    runtime::Rng& rng = world().rng();
    rng.reseed();
    const Lottery range = table_.lotteries[static_cast<std::size_t>(p.NB_LEVEL)];
    // Both ends can come up: the drive feeder at level 2 draws 2 to 5, and 5 lands at {387, 1150}.
    lottery_ = rng.range(range.first, range.last);
    if (p.nb != 1) return;
    const runtime::Vec2 to = table_.points[static_cast<std::size_t>(lottery_)];
    rally::moveLandingMarker(world(), to.x, to.y);
    ++p.i_VO_Compteur;
    world().create<rally::VO>(x, y).state = "CLEAR_SERVE";
    world().sound().play(table_.sound, kFeedSoundPriority);
    // Without this reset the next step would feed again.
    p.nb = 0;
}

}  // namespace drills
