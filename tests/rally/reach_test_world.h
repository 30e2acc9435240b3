#pragma once

#include <memory>

#include "rally/player/reach.h"
#include "rally/player/stamina.h"
#include "rally/shuttle/shuttle.h"
#include "state/game_object.h"
#include "support/rally_world.h"

namespace reach_testing {

// Test pictures: a 16 x 16 shuttle and a 40 x 80 opponent standing on (20, 60).
constexpr double kShuttleHalf = 8;
constexpr double kOpponentLeft = 20;    // box from x - 20 ...
constexpr double kOpponentRight = 20;   // ... to x + 20
constexpr double kOpponentTop = 60;     // from y - 60 ...
constexpr double kOpponentBottom = 20;  // ... to y + 20

// A player stand-in that makes `effort` of effort every frame in its update.
class Tiring : public state::GameObject {
  public:
    double effort = 0;
    bool opponent = false;
    void step() override {
        auto& g = values();
        (opponent ? g.opponentFatigue.effort : g.userFatigue.effort) += effort;
    }
};

// A small court of its own: the reach tests, the stamina keepers, and stand-ins for the
// players, the shuttles and the landing marker.
class ReachWorld : public testing_support::RallyWorld {
  public:
    ReachWorld() : RallyWorld("REACH_TEST") {
        catalog.addKind("JO", [] { return std::make_unique<Tiring>(); });
        catalog.addKind("ADV", [] {
            auto adv = std::make_unique<Tiring>();
            adv->opponent = true;
            return adv;
        });
        catalog.addKind("VO",
                        [] { return std::make_unique<testing_support::StillShuttle>(false); });
        catalog.addKind("VOR",
                        [] { return std::make_unique<testing_support::StillShuttle>(true); });
        testing_support::addStands(catalog, {"CO"});
        rally::registerReachAndStamina(catalog);
        // The controller of a real screen comes first; here nothing stands before the tests.
        catalog.addScreen({"REACH_TEST",
                           {{"Hitbox_Circle", 0, 0},
                            {"Hitbox_Circle_ADV", 0, 0},
                            {"LineVORCO", 0, 0},
                            {"JO_Stamina", 0, 0},
                            {"Stamina_ADV", 0, 0}},
                           nullptr});
        catalog.addScreen({"EMPTY", {}, nullptr});
        ownPictures.addPicture("Shuttle_Test", {16, 16, {8, 8}, 1, {}}, nullptr);
        ownPictures.addPicture("Opponent_Test", {40, 80, {20, 60}, 1, {}}, nullptr);
    }

    Tiring& player(double x, double y) { return static_cast<Tiring&>(world->create("JO", x, y)); }
    Tiring& opponent(double x, double y) {
        auto& adv = static_cast<Tiring&>(world->create("ADV", x, y));
        adv.picture = "Opponent_Test";
        return adv;
    }
    // A test shuttle drawn at `scale`.
    rally::Shuttle& shuttle(const char* kind, double x, double y, double scale = 1) {
        auto& s = static_cast<rally::Shuttle&>(world->create(kind, x, y));
        s.picture = "Shuttle_Test";
        s.xscale = scale;
        s.yscale = scale;
        return s;
    }
};

}  // namespace reach_testing
