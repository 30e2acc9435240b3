// The scripted user's finger keeps to the bracket: its table names only real screens and
// kinds, and elsewhere it touches nothing.
#include "game/autopilot_bracket.h"

#include <gtest/gtest.h>

#include <string>

#include "challenge/setup_screens.h"
#include "play/match_screens.h"
#include "shell/start_menu.h"
#include "support/harness.h"
#include "tournament/selection.h"

namespace {

using testing_support::Harness;

TEST(BracketPilot, EveryStopIsARegisteredScreenOfRegisteredButtons) {
    Harness h;
    for (const game::BracketStop& stop : game::bracketStops()) {
        EXPECT_TRUE(h.session().catalog().hasScreen(stop.screen)) << stop.screen;
        for (const game::BracketButton& b : stop.buttons) {
            EXPECT_TRUE(h.session().catalog().hasKind(b.kind)) << b.kind;
        }
    }
}

// Screens with buttons a press would act on, none of them the bracket's.
TEST(BracketPilot, TouchesNothingOffTheBracket) {
    struct Case {
        const char* screen;
        const char* standing;  // a button put there, or ""
    };
    const Case cases[] = {
        {shell::kStartScreen, ""},
        {challenge::kMatchSetupDemoScreen, ""},
        {tournament::kSelectionDemo2Screen, ""},
        {play::kSingleMatchScreen, "MATCH_Return_MenuMatch_Vict"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Harness h("en", c.screen, 1, /*autopilot=*/true);
        h.skipDrawing();
        h.frames(1);
        if (*c.standing != '\0') h.world().create(c.standing, 497, 712);
        h.frames(60);
        EXPECT_EQ(h.screen(), c.screen);
        EXPECT_EQ(h.session().autopilot()->bracket().presses(), 0);
        EXPECT_FALSE(h.session().input().touch(game::BracketPilot::kSlot).held);
    }
}

}  // namespace
