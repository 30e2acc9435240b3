#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/autopilot_bracket.h"
#include "game/autopilot_forecast.h"
#include "game/autopilot_keys.h"
#include "rally/player/jo.h"
#include "rally/shuttle/shuttle.h"
#include "runtime/geometry.h"
#include "runtime/input.h"
#include "runtime/rng.h"
#include "runtime/world.h"
#include "state/game_values.h"

namespace game {

// How the scripted user plays.
struct AutopilotStyle {
    double missChance = 0.1;    // of incoming shuttles, let go on purpose
    double smashChance = 0.6;   // of red shuttles, smashed while stamina lasts
    double stanceChance = 0.2;  // of serves, played from the other stance
};

// What the scripted user has done so far.
struct AutopilotTally {
    int serves = 0;
    int swings = 0;  // stroke keys let go with a shuttle within reach
    int letGo = 0;   // shuttles let go on purpose
};

// A simple, honest player for the user's side. It sees only what a person sees (the
// players, the shuttle and its marker, the reach flag, the score) and plays only through
// the keyboard: before each frame it queues arrow and stroke key events into the input,
// the same path a person's keys take. It runs to where the incoming shuttle comes down,
// holds a stroke key while the aim cross moves into the far court, lets go when the shuttle
// is within reach at a height that suits the stroke, now and then misjudges one on
// purpose, and serves when its serve is due. In a drill it walks onto the start spot to ask
// for each shuttle, and aims its returns and serves at the practice target in play. Its own
// generator makes a seeded run repeat. In a tournament it also presses the bracket's buttons
// (game/autopilot_bracket.h), so a whole tournament runs without a person.
class Autopilot {
  public:
    explicit Autopilot(std::uint64_t seed, AutopilotStyle style = {});

    // Looks at the world as the last frame left it and queues this frame's keys.
    void play(runtime::World& world, runtime::Input& input);

    const AutopilotTally& tally() const { return tally_; }
    const BracketPilot& bracket() const { return bracket_; }

  private:
    enum class Mistake { None, Stand, Early };

    struct ReturnPlan {
        int shuttle = 0;  // the incoming shuttle this plan is for
        Mistake mistake = Mistake::None;
        PilotKey stroke = PilotKey::Clear;
        bool smash = false;
        runtime::Vec2 spot;  // where to stand
        runtime::Vec2 aim;   // where the cross should end
        int aimFrames = 0;   // frames of aim that carry the cross to the aim's depth
        bool aiming = false;
        bool released = false;
        int retries = 0;
    };

    struct ServePlan {
        bool planned = false;
        int wait = 0;
        bool changeStance = false;
        bool stanceChanged = false;
        bool released = false;
        runtime::Vec2 aim;
    };

    KeySet decide(runtime::World& world, const rally::JO& jo);
    KeySet serve(runtime::World& world, const rally::JO& jo);
    KeySet serveAim(runtime::World& world, const rally::JO& jo);
    KeySet chase(runtime::World& world, const rally::JO& jo, const rally::Shuttle& incoming);
    KeySet aimStroke(runtime::World& world, const rally::JO& jo, const rally::Shuttle& incoming);
    void planReturn(runtime::World& world, const rally::JO& jo, const rally::Shuttle& incoming);
    void planServe(const runtime::World& world, double playerX);
    // In a drill, where every return must reach the target: the first place up the
    // shuttle's flight where the player can stand in time to aim `aimFrames` and then meet
    // it; none when the landing is the only place in reach.
    std::optional<runtime::Vec2> meetingSpot(runtime::World& world, const rally::JO& jo,
                                             const rally::Shuttle& incoming,
                                             const runtime::Object& co, int aimFrames) const;
    // Frames until the shuttle comes within the reach of a player standing at `standing`,
    // at a height the planned stroke can take; -1 for never.
    int framesToReach(runtime::World& world, const rally::Shuttle& incoming,
                      runtime::Vec2 standing) const;
    PilotKey chooseStroke(runtime::World& world, bool highArc);
    // The reading of the incoming shuttle's flight, taken up from an earlier frame while the
    // shuttle keeps to it: every question of a frame, and of a flight, asks the same one.
    FlightAhead& flightAhead(const runtime::World& world, const rally::Shuttle& incoming,
                             const runtime::Object& co) const;

    runtime::Rng rng_;
    AutopilotStyle style_;
    KeyHands hands_;
    BracketPilot bracket_;
    AutopilotTally tally_;
    ReturnPlan return_;
    ServePlan serve_;
    int playerId_ = 0;
    mutable std::optional<FlightAhead> ahead_;
};

}  // namespace game
