#pragma once

#include <memory>
#include <vector>

#include "rally/reach.h"
#include "rally/shuttle.h"
#include "rally/stamina.h"
#include "runtime/catalog.h"
#include "runtime/recording_canvas.h"
#include "runtime/world.h"
#include "state/game_object.h"
#include "state/game_values.h"

namespace reach_testing {

// Test pictures: a 16 x 16 shuttle and a 40 x 80 opponent standing on (20, 60).
constexpr double kShuttleHalf = 8;
constexpr double kOpponentLeft = 20;    // box from x - 20 ...
constexpr double kOpponentRight = 20;   // ... to x + 20
constexpr double kOpponentTop = 60;     // from y - 60 ...
constexpr double kOpponentBottom = 20;  // ... to y + 20

// Stands where it is put.
class Still : public state::GameObject {};

// A shuttle that stays where the test puts it.
class StillShuttle : public rally::Shuttle {
  public:
    explicit StillShuttle(bool returned) : Shuttle(returned) {}
    void step() override {}
};

// A player stand-in that makes `effort` of effort every frame in its update.
class Tiring : public state::GameObject {
  public:
    double effort = 0;
    bool opponent = false;
    void step() override {
        auto& g = values();
        (opponent ? g.c_stamina_ADV : g.c_stamina_JO) += effort;
    }
};

// Remembers the gauges and lines drawn, with their colours.
class GaugeCanvas : public runtime::RecordingCanvas {
  public:
    struct Gauge {
        runtime::Rect at;
        double percent;
        runtime::GaugeStyle style;
    };
    struct Line {
        runtime::Vec2 a;
        runtime::Vec2 b;
        runtime::Color colour;
    };
    std::vector<Gauge> gauges;
    std::vector<Line> lines;

    void clear(runtime::Color c) override {
        gauges.clear();
        lines.clear();
        RecordingCanvas::clear(c);
    }
    void gauge(double x1, double y1, double x2, double y2, double percent,
               const runtime::GaugeStyle& style) override {
        gauges.push_back({{x1, y1, x2, y2}, percent, style});
    }
    void line(double x1, double y1, double x2, double y2, double width, runtime::Color c) override {
        lines.push_back({{x1, y1}, {x2, y2}, c});
        RecordingCanvas::line(x1, y1, x2, y2, width, c);
    }
};

// A small court of its own: the reach tests, the stamina keepers, and stand-ins for the
// players, the shuttles and the landing marker.
class ReachWorld {
  public:
    ReachWorld() {
        catalog.addKind("JO", [] { return std::make_unique<Tiring>(); });
        catalog.addKind("ADV", [] {
            auto adv = std::make_unique<Tiring>();
            adv->opponent = true;
            return adv;
        });
        catalog.addKind("VO", [] { return std::make_unique<StillShuttle>(false); });
        catalog.addKind("VOR", [] { return std::make_unique<StillShuttle>(true); });
        catalog.addKind("CO", [] { return std::make_unique<Still>(); });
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
        assets.addPicture("Shuttle_Test", {16, 16, {8, 8}, 1, {}}, nullptr);
        assets.addPicture("Opponent_Test", {40, 80, {20, 60}, 1, {}}, nullptr);
        runtime::Services s;
        s.sound = &sound;
        s.rng = &rng;
        s.input = &input;
        s.assets = &assets;
        world = std::make_unique<runtime::World>(catalog, s, &values);
    }

    void enter(const char* screen = "REACH_TEST") { world->enter(screen); }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            input.beginFrame();
            world->frame(canvas);
        }
    }
    Tiring& player(double x, double y) { return static_cast<Tiring&>(world->create("JO", x, y)); }
    Tiring& opponent(double x, double y) {
        auto& adv = static_cast<Tiring&>(world->create("ADV", x, y));
        adv.picture = "Opponent_Test";
        return adv;
    }
    StillShuttle& shuttle(const char* kind, double x, double y, double scale = 1) {
        auto& s = static_cast<StillShuttle&>(world->create(kind, x, y));
        s.picture = "Shuttle_Test";
        s.xscale = scale;
        s.yscale = scale;
        return s;
    }

    runtime::Catalog catalog;
    runtime::Assets assets;
    runtime::RecordingSound sound;
    runtime::Rng rng;
    runtime::Input input;
    GaugeCanvas canvas;
    state::GameValues values;
    std::unique_ptr<runtime::World> world;
};

}  // namespace reach_testing
