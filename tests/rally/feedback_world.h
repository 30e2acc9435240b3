#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rally/landing_marker.h"
#include "rally/shadow.h"
#include "rally/shuttle.h"
#include "rally/timing_feedback.h"
#include "runtime/catalog.h"
#include "runtime/recording_canvas.h"
#include "runtime/world.h"
#include "state/game_object.h"
#include "state/game_values.h"

namespace feedback_testing {

// Stands where it is put.
class Still : public state::GameObject {};

// A shuttle that stays where the test puts it.
class StillShuttle : public rally::Shuttle {
  public:
    explicit StillShuttle(bool returned) : Shuttle(returned) {}
    void create() override { start = {x, y}; }
    void step() override {}
};

// The user's player as far as the feedback sees it: a place, and a stroke that strikes the
// incoming shuttle in its update, as the real player does.
class UserDouble : public state::GameObject {
  public:
    std::string strikeWith;  // the returned flight; empty: no stroke this frame

    void step() override {
        if (strikeWith.empty()) return;
        runtime::Object* incoming = world().find(rally::VO::kKind);
        if (incoming != nullptr) {
            auto& back = static_cast<rally::Shuttle&>(
                world().create(rally::VOR::kKind, incoming->x, incoming->y));
            back.state = strikeWith;
            values().derniercoup = 1;
            world().destroy(*incoming);
        }
        strikeWith.clear();
    }
};

// Records every shape with both corners, which the recording canvas drops.
class ShapeCanvas : public runtime::RecordingCanvas {
  public:
    struct Shape {
        std::string what;
        runtime::Rect at;
        runtime::Color colour;
        bool outline;
    };
    std::vector<Shape> shapes;

    std::vector<Shape> of(std::string_view what) const {
        std::vector<Shape> found;
        for (const Shape& s : shapes) {
            if (s.what == what) found.push_back(s);
        }
        return found;
    }

    void clear(runtime::Color c) override {
        shapes.clear();
        RecordingCanvas::clear(c);
    }
    void rect(double x1, double y1, double x2, double y2, runtime::Color c, bool o) override {
        shapes.push_back({"rect", {x1, y1, x2, y2}, c, o});
        RecordingCanvas::rect(x1, y1, x2, y2, c, o);
    }
    void roundRect(double x1, double y1, double x2, double y2, double r, runtime::Color c,
                   bool o) override {
        shapes.push_back({"roundRect", {x1, y1, x2, y2}, c, o});
        RecordingCanvas::roundRect(x1, y1, x2, y2, r, c, o);
    }
    void ellipse(double x1, double y1, double x2, double y2, runtime::Color c, bool o) override {
        shapes.push_back({"ellipse", {x1, y1, x2, y2}, c, o});
        RecordingCanvas::ellipse(x1, y1, x2, y2, c, o);
    }
    void circle(double x, double y, double r, runtime::Color c, bool o) override {
        shapes.push_back({"circle", {x - r, y - r, x + r, y + r}, c, o});
        RecordingCanvas::circle(x, y, r, c, o);
    }
};

// A small court of its own: still shuttles, the real marker, stand-ins for the players and the
// feeders, and the real shadow and feedback objects.
class FeedbackWorld {
  public:
    FeedbackWorld() {
        catalog.addKind("VO", [] { return std::make_unique<StillShuttle>(false); });
        catalog.addKind("VOR", [] { return std::make_unique<StillShuttle>(true); });
        catalog.addKind<rally::CO>();
        catalog.addKind("JO", [] { return std::make_unique<UserDouble>(); });
        for (const char* kind : {"ADV", "LANCEUR_DRIVE", "LANCEUR_DROP", "LANCEUR_CLEAR"}) {
            catalog.addKind(kind, [] { return std::make_unique<Still>(); });
        }
        rally::registerShadows(catalog);
        rally::registerTimingFeedback(catalog);
        catalog.addScreen({"MATCH_TEST",
                           {{"Ombre", 0, 0},
                            {"CoordinationJOVO", 20, 30},
                            {"Timing_Bar", 0, 0},
                            {"Timing_Bar_Leg", 0, 0},
                            {"Jauge_Affichage", 0, 0},
                            {"Viseur_Central", 0, 0},
                            {"Viseur_CO2", 0, 0}},
                           nullptr});
        catalog.addScreen({"EMPTY", {}, nullptr});
        runtime::Services s;
        s.sound = &sound;
        s.rng = &rng;
        s.input = &input;
        s.assets = &assets;
        world = std::make_unique<runtime::World>(catalog, s, &values);
    }

    void enter(const char* screen = "MATCH_TEST") { world->enter(screen); }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            input.beginFrame();
            world->frame(canvas);
        }
    }
    // One frame with a stroke key let go, as the input record shows it.
    void release() {
        values.input.W_Size_R = true;
        frame();
        values.input.W_Size_R = false;
    }

    UserDouble& player(double x = 400, double y = 1000) {
        return static_cast<UserDouble&>(world->create("JO", x, y));
    }
    rally::CO& marker(double x, double y) { return rally::moveLandingMarker(*world, x, y); }
    StillShuttle& shuttle(const char* kind, const std::string& profile, double x, double y) {
        auto& s = static_cast<StillShuttle&>(world->create(kind, x, y));
        s.state = profile;
        return s;
    }
    // An incoming shuttle at `measure` percent of a marker at y 1000.
    StillShuttle& incomingAt(const std::string& profile, int measure) {
        marker(400, 1000);
        return shuttle("VO", profile, 400, measure * 10.0);
    }
    int count(std::string_view kind) const { return world->count(kind); }
    // Kinds of the timing words standing now.
    std::vector<std::string> words() const {
        std::vector<std::string> found;
        for (const char* kind : {"Timing_Perfect", "Timing_Good", "Timing_Soon", "Timing_Late"}) {
            for (int i = 0; i < world->count(kind); ++i) found.emplace_back(kind);
        }
        return found;
    }

    runtime::Catalog catalog;
    runtime::Assets assets;
    runtime::RecordingSound sound;
    runtime::Rng rng;
    runtime::Input input;
    ShapeCanvas canvas;
    state::GameValues values;
    std::unique_ptr<runtime::World> world;
};

}  // namespace feedback_testing
