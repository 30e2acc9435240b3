#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalog.h"
#include "rally/opponent/adv.h"
#include "rally/player/jo.h"
#include "runtime/assets.h"
#include "runtime/catalog.h"
#include "runtime/input.h"
#include "runtime/recording_canvas.h"
#include "runtime/rng.h"
#include "runtime/sound.h"
#include "runtime/world.h"
#include "state/game_object.h"
#include "state/game_values.h"

namespace play_testing {

// Stands for an object of a part of the game that may not be there yet: it only has to exist.
class Stand : public state::GameObject {};

// Remembers what the recording canvas leaves out: the scale of pictures and both corners of
// boxes and lines.
class FullCanvas : public runtime::RecordingCanvas {
  public:
    struct Shape {
        std::string what;
        std::string name;
        double x1 = 0;
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
        double scale = 1;
        runtime::Color color;
        bool outline = false;
    };

    using RecordingCanvas::RecordingCanvas;

    void clear(runtime::Color c) override {
        shapes.clear();
        RecordingCanvas::clear(c);
    }
    void picture(const runtime::PictureDraw& p) override {
        shapes.push_back(
            {"picture", std::string(p.name), p.x, p.y, p.x, p.y, p.xscale, p.tint, false});
        RecordingCanvas::picture(p);
    }
    void text(double x, double y, std::string_view text, const runtime::TextStyle& style) override {
        shapes.push_back({"text", std::string(text), x, y, x, y, style.scale, style.color, false});
        RecordingCanvas::text(x, y, text, style);
    }
    void rect(double x1, double y1, double x2, double y2, runtime::Color c, bool outline) override {
        shapes.push_back({"rect", "", x1, y1, x2, y2, 1, c, outline});
        RecordingCanvas::rect(x1, y1, x2, y2, c, outline);
    }
    void roundRect(double x1, double y1, double x2, double y2, double r, runtime::Color c,
                   bool outline) override {
        shapes.push_back({"roundRect", "", x1, y1, x2, y2, 1, c, outline});
        RecordingCanvas::roundRect(x1, y1, x2, y2, r, c, outline);
    }
    void line(double x1, double y1, double x2, double y2, double w, runtime::Color c) override {
        shapes.push_back({"line", "", x1, y1, x2, y2, 1, c, false});
        RecordingCanvas::line(x1, y1, x2, y2, w, c);
    }

    // The pictures of a name drawn in the last frame.
    std::vector<Shape> pictures(std::string_view name) const {
        std::vector<Shape> found;
        for (const Shape& s : shapes) {
            if (s.what == "picture" && s.name == name) found.push_back(s);
        }
        return found;
    }

    std::vector<Shape> shapes;
};

// The whole game's kinds and screens, with stand-ins for the result buttons, overlays and
// quit button while their parts are not yet registered, and a bare screen for objects made
// by hand.
class MatchWorld {
  public:
    static constexpr const char* kLaterKinds[] = {
        "MATCH_Return_MenuMatch_Lost",
        "MATCH_Return_MenuMatch_Vict",
        "TOURNOI_Match_Lost",
        "TOURNOI_Match_Victory",
        "GEST_BONUS_MATCH_CHALLENGE",
        "GEST_BONUS_MATCH_CHALLENGE_DEMO",
        "Match_Quit",
    };

    explicit MatchWorld(std::uint64_t seed = 1) : rng(seed), canvas(&assets) {
        game::registerEverything(catalog, assets);
        for (const char* kind : kLaterKinds) {
            if (!catalog.hasKind(kind)) {
                catalog.addKind(kind, [] { return std::make_unique<Stand>(); });
            }
        }
        catalog.addScreen({"EMPTY", {}, nullptr});
        // A quick-play match against a named opponent unless a test says otherwise.
        values.shell.DEMO = state::PlayMode::QuickPlay;
        values.match.PointsMAX = 21;
        values.match.Open_Floor = 0;
        values.shell.username = "ALEX";
        values.profile.Pays_Player = 3;
        values.profile.Pays_Abv = "ABC";
        values.opponentSetup.Pays_ADV = "RIVAL";
        values.opponentSetup.Pays_ADV_Abv = "XYZ";
        values.opponentSetup.Pays_ADV_Flag = 4;
    }

    // The catalog is final once the world is made.
    runtime::World& start(const char* screen) {
        runtime::Services s;
        s.sound = &sound;
        s.rng = &rng;
        s.input = &input;
        s.assets = &assets;
        world = std::make_unique<runtime::World>(catalog, s, &values);
        world->enter(screen);
        return *world;
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            input.beginFrame();
            world->frame(canvas);
        }
    }
    // Past the four-second intro: the first server is drawn.
    void skipIntro() { frame(4 * runtime::kFramesPerSecond); }

    int count(std::string_view kind) const { return world->count(kind); }
    runtime::Object* find(std::string_view kind) const { return world->find(kind); }
    rally::JO* jo() const { return dynamic_cast<rally::JO*>(world->find(rally::JO::kKind)); }
    rally::ADV* adv() const { return world->find<rally::ADV>(); }
    int sounds(std::string_view name) const { return sound.count(name); }

    runtime::Catalog catalog;
    runtime::Assets assets;
    runtime::RecordingSound sound;
    runtime::Rng rng;
    runtime::Input input;
    state::GameValues values;
    FullCanvas canvas;
    std::unique_ptr<runtime::World> world;
};

}  // namespace play_testing
