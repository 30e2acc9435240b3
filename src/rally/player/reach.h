#pragma once

#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "runtime/geometry.h"
#include "runtime/object.h"
#include "state/game_object.h"

namespace rally {

// A player can strike a shuttle whose collision area meets a circle of this radius,
// centred this far from the player's position toward the net.
constexpr double kReachRadius = 60;
constexpr double kReachOffset = 20;

// The centre of the user's reach (toward the net is up the screen) and of the opponent's.
runtime::Vec2 userReachCentre(const runtime::Object& player);
runtime::Vec2 opponentReachCentre(const runtime::Object& player);

// Whether an active shuttle's area, at its drawn scale, meets the circle about `centre`.
// A shuttle taken out of play is never within reach.
bool withinReach(const runtime::Object& shuttle, runtime::Vec2 centre);

// Whether the first active shuttle of `shuttleKind` is within the reach of the first active
// player of `playerKind`; false when either is missing.
bool shuttleWithinReach(const runtime::World& world, const char* shuttleKind,
                        const char* playerKind, runtime::Vec2 (*centre)(const runtime::Object&));

// The user's reach test: fanion_Hitbox_Circle, rewritten every frame from VO and JO.
class Hitbox_Circle final : public state::GameObject {
  public:
    static constexpr const char* kKind = "Hitbox_Circle";
    void create() override;
    void step() override;
    void draw(runtime::Canvas&) override {}
};

// The opponent's reach test: fanion_Hitbox_Circle_ADV, rewritten every frame from VOR and
// ADV.
class Hitbox_Circle_ADV final : public state::GameObject {
  public:
    static constexpr const char* kKind = "Hitbox_Circle_ADV";
    void create() override;
    void step() override;
    void draw(runtime::Canvas&) override {}
};

// The shot-line test: fanion_Hitbox_LineVORCO is whether the opponent stands on the line
// from the returned shuttle's start point to the landing marker. It keeps its last value
// while no returned shuttle flies. Draws that line in red while one does.
class LineVORCO final : public state::GameObject {
  public:
    static constexpr const char* kKind = "LineVORCO";
    void create() override;
    void step() override;
    void draw(runtime::Canvas& canvas) override;
};

// The opponent's kind name, as the reach tests look it up; the opponent's own class lives
// elsewhere.
constexpr const char* kOpponentKind = "ADV";

// The two flags as of now, for a reader that may update before their objects.
void renewOpponentReach(runtime::World& world);
void renewShotLine(runtime::World& world);

void registerReach(runtime::Catalog& catalog);
// The reach tests and both stamina keepers.
void registerReachAndStamina(runtime::Catalog& catalog);

}  // namespace rally
