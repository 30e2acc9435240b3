// The screens that hold a rally lay their objects in the one order that works, whichever
// host builds them.
#include "rally/rally_screens.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/session.h"
#include "rally/feedback/aim_cross.h"
#include "rally/feedback/timing_bar.h"
#include "rally/feedback/timing_coordination.h"
#include "rally/feedback/timing_markers.h"
#include "rally/opponent/adv.h"
#include "rally/player/jo.h"
#include "rally/player/jo_companions.h"
#include "rally/player/reach.h"
#include "rally/player/stamina.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/line_judge.h"
#include "rally/shuttle/shadow.h"
#include "shell/input_record.h"
#include "shell/touch_manager.h"
#include "state/rally_host.h"

namespace {

// Where each object of a kind stands in the update order, once the screen is entered.
class Order {
  public:
    explicit Order(const runtime::World& world) : objects_(world.objects()) {}
    // The slot of the first object of the kind; -1 for none.
    int of(std::string_view kind) const {
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            if (objects_[i]->is(kind)) return static_cast<int>(i);
        }
        return -1;
    }
    int of(const runtime::Object* o) const {
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            if (objects_[i] == o) return static_cast<int>(i);
        }
        return -1;
    }

  private:
    std::vector<const runtime::Object*> objects_;
};

// Of two kinds, `first` stands before `second` wherever both stand.
void expectBefore(const Order& order, std::string_view first, std::string_view second,
                  const std::string& screen) {
    const int a = order.of(first);
    const int b = order.of(second);
    if (a < 0 || b < 0) return;
    EXPECT_LT(a, b) << first << " after " << second << " on " << screen;
}

TEST(RallyScreens, EveryScreenWithAPlayerLaysItsObjectsInTheWorkingOrder) {
    std::vector<std::string> screens;
    {
        game::Session probe({});
        screens = probe.catalog().screenNames();
    }
    int hosts = 0;
    for (const std::string& screen : screens) {
        game::SessionOptions options;
        options.firstScreen = screen;
        game::Session session(options);
        runtime::World& world = session.world();
        if (!world.exists(rally::JO::kKind)) continue;
        const runtime::Object* host = world.offerer<const state::RallyHost>();
        ASSERT_NE(host, nullptr) << screen << " holds the player but no host rules";
        ++hosts;
        const Order order(world);
        const int at = order.of(host);
        // The judges update before the opponent that the controller makes.
        for (const char* judge : {rally::FAULT::kKind, rally::LineVORCO::kKind}) {
            if (order.of(judge) >= 0) {
                EXPECT_LT(order.of(judge), at) << judge << " on " << screen;
            }
        }
        // The touch controls read the host's rules as they are made.
        for (const char* control :
             {shell::Test::kKind, shell::ctrl_main::kKind, shell::input::kKind}) {
            EXPECT_GT(order.of(control), at) << control << " on " << screen;
        }
        expectBefore(order, rally::ADV::kKind, rally::JO::kKind, screen);
        // The stamina keepers read the players' set-ups as they are made.
        expectBefore(order, rally::JO::kKind, rally::JO_Stamina::kKind, screen);
        expectBefore(order, rally::ADV::kKind, rally::Stamina_ADV::kKind, screen);
        EXPECT_GE(order.of(rally::JO_Stamina::kKind), 0) << screen;
    }
    // Both match screens, both help screens and the four drills.
    EXPECT_GE(hosts, 8);
}

struct DrillScreen {
    const char* screen;
    const char* feeder;         // null: the serve drill's judge stands instead
    const char* meetingMarker;  // null: nothing is fed
};

constexpr DrillScreen kDrillScreens[] = {
    {"PRACTICE_CLEAR", "LANCEUR_CLEAR", "Viseur_Central_T_Clear"},
    {"PRACTICE_DROP", "LANCEUR_DROP", "Viseur_Central_T_Drop"},
    {"PRACTICE_DRIVE", "LANCEUR_DRIVE", "Viseur_Central_T_Drive"},
    {"PRACTICE_SERVE", nullptr, nullptr},
};

TEST(RallyScreens, ADrillHoldsItsRallyWithOneLandingMarkerAndItsFeedbackAfterItsFeeder) {
    for (const DrillScreen& d : kDrillScreens) {
        game::SessionOptions options;
        options.firstScreen = d.screen;
        game::Session session(options);
        runtime::World& world = session.world();
        const Order order(world);
        EXPECT_EQ(world.count(rally::CO::kKind), 1) << d.screen;
        for (const char* kind :
             {rally::Hitbox_Circle::kKind, rally::CF::kKind, rally::Ombre::kKind,
              rally::JO_Stamina::kKind, rally::OmbreJO::kKind, "Practice_Quit"}) {
            EXPECT_EQ(world.count(kind), 1) << kind << " on " << d.screen;
        }
        expectBefore(order, rally::JO::kKind, rally::Hitbox_Circle::kKind, d.screen);
        for (const char* feedback : {rally::CoordinationJOVO::kKind, rally::Timing_Bar::kKind,
                                     rally::Timing_Bar_Leg::kKind}) {
            EXPECT_EQ(world.count(feedback), d.meetingMarker != nullptr ? 1 : 0)
                << feedback << " on " << d.screen;
        }
        if (d.feeder == nullptr) {
            EXPECT_TRUE(world.exists("FAULT_Train_Serve")) << d.screen;
            continue;
        }
        // The marker reads its feeder's place; a feeder finds the screen's landing marker.
        expectBefore(order, d.feeder, d.meetingMarker, d.screen);
        EXPECT_EQ(world.count(d.meetingMarker), 1) << d.screen;
    }
}

// The drill's host names its own feeder, so the marker of each fed shuttle stands on the
// line from that feeder to the landing marker.
TEST(RallyScreens, AFedDrillsMeetingMarkerStartsAtItsOwnFeeder) {
    for (const DrillScreen& d : kDrillScreens) {
        if (d.feeder == nullptr) continue;
        game::SessionOptions options;
        options.firstScreen = d.screen;
        options.autopilot = true;  // it walks onto the start spot, and the feeder feeds
        game::Session session(options);
        runtime::World& world = session.world();
        const auto* marker = dynamic_cast<const rally::MeetingMarker*>(world.find(d.meetingMarker));
        ASSERT_NE(marker, nullptr) << d.screen;
        std::optional<runtime::Vec2> at;
        for (int f = 0; f < 600 && !at; ++f) {
            session.step(nullptr);
            at = marker->point();
        }
        ASSERT_TRUE(at) << d.screen << ": no fed shuttle met";
        const runtime::Object* feeder = world.find(d.feeder);
        const runtime::Object* co = world.find(rally::CO::kKind);
        ASSERT_TRUE(feeder != nullptr && co != nullptr) << d.screen;
        EXPECT_DOUBLE_EQ(at->x, feeder->x + 0.96 * (co->x - feeder->x)) << d.screen;
        EXPECT_DOUBLE_EQ(at->y, feeder->y + 0.96 * (co->y - feeder->y)) << d.screen;
    }
}

}  // namespace
