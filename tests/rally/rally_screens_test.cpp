// The screens that hold a rally lay their objects in the one order that works, whichever
// host builds them.
#include "rally/rally_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/session.h"
#include "rally/opponent/adv.h"
#include "rally/player/jo.h"
#include "rally/player/reach.h"
#include "rally/player/stamina.h"
#include "rally/shuttle/line_judge.h"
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
    // Both match screens and both help screens.
    EXPECT_GE(hosts, 4);
}

}  // namespace
