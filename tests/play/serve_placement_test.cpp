#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "match_world.h"
#include "play/match_screens.h"
#include "runtime/input.h"

using state::code;

namespace {

using play_testing::MatchWorld;
using runtime::Vec2;

struct Case {
    int server;  // serviceover
    int scorej;
    int scoreadv;
    Vec2 adv;
    Vec2 jo;
};

// The server's score decides: even in its right court, odd in its left, the receiver
// across; the opponent serves from y 370 and receives at y 288.
constexpr Case kCases[] = {
    {1, 0, 0, {462, 370}, {561, 864}},   {1, 3, 7, {552, 370}, {401, 864}},
    {1, 7, 4, {462, 370}, {561, 864}},   {1, 20, 29, {552, 370}, {401, 864}},
    {1, 29, 28, {462, 370}, {561, 864}}, {2, 0, 0, {401, 288}, {561, 864}},
    {2, 3, 7, {561, 288}, {401, 864}},   {2, 4, 9, {401, 288}, {561, 864}},
    {2, 29, 29, {561, 288}, {401, 864}}, {2, 28, 3, {401, 288}, {561, 864}},
};

std::string describe(const Case& c) {
    return std::string(c.server == 1 ? "opponent" : "user") + " serves at " +
           std::to_string(c.scorej) + "-" + std::to_string(c.scoreadv);
}

bool at(const runtime::Object& o, Vec2 p) {
    return std::abs(o.x - p.x) < 1e-9 && std::abs(o.y - p.y) < 1e-9;
}

// Inside the intro no serve is drawn, so the test alone decides who serves.
MatchWorld& pending(MatchWorld& m, const Case& c) {
    // Long enough that no score here ends the game.
    m.values.match.PointsMAX = 30;
    m.start(play::kSingleMatchScreen);
    m.frame(5);
    m.values.match.scorej = c.scorej;
    m.values.match.scoreadv = c.scoreadv;
    m.values.match.serviceover = state::ServiceOver{c.server};
    return m;
}

TEST(ServePlacement, BothPlayersStandOnTheirPlacesEveryFrameUntilTheStance) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(describe(c));
        MatchWorld m;
        pending(m, c);
        int frames = 0;
        while (m.values.match.serviceover != state::ServiceOver::None && frames < 20) {
            m.frame();
            ++frames;
            ASSERT_TRUE(at(*m.adv(), c.adv))
                << "frame " << frames << ": " << m.adv()->x << ", " << m.adv()->y;
            ASSERT_TRUE(at(*m.jo(), c.jo)) << "frame " << frames;
            if (c.server == 2) {
                EXPECT_TRUE(m.adv()->is(rally::AdvState::IDLE_ADV));
            }
        }
        ASSERT_EQ(code(m.values.match.serviceover), 0) << "the server never took its stance";
        if (c.server == 2) {
            EXPECT_EQ(m.jo()->state, rally::JoState::WaitServe);
        } else {
            EXPECT_TRUE(m.adv()->is(rally::AdvState::ADV_BEGIN_SERV));
        }
    }
}

// A user still running when a serve comes due is held on its place until the serve's
// stance: its own when it stops, the opponent's when it serves.
TEST(ServePlacement, ARunningUserIsHeldOnItsPlaceUntilTheStance) {
    for (const Case& c : {kCases[6], kCases[1]}) {
        SCOPED_TRACE(describe(c));
        MatchWorld m;
        m.start(play::kSingleMatchScreen);
        m.input.keyDown(runtime::keys::Left);
        m.frame(5);
        m.values.match.scorej = c.scorej;
        m.values.match.scoreadv = c.scoreadv;
        m.values.match.serviceover = state::ServiceOver{c.server};
        int held = 0;
        for (int f = 0; f < 30 && m.values.match.serviceover != state::ServiceOver::None; ++f) {
            m.frame();
            ++held;
            // Put back before it steps: it never gets further than one frame's run.
            EXPECT_LT(std::hypot(m.jo()->x - c.jo.x, m.jo()->y - c.jo.y), 8) << "frame " << f;
            EXPECT_TRUE(at(*m.adv(), c.adv)) << "frame " << f;
        }
        EXPECT_GE(held, c.server == 2 ? 30 : 1);
        m.input.keyUp(runtime::keys::Left);
        if (c.server == 1) continue;
        for (int f = 0; f < 30 && m.values.match.serviceover != state::ServiceOver::None; ++f)
            m.frame();
        ASSERT_EQ(code(m.values.match.serviceover), 0);
        EXPECT_EQ(m.jo()->state, rally::JoState::WaitServe);
        m.frame();
        EXPECT_TRUE(at(*m.jo(), c.jo)) << m.jo()->x << ", " << m.jo()->y;
    }
}

// While the user is to serve, the opponent is kept idle, whatever it was doing.
TEST(ServePlacement, TheOpponentIsStoppedForTheUsersServe) {
    MatchWorld m;
    pending(m, kCases[6]);
    m.adv()->setState(rally::AdvState::REPLACE_ADV_CENTER);
    m.adv()->x = 700;
    m.frame();
    EXPECT_TRUE(at(*m.adv(), kCases[6].adv));
    EXPECT_TRUE(m.adv()->is(rally::AdvState::IDLE_ADV));
}

// No serve after the end of a game: the winner celebrates where it stands.
TEST(ServePlacement, NoPlacementForTheWinnersServe) {
    for (const int winner : {1, 2}) {
        MatchWorld m;
        m.start(play::kSingleMatchScreen);
        m.frame(5);
        m.values.match.victory = state::Victory{winner};
        m.values.match.serviceover = state::ServiceOver{winner};
        m.jo()->x = 650;
        m.adv()->x = 350;
        m.frame();
        EXPECT_EQ(m.jo()->x, 650) << winner;
        EXPECT_EQ(m.adv()->x, 350) << winner;
    }
}

}  // namespace
