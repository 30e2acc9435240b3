#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "jo_court.h"

namespace {

using jo_testing::Court;

// A feeder for the test court: whenever no shuttle is in play it clears what lies on the
// floor, puts the marker somewhere near the back of the user's half and sends a
// "CLEAR_SERVE", as the drill feeders do.
class TestFeeder : public state::GameObject {
  public:
    static constexpr const char* kKind = "TEST_FEEDER";
    int fed = 0;
    void step() override {
        runtime::World& w = world();
        for (const char* kind : {rally::VO::kKind, rally::VOR::kKind}) {
            auto* s = static_cast<rally::Shuttle*>(w.find(kind));
            if (s != nullptr && s->heightClass() == "Vsol") w.destroy(*s);
        }
        if (w.exists(rally::VO::kKind) || w.exists(rally::VOR::kKind)) return;
        rally::moveLandingMarker(w, w.rng().range(380, 620), w.rng().range(900, 1080));
        auto& vo = static_cast<rally::Shuttle&>(w.create(rally::VO::kKind, x, y));
        vo.state = "CLEAR_SERVE";
        ++fed;
    }
};

// A simple player at the controls: runs to the landing marker while the shuttle comes,
// holds CLEAR once there, and lets go when the shuttle drops into the blue class within
// reach.
void drive(Court& c) {
    state::InputRecord& in = c.in();
    const rally::Shuttle* vo = c.incoming();
    const runtime::Object* marker = c.world->find(rally::CO::kKind);
    const rally::JO& jo = c.jo();
    c.joystick(false, false, false, false);
    if (vo == nullptr || marker == nullptr) {
        in.W_Size = false;
        return;
    }
    const double dx = marker->x - jo.x;
    const double dy = marker->y + 10 - jo.y;  // just behind it
    if (!in.W_Size && (std::abs(dx) > 8 || std::abs(dy) > 8)) {
        c.joystick(dy<-8, dy> 8, dx<-8, dx> 8);
        return;
    }
    if (jo.state == rally::JoState::Idle && !in.W_Size) in.W_Size = true;
    if (in.W_Size && c.values.rally.fanion_Hitbox_Circle == 1 && vo->heightClass() == "V28") {
        c.release(&state::InputRecord::W_Size, &state::InputRecord::W_Size_R);
    }
}

TEST(JoFeederCourt, ThePlayerReturnsFedShuttlesHeadless) {
    Court c({}, {500, 1000});
    c.catalog.addKind<TestFeeder>();
    auto& feeder = static_cast<TestFeeder&>(c.world->create(TestFeeder::kKind, 462, 370));
    int returns = 0;
    bool wasReturned = false;
    for (int f = 0; f < 6000 && feeder.fed < 12; ++f) {
        drive(c);
        c.frame();
        const bool returned = c.returned() != nullptr;
        if (returned && !wasReturned) ++returns;
        wasReturned = returned;
    }
    EXPECT_GE(feeder.fed, 12);
    // Each return a clear from the blue class, with its sound and its effort.
    EXPECT_GE(returns, 10);
    EXPECT_EQ(c.sound.count("Snd_Clear"), returns);
    EXPECT_EQ(c.values.userFatigue.effort >= 2.0 * returns, true);
    EXPECT_EQ(c.values.rally.derniercoup, 1);
}

}  // namespace
