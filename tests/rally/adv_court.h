#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/book.h"
#include "rally/adv.h"
#include "rally/game_end.h"
#include "rally/landing_marker.h"
#include "rally/line_judge.h"
#include "rally/reach.h"
#include "rally/shuttle.h"
#include "rally/stamina.h"
#include "runtime/catalog.h"
#include "runtime/null_canvas.h"
#include "runtime/world.h"
#include "state/game_object.h"
#include "state/game_values.h"

namespace adv_testing {

// Stands for an object of another part of the game: it only has to exist.
class Stand : public state::GameObject {};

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
        if (returns && v.serviceover == 2 && !world().exists(rally::VOR::kKind)) serve();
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
        rally::moveLandingMarker(world(), to.x, to.y);
        auto& back = world().create<rally::VOR>(incoming.x, incoming.y);
        back.state = how;
        world().deactivate(incoming);
        ++strokes;
    }

    void serve() {
        auto& v = values();
        const bool even = v.scorej % 2 == 0;
        rally::moveLandingMarker(world(), even ? 420 : 600, 150);
        auto& s = world().create<rally::VOR>(x, y);
        s.state = "CLEAR_SERVE";
        v.serviceover = 0;
    }

  private:
    int lastSeen_ = 0;  // a shuttle let fall stays let fall
};

// Does what the match controllers do for the rally: creates both players and the reach
// tests, puts the players on their spots while a serve is pending, and ends the game.
class TestController : public state::GameObject {
  public:
    static constexpr const char* kKind = "ADV_TEST_CONTROL";
    void create() override {
        auto& v = values();
        v.i_Coup = 425;
        v.fanion_Hitbox_LineVORCO = 0;
        v.fanion_Hitbox_Circle_ADV = 0;
        v.Old_Cligno = 0;
        v.victory = 0;
        world().create(rally::ADV::kKind, rally::kAdvStart.x, rally::kAdvStart.y);
        world().create(TestUser::kKind, 561, 864);
        world().create("Scoreboard_M", 115, 597);
        world().create(rally::Hitbox_Circle::kKind, 0, 0);
        world().create(rally::Hitbox_Circle_ADV::kKind, 0, 0);
    }
    void step() override {
        auto& v = values();
        auto* adv = world().find<rally::ADV>();
        runtime::Object* user = world().find(TestUser::kKind);
        if (adv == nullptr || user == nullptr) return;
        if (v.serviceover == 1 && v.victory != 1) {
            const bool even = v.scoreadv % 2 == 0;
            place(*adv, even ? 462 : 552, 370);
            place(*user, even ? 561 : 401, 864);
        }
        if (v.serviceover == 2 && v.victory != 2) {
            const bool even = v.scorej % 2 == 0;
            place(*adv, even ? 401 : 561, 288);
            place(*user, even ? 561 : 401, 864);
            adv->setState(rally::AdvState::IDLE_ADV);
        }
        if (rally::gameEnds(v.scorej, v.scoreadv, v.PointsMAX)) {
            v.victory = v.scorej > v.scoreadv ? 2 : 1;
            v.serviceover = 0;
            v.scorej = 0;
            v.scoreadv = 0;
        }
    }

  private:
    static void place(runtime::Object& o, double px, double py) {
        o.x = px;
        o.y = py;
    }
};

// A match court of its own: the real shuttles, reach tests, stamina keepers, line judge,
// landing and opponent with every picture, the test user and controller. As on a match
// screen, the controller creates the opponent first, so the line judge and the shot-line
// test update after it.
class AdvCourt {
  public:
    explicit AdvCourt(std::uint64_t seed = 1) : rng(seed) {
        rally::registerShuttles(catalog);
        rally::registerReachAndStamina(catalog);
        rally::registerLineJudges(catalog);
        rally::registerOpponent(catalog);
        catalog.addKind<TestUser>();
        catalog.addKind<TestController>();
        for (const char* kind : {"Scoreboard_M", "Message_Service_Haut"}) {
            catalog.addKind(kind, [] { return std::make_unique<Stand>(); });
        }
        catalog.addScreen({"ADV_COURT",
                           {{TestController::kKind, 0, 0},
                            {rally::FAULT::kKind, 0, 0},
                            {rally::LineVORCO::kKind, 0, 0},
                            {rally::Stamina_ADV::kKind, 0, 0},
                            {rally::Center_Court::kKind, 0, 0},
                            {rally::OmbreADV::kKind, 0, 0}},
                           nullptr});
        catalog.addScreen({"EMPTY", {}, nullptr});
        art::registerAll(assets);
        runtime::Services s;
        s.sound = &sound;
        s.rng = &rng;
        s.input = &input;
        s.assets = &assets;
        world = std::make_unique<runtime::World>(catalog, s, &values);
    }

    void enter(const char* screen = "ADV_COURT") { world->enter(screen); }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            input.beginFrame();
            world->frame(canvas);
        }
    }
    rally::ADV& adv() { return *world->find<rally::ADV>(); }
    TestUser& user() { return *world->find<TestUser>(); }
    rally::CO& marker() { return rally::landingMarker(*world); }

    runtime::Catalog catalog;
    runtime::Assets assets;
    runtime::RecordingSound sound;
    runtime::Rng rng;
    runtime::Input input;
    runtime::NullCanvas canvas;
    state::GameValues values;
    std::unique_ptr<runtime::World> world;
};

}  // namespace adv_testing
