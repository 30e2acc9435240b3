#pragma once

#include <string_view>

#include "runtime/object.h"
#include "runtime/world.h"

namespace state {

// Which stroke buttons and keys a screen offers, as a set.
enum Strokes : unsigned {
    kStrokeClear = 1,
    kStrokeDrop = 2,
    kStrokeDrive = 4,
    kAllStrokes = kStrokeClear | kStrokeDrop | kStrokeDrive,
};

// The service court of the user's serve (i_Pair: 1 right, 0 left).
enum class ServeCourt {
    AsSet,        // wherever the host last put it
    ByUserScore,  // right on an even score of the user's, left on an odd one
    ByDrillSide,  // the side the serve drill drew (loterie_Serve)
};

// What the landing of a shuttle stands for.
enum class Landing {
    Nothing,
    Point,         // a point of a game
    DrillShuttle,  // one counted shuttle of a drill
};

// Where the user's player is drawn among the screen's layers.
enum class PlayerStand {
    OnCourt,
    OverHelpPage,  // the help screen's page panel lies on the court layer under it
};

enum class Side { User, Opponent };

// The rules of a screen that hosts a rally: a match, a drill or the controls help. Its
// controller offers them to the world as it is created, and the rally, the touch controls
// and the scripted user ask them instead of asking which controller stands on the screen.
class RallyHost {
  public:
    // The strokes whose keys the touch controls lay and the user may play.
    virtual Strokes strokes() const = 0;
    virtual ServeCourt serveCourt() const = 0;
    virtual Landing landing() const = 0;
    // The flyer kind that announces a change of server now; empty for none.
    virtual std::string_view serviceOverFlyer() const { return {}; }
    // The marker kind that shows a side taking its serve stance; empty for none.
    virtual std::string_view serverMarker(Side) const { return {}; }
    // The kind that strikes the shuttles toward the user where the opponent does not: a
    // drill's feeder; empty for none.
    virtual std::string_view feeder() const { return {}; }
    virtual PlayerStand playerStand() const { return PlayerStand::OnCourt; }
    // A drill's counting: the landing marker's frame over the practice targets, and the
    // count of a shuttle that has landed (Landing::DrillShuttle).
    virtual void countMarker(runtime::World&, const runtime::Object& /*marker*/) const {}
    virtual void countShuttle(runtime::World&, bool /*returned*/) const {}

  protected:
    RallyHost() = default;
    RallyHost(const RallyHost&) = default;
    RallyHost& operator=(const RallyHost&) = default;
    ~RallyHost() = default;
};

// The rally host of the current screen; null where none is offered.
inline const RallyHost* rallyHost(const runtime::World& world) {
    return world.role<const RallyHost>();
}

// Offered by a screen's controller at the start of its creation, before it makes the
// objects that ask.
inline void offerRallyHost(runtime::Object& controller, const RallyHost& rules) {
    controller.world().offer<const RallyHost>(controller, rules);
}

}  // namespace state
