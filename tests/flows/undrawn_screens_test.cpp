// Drawing changes nothing: every screen whose logic once ran while it drew does its work
// with drawing skipped.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "challenge/setup_screens.h"
#include "runtime/input.h"
#include "shell/career_home.h"
#include "shell/player_card.h"
#include "shell/player_creation.h"
#include "shell/player_creation_rules.h"
#include "shell/start_menu.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// A case's done is asked straight after its act, with no frame between, so an act that only writes
// values must step the frame that uses them itself.
struct UndrawnCase {
    const char* what;
    const char* language;
    const char* screen;
    std::function<void(Harness&)> act;  // after one frame on the screen
    std::function<bool(Harness&)> done;
};

const UndrawnCase kUndrawnCases[] = {
    {"the start screen's subtitles switch the lookup to the second language", "fr",
     shell::kStartScreen, [](Harness&) {}, [](Harness& h) { return h.values().shell.locale == 1; }},
    {"a touch on the start screen's Career opens the career home", "en", shell::kStartScreen,
     [](Harness& h) { h.tap(175, 850); },
     [](Harness& h) { return h.screen() == shell::kCareerHomeScreen; }},
    {"a touch on the career home's Return goes back to the start", "en", shell::kCareerHomeScreen,
     [](Harness& h) { h.tap(175, 1115); },
     [](Harness& h) { return h.screen() == shell::kStartScreen; }},
    {"the right arrow key steps the name grid's cursor", "en", shell::kPlayerCreationScreen,
     [](Harness& h) { h.press(runtime::keys::Right); },
     [](Harness& h) {
         return shell::cursorOf(h.values()) == shell::Cursor{0, 1, 0};
     }},
    {"the player card works its figures and percentages out", "en", shell::kPlayerCardScreen,
     [](Harness& h) {
         // 450 points are expected to show as 150, a third and not capped at 100; 3 wins against 1
         // loss make 3 of 4 matches, a rate of 75.
         h.values().profile.XP.Drive = 450;
         h.values().profile.Player_Wins = 3;
         h.values().profile.Player_Lost = 1;
         // The screen's first frame ran before these values were written, so the figures need
         // another one.
         h.frames(1);
     },
     [](Harness& h) { return h.values().card.P.Drive == 150 && h.values().card.Rate == 75; }},
    {"the career setup keeps the user's percentages", "en", challenge::kMatchSetupScreen,
     [](Harness& h) {
         // The same third as on the player card: 330 gives 110.
         h.values().profile.XP.Clear = 330;
         h.frames(1);
     },
     [](Harness& h) { return h.values().card.P.Clear == 110; }},
};

TEST(UndrawnScreens, EachScreenDoesItsWorkWithDrawingSkipped) {
    for (const UndrawnCase& c : kUndrawnCases) {
        SCOPED_TRACE(c.what);
        // A new harness for each case, so no screen, language or profile value carries over to the
        // next.
        Harness h(c.language, c.screen);
        // Must come before the first frame, or that frame would draw and could hide work done only
        // while drawing.
        h.skipDrawing();
        h.frames(1);
        c.act(h);
        // A failed case does not stop the loop; the trace above tells which one it was.
        EXPECT_TRUE(c.done(h));
    }
}

}  // namespace
