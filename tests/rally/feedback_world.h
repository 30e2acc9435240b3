#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rally/feedback/timing_feedback.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shadow.h"
#include "rally/shuttle/shuttle.h"
#include "state/game_object.h"
#include "support/rally_world.h"
#include "support/shape_canvas.h"

namespace feedback_testing {

using testing_support::ShapeCanvas;

// The user's player as far as the feedback sees it: a place, and a stroke that strikes the
// incoming shuttle in its update, as the real player does.
class UserDouble : public state::GameObject {
  public:
    std::string strikeWith;  // the returned flight; empty: no stroke this frame

    void step() override {
        if (strikeWith.empty()) return;
        runtime::Object* incoming = world().find(rally::VO::kKind);
        if (incoming != nullptr) {
            testing_support::createShuttle(world(), rally::VOR::kKind, strikeWith, incoming->x,
                                           incoming->y);
            values().rally.derniercoup = 1;
            world().destroy(*incoming);
        }
        strikeWith.clear();
    }
};

// A small court of its own: still shuttles, the real marker, stand-ins for the players and the
// feeders, and the real shadow and feedback objects.
class FeedbackWorld : public testing_support::RallyWorld {
  public:
    FeedbackWorld() : RallyWorld("MATCH_TEST") {
        catalog.addKind("VO",
                        [] { return std::make_unique<testing_support::StillShuttle>(false); });
        catalog.addKind("VOR",
                        [] { return std::make_unique<testing_support::StillShuttle>(true); });
        catalog.addKind<rally::CO>();
        catalog.addKind("JO", [] { return std::make_unique<UserDouble>(); });
        testing_support::addStands(catalog,
                                   {"ADV", "LANCEUR_DRIVE", "LANCEUR_DROP", "LANCEUR_CLEAR"});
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
    }

    using RallyWorld::release;
    // One frame with the clear key let go, as the input record shows it.
    void release() {
        in().W_Size_R = true;
        frame();
    }

    UserDouble& player(double x = 400, double y = 1000) {
        return static_cast<UserDouble&>(world->create("JO", x, y));
    }
    // An incoming shuttle at `measure` percent of a marker at y 1000.
    rally::Shuttle& incomingAt(const std::string& profile, int measure) {
        marker(400, 1000);
        return shuttle("VO", profile, 400, measure * 10.0);
    }
    // Kinds of the timing words standing now.
    std::vector<std::string> words() const {
        std::vector<std::string> found;
        for (const char* kind : {"Timing_Perfect", "Timing_Good", "Timing_Soon", "Timing_Late"}) {
            for (int i = 0; i < world->count(kind); ++i) found.emplace_back(kind);
        }
        return found;
    }
};

}  // namespace feedback_testing
