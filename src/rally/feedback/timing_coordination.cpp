/*
 * Each late step measures the incoming shuttle's height against the landing marker, picks the disc
 * colour from the result and, on a key release within reach, stores it as the waiting measure.
 * grade() then runs in the same step: it waits while the measured shuttle still exists, and
 * otherwise shows a word if the stroke was the user's and clears the measure. draw() only paints
 * the colour that lateStep() left in disc_.
 */
#include "rally/feedback/timing_coordination.h"

#include <cmath>
#include <optional>

#include "rally/feedback/timing.h"
#include "rally/feedback/timing_popup.h"
#include "rally/player/jo.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"

namespace rally {

namespace {

// Under the player and the shuttle shadows, over the floor and the landing marker.
constexpr double kDiscDepth = 60;
constexpr double kDiscRadius = 50;
constexpr runtime::Color kDiscRim{192, 192, 192, 255};
// A returned shuttle starts where the struck one was; court pixels, so this is generous.
constexpr double kSamePlace = 0.5;

// Shuttles are known by kind: anything standing in for one is still a Shuttle.
const Shuttle* findShuttle(const runtime::World& world, const char* kind) {
    return static_cast<const Shuttle*>(world.find(kind));
}

bool anyRelease(const state::InputRecord& in) {
    return in.W_Size_R || in.X_Size_R || in.C_Size_R;
}

}  // namespace

void CoordinationJOVO::create() {
    depth = kDiscDepth;
    state::GameValues& v = values();
    v.timing.i_Disc = 0;
    v.timing.i_Timing = 0;
    v.timing.fanion_Timing = 0;
    v.timing.feu_vert = 0;
}

void CoordinationJOVO::lateStep() {
    state::GameValues& v = values();
    const Shuttle* incoming = findShuttle(world(), VO::kKind);
    const runtime::Object* marker = world().find(CO::kKind);
    // With no measure i_Disc keeps its last value, no disc is shown and no release is taken, but
    // grade() still runs, so a waiting measure is settled after its shuttle has gone.
    const std::optional<int> measure = incoming != nullptr && marker != nullptr
                                           ? timingMeasure(incoming->y, marker->y)
                                           : std::nullopt;
    const bool inReach = v.rally.fanion_Hitbox_Circle == 1;
    disc_.reset();
    if (measure) {
        v.timing.i_Disc = *measure;
        if (inReach) disc_ = discColour(incoming->state, *measure);
        // A later release replaces a measure not yet graded.
        if (anyRelease(v.controls.input) && inReach) {
            v.timing.i_Timing = *measure;
            v.timing.fanion_Timing = 1;
            measuredId_ = incoming->id();
            measuredProfile_ = incoming->state;
        }
        if (v.timing.fanion_Timing == 1 && inReach) v.timing.feu_vert = 1;
    }
    grade();
    if (incoming != nullptr && incoming->id() == measuredId_) {
        measuredAt_ = {incoming->x, incoming->y};
    }
    // This must follow grade(): recorded earlier, a new return would already count as seen and
    // measuredWasStruck() would refuse it.
    if (const runtime::Object* returned = world().find(VOR::kKind)) seenReturnId_ = returned->id();
}

void CoordinationJOVO::draw(runtime::Canvas& canvas) const {
    if (!disc_) return;
    const runtime::Object* player = world().find(JO::kKind);
    if (player == nullptr) return;
    canvas.gradientCircle(player->x, player->y, kDiscRadius, *disc_, kDiscRim);
}

void CoordinationJOVO::grade() {
    state::GameValues& v = values();
    if (v.timing.fanion_Timing == 0 && v.timing.feu_vert == 0) return;
    // The whole kind is searched by id, because another incoming shuttle may exist beside the
    // measured one.
    for (const runtime::Object* o : world().all(VO::kKind)) {
        if (o->id() == measuredId_) return;  // still on its way: wait for the stroke
    }
    if (v.timing.feu_vert == 1 && v.rally.derniercoup == 1 && measuredWasStruck()) {
        if (const std::optional<TimingWord> word =
                gradeTiming(measuredProfile_, v.timing.i_Timing)) {
            world().create(popupLook(*word).kind, x, y);
        }
    }
    dropMeasure();
}

bool CoordinationJOVO::measuredWasStruck() const {
    const Shuttle* returned = findShuttle(world(), VOR::kKind);
    // A return counts only if its id is new and it starts where the measured shuttle was last
    // seen. With that place at (400, 700), a start at (400.3, 700) is 0.3 away and matches, while
    // (401, 700) is 1 away and does not.
    if (returned == nullptr || returned->id() == seenReturnId_) return false;
    return std::hypot(returned->start.x - measuredAt_.x, returned->start.y - measuredAt_.y) <=
           kSamePlace;
}

// Runs whether or not a word was shown. i_Timing keeps its old number, which grade() ignores while
// both flags are zero.
void CoordinationJOVO::dropMeasure() {
    state::GameValues& v = values();
    v.timing.fanion_Timing = 0;
    v.timing.feu_vert = 0;
    measuredId_ = 0;
    measuredProfile_.clear();
}

}  // namespace rally
