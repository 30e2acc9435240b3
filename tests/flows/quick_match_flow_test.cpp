// A quick-play match from the start screen to its result and back, touched where a person
// would touch, with the scripted user playing every rally at the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "challenge/setup_screens.h"
#include "game/autopilot_keys.h"
#include "game/session.h"
#include "play/match_screens.h"
#include "rally/shuttle/shuttle.h"
#include "shell/start_menu.h"
#include "support/harness.h"

using state::code;

namespace {

// Ten minutes of play: a game to 5 is over long before.
constexpr int kGameFrames = 10 * 60 * 60;
constexpr const char* kWonButton = "MATCH_Return_MenuMatch_Vict";
constexpr const char* kLostButton = "MATCH_Return_MenuMatch_Lost";

// The whole game headless with the scripted user switched on.
class PilotedGame : public testing_support::Harness {
  public:
    PilotedGame() : Harness("en", shell::kStartScreen, 4, true) {}
};

TEST(QuickMatchFlow, FromTheStartScreenThroughAWholeGameAndBack) {
    PilotedGame g;
    g.frames(1);
    g.tap(175, 520);  // "Match"
    ASSERT_EQ(g.screen(), challenge::kMatchSetupDemoScreen);

    // Round the game lengths once, from 5 by 11 and 21 back to 5.
    const int ticks = g.sounds("Snd_Menu_Select");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(g.tapOn("MATCH_Select_Points"));
    EXPECT_EQ(g.sounds("Snd_Menu_Select"), ticks + 3);
    EXPECT_EQ(g.values().challenge.POINTS_FLAG, 0);

    ASSERT_TRUE(g.tapOn("Confirm_Menu_Match_Demo"));  // PLAY
    ASSERT_EQ(g.screen(), play::kSingleMatchScreen);
    EXPECT_EQ(g.values().match.PointsMAX, 5);
    EXPECT_EQ(code(g.values().shell.DEMO), 1);

    // Real rallies: both sides strike, points are counted, until one side has won.
    std::set<int> userShuttles;
    int mostPoints = 0;
    state::Victory victory = state::Victory::Running;
    const char* button = nullptr;
    for (int f = 0; f < kGameFrames && button == nullptr; ++f) {
        g.frames(1);
        ASSERT_EQ(g.screen(), play::kSingleMatchScreen);
        for (const runtime::Object* o : g.session().world().all(rally::VOR::kKind)) {
            userShuttles.insert(o->id());
        }
        mostPoints = std::max({mostPoints, g.values().match.scorej, g.values().match.scoreadv});
        if (g.values().match.victory != state::Victory::Running) victory = g.values().match.victory;
        if (g.session().world().exists(kWonButton)) button = kWonButton;
        if (g.session().world().exists(kLostButton)) button = kLostButton;
    }
    ASSERT_NE(button, nullptr) << "the game never ended";
    EXPECT_EQ(button, victory == state::Victory::UserWon ? kWonButton : kLostButton);
    // The winner stood at 4 or more before the point that won it.
    EXPECT_GE(mostPoints, 4);
    EXPECT_GE(static_cast<int>(userShuttles.size()), 5) << "the scripted user hardly played";
    EXPECT_GT(g.session().autopilot()->tally().swings, 0);

    // The result button waits, then leaves for the setup screen, which starts afresh.
    ASSERT_TRUE(g.tapOn(button));
    g.frames(45);
    EXPECT_EQ(g.screen(), challenge::kMatchSetupDemoScreen);
    EXPECT_EQ(code(g.values().match.victory), 0);
    EXPECT_EQ(g.values().challenge.POINTS_FLAG, 0);
}

// Drawing changes nothing: the same seeded game, played with and without drawing, stays the
// same game frame by frame, from the start screen through the result and back.
TEST(QuickMatchFlow, AGamePlayedWithoutDrawingIsTheSameGame) {
    PilotedGame drawn;
    PilotedGame undrawn;
    undrawn.skipDrawing();
    auto same = [&] { return drawn.session().dump() == undrawn.session().dump(); };
    for (PilotedGame* g : {&drawn, &undrawn}) {
        g->frames(1);
        g->tap(175, 520);  // "Match"
        ASSERT_TRUE(g->tapOn("Confirm_Menu_Match_Demo"));
    }
    ASSERT_EQ(undrawn.screen(), play::kSingleMatchScreen);
    ASSERT_TRUE(same());

    const char* button = nullptr;
    for (int f = 1; f <= kGameFrames && button == nullptr; ++f) {
        drawn.frames(1);
        undrawn.frames(1);
        if (f % 50 == 0) {
            ASSERT_TRUE(same()) << "frame " << f;
        }
        for (const char* kind : {kWonButton, kLostButton}) {
            if (undrawn.world().exists(kind)) button = kind;
        }
    }
    ASSERT_NE(button, nullptr) << "the game never ended";
    for (PilotedGame* g : {&drawn, &undrawn}) {
        ASSERT_TRUE(g->tapOn(button));
        g->frames(45);
    }
    EXPECT_EQ(undrawn.screen(), challenge::kMatchSetupDemoScreen);
    EXPECT_TRUE(same());
    EXPECT_EQ(drawn.session().recorded().played(), undrawn.session().recorded().played());
}

// Leaving the match in the middle of a stroke leaves no key held down on the next screen.
TEST(QuickMatchFlow, QuittingMidStrokeLetsGoOfEveryKey) {
    PilotedGame g;
    g.frames(1);
    g.tap(175, 520);
    ASSERT_TRUE(g.tapOn("Confirm_Menu_Match_Demo"));
    ASSERT_EQ(g.screen(), play::kSingleMatchScreen);
    const runtime::Input& in = g.session().input();
    auto anyKey = [&] {
        for (int k : game::kPilotKeyCodes) {
            if (in.keyHeld(k)) return true;
        }
        return false;
    };
    auto strokeKey = [&] {
        return in.keyHeld(runtime::keys::W) || in.keyHeld(runtime::keys::X) ||
               in.keyHeld(runtime::keys::C);
    };
    for (int f = 0; f < kGameFrames && !strokeKey(); ++f) g.frames(1);
    ASSERT_TRUE(strokeKey()) << "the scripted user never aimed";
    ASSERT_TRUE(g.tapOn("Match_Quit"));
    EXPECT_EQ(g.screen(), shell::kStartScreen);
    g.frames(2);
    EXPECT_FALSE(anyKey());
}

}  // namespace
