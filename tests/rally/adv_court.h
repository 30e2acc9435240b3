#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "challenge/challenge.h"
#include "play/match_controller.h"
#include "play/match_screens.h"
#include "rally/opponent/adv.h"
#include "rally/player/reach.h"
#include "rally/player/stamina.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/line_judge.h"
#include "rally/shuttle/shuttle.h"
#include "state/game_object.h"
#include "state/game_values.h"
#include "support/rally_world.h"

namespace adv_testing {

// A plain user for the far side of the net: it runs to the landing marker of the opponent's
// shots, returns them with a clear to `aim` once they come low enough, and serves when its
// serve is due. With `returns` off it only stands.
class TestUser : public state::GameObject {
  public:
    static constexpr const char* kKind = "JO";
    bool returns = true;
    bool runs = true;
    std::string profile = "CLEAR";
    runtime::Vec2 aim{450, 200};
    // Varied play: every return picks its profile and aim at random, now and then wide,
    // and one in `missOneIn` incoming shuttles is let fall (0: none).
    bool varied = false;
    int missOneIn = 0;
    int strokes = 0;

    void step() override {
        auto& v = values();
        if (returns && v.match.serviceover == state::ServiceOver::UserServes &&
            !world().exists(rally::VOR::kKind))
            serve();
        auto* incoming = world().find<rally::VO>();
        if (incoming == nullptr) return;
        const rally::CO& marker = rally::landingMarker(world());
        if (runs) {
            const double dx = marker.x - x;
            const double dy = marker.y - y;
            const double d = std::hypot(dx, dy);
            const double step = std::min(d, 6.0);
            if (d > 0) {
                x += dx / d * step;
                y += dy / d * step;
            }
        }
        if (!returns) return;
        const std::string& c = incoming->heightClass();
        const bool low = c == "V28" || c == "V38" || c == "V8";
        if (!low || !rally::withinReach(*incoming, rally::userReachCentre(*this))) return;
        if (incoming->id() == lastSeen_) return;
        lastSeen_ = incoming->id();
        if (varied && missOneIn > 0 && world().rng().range(1, missOneIn) == 1) return;
        strike(*incoming);
    }

    void strike(rally::VO& incoming) {
        runtime::Vec2 to = aim;
        std::string how = profile;
        if (varied) {
            runtime::Rng& rng = world().rng();
            how = rng.choose({"CLEAR", "DROP", "DRIVE", "DRIVE2"});
            to = {rng.real(290, 725), rng.real(60, 560)};
        }
        testing_support::launch(world(), rally::VOR::kKind, how, {incoming.x, incoming.y}, to);
        world().deactivate(incoming);
        ++strokes;
    }

    void serve() {
        auto& v = values();
        const bool even = v.match.scorej % 2 == 0;
        testing_support::launch(world(), rally::VOR::kKind, "CLEAR_SERVE", {x, y},
                                {even ? 420.0 : 600.0, 150});
        v.match.serviceover = state::ServiceOver::None;
    }

  private:
    int lastSeen_ = 0;  // a shuttle let fall stays let fall
};

// A match court of its own: the real single-match controller with its scoreboard, flyers
// and results, the real shuttles, reach tests, stamina keepers, line judge, landing and opponent
// with every picture, and the test user in the user's place. The controller creates the
// opponent first, and here the line judge and the shot-line test stand after it, so they
// update after the opponent: it must read fresh calls whatever the order.
class AdvCourt : public testing_support::RallyWorld {
  public:
    explicit AdvCourt(std::uint64_t seed = 1)
        : RallyWorld("ADV_COURT", &testing_support::pictureBook(), seed) {
        rally::registerShuttles(catalog);
        rally::registerReachAndStamina(catalog);
        rally::registerLineJudges(catalog);
        rally::registerOpponent(catalog);
        play::registerMatch(catalog);
        challenge::registerChallenge(catalog);
        // In the user's place: the controller creates a "JO".
        catalog.addKind<TestUser>();
        catalog.addScreen({"ADV_COURT",
                           {{play::GESTION_MATCH_CHALLENGE::kKind, 0, 0},
                            {rally::FAULT::kKind, 0, 0},
                            {rally::LineVORCO::kKind, 0, 0},
                            {rally::Stamina_ADV::kKind, 0, 0},
                            {rally::Center_Court::kKind, 0, 0},
                            {rally::OmbreADV::kKind, 0, 0}},
                           nullptr});
        catalog.addScreen({"EMPTY", {}, nullptr});
    }

    // The tests choose the first server themselves, so the match's intro never draws one.
    void enter(std::string_view screen = "ADV_COURT") {
        RallyWorld::enter(screen);
        if (auto* controller = world->find(play::GESTION_MATCH_CHALLENGE::kKind)) {
            controller->timer[play::MatchController::kIntroTimer] = -1;
        }
    }

    rally::ADV& adv() { return *world->find<rally::ADV>(); }
    TestUser& user() { return *world->find<TestUser>(); }
};

}  // namespace adv_testing
