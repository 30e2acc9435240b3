/*
 * Plays single matches to their end and checks how each is settled: which texts appear, what the
 * profile gains and which screen follows. openMatch writes the mode and opponent into the shared
 * game values and enters the match, endGame fills a score and waits for the result button, and
 * pressResult runs out that button's 40-frame wait. A win or loss reaches the profile when that
 * wait ends, or when a career match is quit. The frame counts are exact, so a frame added to a
 * helper shifts the tests built on it. The reward rules are also tested directly, and the last
 * test builds a small world by hand.
 */
#include "challenge/results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/book.h"
#include "challenge/setup_screens.h"
#include "play/match_screens.h"
#include "runtime/ini_store.h"
#include "runtime/null_canvas.h"
#include "runtime/world.h"
#include "shell/main_menu.h"
#include "shell/profile.h"
#include "shell/start_menu.h"
#include "support/harness.h"

using state::code;

namespace {

using testing_support::Harness;

// A point on both the win and the loss button, and the place where the last test creates its own.
constexpr runtime::Vec2 kButtonAt{497, 272};
constexpr runtime::Vec2 kQuitAt{124, 52};
constexpr runtime::Vec2 kRestartAt{600, 1460};  // a free place at the bottom of the court

struct Text {
    std::string words;
    double x;
    double y;
    bool operator==(const Text&) const = default;
};

// GoogleTest prints mismatches through this, so a failed list shows words and positions instead of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Text& t) {
    return os << '"' << t.words << "\" at (" << t.x << ", " << t.y << ")";
}

// The result texts: font8 in green.
std::vector<Text> resultTexts(Harness& h) {
    std::vector<Text> out;
    // Drawing order is kept, so comparing two lists also checks the order of the lines.
    for (const auto& t : h.canvas().find("text")) {
        if (t.font == "font8" && t.color == runtime::Color{0, 255, 0, 255}) {
            out.push_back({t.name, t.x, t.y});
        }
    }
    return out;
}

// A single match against opponent c, in career or quick play, as the hand-off leaves it.
void openMatch(Harness& h, int demo, int c = 5) {
    auto& g = h.values();
    // 0 is the career and 1 is quick play.
    g.shell.DEMO = state::PlayMode{demo};
    g.shell.CPU_ADV = c;
    // Five points end the game, so a score of 4 still leaves it running.
    g.match.PointsMAX = 5;
    g.opponentSetup.ADV_Color = 1;
    g.opponentSetup.niveau_ADV = 1;
    g.profile.JO_Color = 2;
    h.world().enter(play::kSingleMatchScreen);
    h.frames(1);
}

// A win and a loss bring different kinds of button, so waiting for the right one also checks who
// was taken as the winner.
const char* buttonFor(bool userWins) {
    return userWins ? challenge::MATCH_Return_MenuMatch_Vict::kKind
                    : challenge::MATCH_Return_MenuMatch_Lost::kKind;
}

// Ends the game by its score and waits for the result button.
void endGame(Harness& h, bool userWins) {
    auto& g = h.values();
    (userWins ? g.match.scorej : g.match.scoreadv) = g.match.PointsMAX;
    // The bound turns a button that never comes into a failure instead of an endless loop. It
    // normally comes 31 or 32 frames after the score, well inside 200.
    for (int i = 0; i < 200 && !h.world().exists(buttonFor(userWins)); ++i) h.frames(1);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(h.world().exists(buttonFor(userWins)));
    // One whole frame with the button in place, so that the canvas read next holds its texts.
    h.frames(1);
}

// Fingers in several slots going down on one place in the same frame.
void touchAll(Harness& h, runtime::Vec2 at, int fingers) {
    // Every finger is down before the frame runs, so all the presses fall into one frame. With the
    // release frame the call is two frames long, which the counts in the tests rely on.
    for (int s = 0; s < fingers; ++s) h.session().input().touchDown(s, at);
    h.frames(1);
    for (int s = 0; s < fingers; ++s) h.session().input().touchUp(s);
    h.frames(1);
}

// Presses the result button and waits until the match is settled, 40 frames on.
void pressResult(Harness& h) {
    // The tap takes two frames, press and release; 39 more reach the frame that is 40 after the
    // press, in which the match settles.
    h.tap(kButtonAt.x, kButtonAt.y);
    h.frames(39);
}

// A snapshot of what a match can count or pay. Tests take it before an action, change the one
// field expected to move and compare the whole, so a stray change elsewhere fails too. Braces fill
// it by position: wins, losses, the six skills, experience.
struct Profile {
    int wins, lost, clear, drop, drive, serve, speed, stamina, xp;
    bool operator==(const Profile&) const = default;
};

Profile profileOf(const state::GameValues& g) {
    return {g.profile.Player_Wins, g.profile.Player_Lost, g.profile.XP.Clear,
            g.profile.XP.Drop,     g.profile.XP.Drive,    g.profile.XP.Serve,
            g.profile.XP.Speed,    g.profile.XP.Stamina,  g.profile.XP_General};
}

// Every field gets a different value, so a reward added to the wrong one shows. Clear starts at
// 298, where a reward of 8 carries it past the full scale of 300.
void setProfile(state::GameValues& g) {
    g.profile.Player_Wins = 3;
    g.profile.Player_Lost = 4;
    g.profile.XP.Clear = 298;
    g.profile.XP.Drop = 10;
    g.profile.XP.Drive = 20;
    g.profile.XP.Serve = 30;
    g.profile.XP.Speed = 40;
    g.profile.XP.Stamina = 50;
    g.profile.XP_General = 700;
}

// Flag 0 pays in full while flags 1 and 7 pay nothing, so only opponents 1 and 2 end up with an
// empty reward.
TEST(ChallengeRewards, EachOpponentsRewardFollowsItsFlag) {
    state::GameValues g;
    auto& row = g.profile.TAB_LOCK[state::Lock_Row_Challenge];
    row.fill(0);
    row[1] = 1;
    row[2] = 7;  // only a hand-edited file holds this: it never pays
    // Old contents must be replaced, not added to: opponent 3 has flag 0 and must end with 8 in
    // each skill and 45 experience, not 9 and 46.
    g.challenge.B_M[3] = {1, 1, 1, 1, 1, 1, 1};
    challenge::fixRewards(g);
    // The experience of each opponent's first win.
    constexpr int kFirstWinXP[16] = {30,  35,  40,  45,  60,  70,  80,  90,
                                     120, 140, 160, 180, 240, 280, 320, 360};
    for (std::size_t c = 0; c < 16; ++c) {
        SCOPED_TRACE(c);
        const state::Bonus_Entry full{8, 8, 8, 8, 8, 8, kFirstWinXP[c]};
        EXPECT_EQ(g.challenge.B_M[c], (c == 1 || c == 2) ? state::Bonus_Entry{} : full);
    }
    EXPECT_EQ(g.challenge.B_M[0].XP, 30);
    EXPECT_EQ(g.challenge.B_M[15].XP, 360);
}

// The full scale of 300 is no ceiling, as 298 + 8 gives 306, but the count cap is. Drop starts 3
// below the cap, so a payment of 8 would go 5 past it and has to stop there.
TEST(ChallengeRewards, PaymentGoesPastAFullSkillAndStopsAtTheCountCap) {
    state::GameValues g;
    g.profile.XP.Clear = 298;
    g.profile.XP.Drop = state::kMaxProfileCount - 3;
    challenge::payReward(g, {8, 8, 8, 8, 8, 8, 70});
    EXPECT_EQ(g.profile.XP.Clear, 306);
    EXPECT_EQ(g.profile.XP.Drop, state::kMaxProfileCount);
    EXPECT_EQ(g.profile.XP_General, 70);
}

TEST(ChallengeResults, NothingShowsUntilTheResultButtonComes) {
    Harness h("en", shell::kStartScreen);
    openMatch(h, 0);
    h.frames(5);
    EXPECT_TRUE(resultTexts(h).empty());
    // Well past the target of 5: a score need not hit the target exactly to end the game.
    h.values().match.scorej = 21;
    // After 30 frames neither button nor texts may show; two frames later both must.
    h.frames(30);
    EXPECT_FALSE(h.world().exists(challenge::MATCH_Return_MenuMatch_Vict::kKind));
    EXPECT_TRUE(resultTexts(h).empty());
    h.frames(2);
    EXPECT_TRUE(h.world().exists(challenge::MATCH_Return_MenuMatch_Vict::kKind));
    EXPECT_FALSE(resultTexts(h).empty());
}

TEST(ChallengeResults, AFirstCareerWinShowsAndPaysTheReward) {
    Harness h("en", shell::kStartScreen);
    auto& g = h.values();
    setProfile(g);
    g.profile.TAB_LOCK[state::Lock_Row_Challenge].fill(0);
    openMatch(h, 0, 5);
    endGame(h, true);
    const std::vector<Text> expected{
        {"Great !!!", 504, 8},    {"You win many XP points:", 504, 48},
        {"8 Clear XP", 374, 88},  {"8 Drop  XP", 374, 128},
        {"8 Drive XP", 374, 168}, {"8 Serve XP", 374, 208},
        {"8 Speed XP", 374, 248}, {"8 Stamina XP", 374, 288},
        {"70 EXP", 374, 328},     {" Press to Continue ", 287, 420},
    };
    EXPECT_EQ(resultTexts(h), expected);
    const Profile before = profileOf(g);

    // The touch is driven by hand to stop just short of settling: one frame presses, 39 pass with
    // nothing changed, and the next is the 40th after the press.
    h.session().input().touchDown(0, kButtonAt);
    h.frames(1);  // the press
    h.session().input().touchUp(0);
    h.frames(39);
    EXPECT_EQ(profileOf(g), before);
    EXPECT_EQ(resultTexts(h), expected) << "the texts stay through the wait";
    h.frames(1);  // 40 frames after the press
    EXPECT_EQ(h.screen(), challenge::kMatchSetupScreen);
    EXPECT_EQ(code(g.match.victory), 0);
    // Counted from setProfile: wins 3 + 1, losses still 4, Clear 298 + 8 = 306, Drop 10 + 8 = 18
    // and so on, experience 700 + 70 = 770.
    EXPECT_EQ(profileOf(g), (Profile{4, 4, 306, 18, 28, 38, 48, 58, 770}));
    // With the flag at 1, fixRewards gives this opponent no reward, so a repeat win cannot be paid
    // again.
    EXPECT_EQ(g.profile.TAB_LOCK[state::Lock_Row_Challenge][5], 1);
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 0) << "a result button is silent";
}

// A win over an opponent already beaten, and a loss: each counts itself, pays nothing and
// leaves the lock as it was.
TEST(ChallengeResults, ACareerResultCountsOnlyItself) {
    struct Case {
        int lock;
        bool userWins;
        std::vector<Text> texts;
    };
    const Case cases[] = {
        {1,
         true,
         {{"Great !!!", 504, 8},
          {"But You have already", 504, 168},
          {"won this stage", 504, 208},
          {" Press to Continue ", 504, 420}}},
        {0, false, {{"Try Again !", 504, 168}, {" Press to Continue ", 504, 420}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userWins ? "repeat win" : "loss");
        Harness h("en", shell::kStartScreen);
        auto& g = h.values();
        setProfile(g);
        g.profile.TAB_LOCK[state::Lock_Row_Challenge][5] = c.lock;
        openMatch(h, 0, 5);
        endGame(h, c.userWins);
        EXPECT_EQ(resultTexts(h), c.texts);
        // Changed by a single count, so the comparison also proves that no skill and no experience
        // moved.
        Profile expected = profileOf(g);
        ++(c.userWins ? expected.wins : expected.lost);
        pressResult(h);
        EXPECT_EQ(h.screen(), challenge::kMatchSetupScreen);
        EXPECT_EQ(profileOf(g), expected);
        // After the loss the flag is still 0, so the first win's reward remains to be earned.
        EXPECT_EQ(g.profile.TAB_LOCK[state::Lock_Row_Challenge][5], c.lock);
    }
}

TEST(ChallengeResults, QuickPlayCountsAndPaysNothing) {
    for (const bool userWins : {true, false}) {
        SCOPED_TRACE(userWins ? "win" : "loss");
        Harness h("en", shell::kStartScreen);
        auto& g = h.values();
        setProfile(g);
        // Seven different values are planted as opponent 0's reward: a payment would show in the
        // profile, a recalculation in the records.
        g.challenge.B_M[0] = {1, 2, 3, 4, 5, 6, 7};
        const auto records = g.challenge.B_M;
        openMatch(h, 1, 0);
        endGame(h, userWins);
        const std::vector<Text> texts =
            userWins
                ? std::vector<Text>{{"Great !!!", 504, 168}, {" Press to Continue ", 287, 420}}
                : std::vector<Text>{{"Try Again !", 504, 168}, {" Press to Continue ", 504, 420}};
        EXPECT_EQ(resultTexts(h), texts);
        const Profile before = profileOf(g);
        pressResult(h);
        EXPECT_EQ(h.screen(), challenge::kMatchSetupDemoScreen);
        EXPECT_EQ(profileOf(g), before);
        EXPECT_EQ(g.challenge.B_M, records);
        // A quick win must not use up the career's reward for the same opponent.
        EXPECT_EQ(g.profile.TAB_LOCK[state::Lock_Row_Challenge][0], 0);
        EXPECT_EQ(code(g.match.victory), 0);
    }
}

// However many fingers land on the button, at once or during its wait, the match is
// settled once, 40 frames after the last press.
TEST(ChallengeResults, AResultButtonPaysOnceUnderManyTouches) {
    Harness h("en", shell::kStartScreen);
    auto& g = h.values();
    setProfile(g);
    g.profile.TAB_LOCK[state::Lock_Row_Challenge].fill(0);
    openMatch(h, 0, 5);
    endGame(h, true);

    // This call takes two frames, so with the 28 that follow the next press comes exactly 30
    // frames after this one.
    touchAll(h, kButtonAt, runtime::kTouchSlots);
    h.frames(28);
    touchAll(h, kButtonAt, 3);  // 30 frames after the first press
    // Counting the first press as frame 1, this ends at frame 70. The first wait alone would have
    // ended at 41; the second press, in frame 31, moves that to 71.
    h.frames(38);
    EXPECT_EQ(g.profile.Player_Wins, 3) << "the second press started the wait again";
    EXPECT_EQ(h.screen(), play::kSingleMatchScreen);
    h.frames(1);  // 40 frames after the second press
    EXPECT_EQ(h.screen(), challenge::kMatchSetupScreen);
    EXPECT_EQ(profileOf(g), (Profile{4, 4, 306, 18, 28, 38, 48, 58, 770}));
}

TEST(ChallengeResults, ACareerQuitCountsOneLossHoweverManyFingers) {
    Harness h("en", shell::kStartScreen);
    auto& g = h.values();
    setProfile(g);
    openMatch(h, 0, 5);
    g.match.scorej = 4;  // even leading
    Profile expected = profileOf(g);
    ++expected.lost;
    // Both presses sound, hence two sounds below, but only one loss is counted.
    touchAll(h, kQuitAt, 2);
    EXPECT_EQ(h.screen(), shell::kMainMenuScreen);
    EXPECT_EQ(profileOf(g), expected);
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 2);
}

TEST(ChallengeResults, AQuitDuringTheWaitCountsALossAndNoWin) {
    Harness h("en", shell::kStartScreen);
    auto& g = h.values();
    setProfile(g);
    g.profile.TAB_LOCK[state::Lock_Row_Challenge].fill(0);
    openMatch(h, 0, 5);
    endGame(h, true);
    h.tap(kButtonAt.x, kButtonAt.y);
    h.frames(10);
    Profile expected = profileOf(g);
    ++expected.lost;
    h.tap(kQuitAt.x, kQuitAt.y);
    EXPECT_EQ(h.screen(), shell::kMainMenuScreen);
    // Longer than the rest of the wait, so a win settled late, from behind the next screen, would
    // show here.
    h.frames(60);
    EXPECT_EQ(profileOf(g), expected);
    EXPECT_EQ(g.profile.TAB_LOCK[state::Lock_Row_Challenge][5], 0);
}

// A quit in the very frame in which the result settles must not add a loss to the win.
TEST(ChallengeResults, AQuitInTheFrameTheResultSettlesCountsNothingMore) {
    Harness h("en", shell::kStartScreen);
    auto& g = h.values();
    setProfile(g);
    openMatch(h, 0, 5);
    endGame(h, true);
    // The settling frame is the 41st from here: one for the press, 39 of waiting, then the one in
    // which the quit finger also goes down.
    h.session().input().touchDown(0, kButtonAt);
    h.frames(1);
    h.session().input().touchUp(0);
    h.frames(39);
    h.session().input().touchDown(1, kQuitAt);
    h.frames(1);  // the wait ends, then the quit is pressed
    // The result decides the screen: a quit would have led to the main menu and raised the losses
    // to 5.
    EXPECT_EQ(h.screen(), challenge::kMatchSetupScreen);
    EXPECT_EQ(g.profile.Player_Wins, 4);
    EXPECT_EQ(g.profile.Player_Lost, 4);
}

// Unlike a career quit, this one leads to the start screen and adds no loss.
TEST(ChallengeResults, AQuickPlayQuitGoesHomeAndCountsNothing) {
    Harness h("en", shell::kStartScreen);
    auto& g = h.values();
    setProfile(g);
    openMatch(h, 1, 0);
    const Profile before = profileOf(g);
    h.tap(kQuitAt.x, kQuitAt.y);
    EXPECT_EQ(h.screen(), shell::kStartScreen);
    EXPECT_EQ(profileOf(g), before);
}

TEST(ChallengeResults, ARestartDuringTheWaitStartsAgainAndOffersTheRewardAgain) {
    Harness h("en", shell::kStartScreen);
    auto& g = h.values();
    setProfile(g);
    g.profile.TAB_LOCK[state::Lock_Row_Challenge].fill(0);
    openMatch(h, 0, 5);
    h.world().create(challenge::Return_Match::kKind, kRestartAt.x, kRestartAt.y);
    endGame(h, true);
    h.tap(kButtonAt.x, kButtonAt.y);
    h.frames(5);
    const Profile before = profileOf(g);
    h.tap(kRestartAt.x, kRestartAt.y);
    EXPECT_EQ(h.screen(), play::kSingleMatchScreen);
    EXPECT_FALSE(h.world().exists(challenge::MATCH_Return_MenuMatch_Vict::kKind));
    // The one sound is the restart's, since a result button is silent.
    EXPECT_EQ(h.sounds("Snd_Menu_Valid"), 1);
    // Longer than the 40-frame wait: the press made before the restart must not settle the new
    // match.
    h.frames(60);
    EXPECT_EQ(profileOf(g), before);
    // The restarted screen has no Return_Match of its own; the next win offers the reward.
    endGame(h, true);
    // The first and ninth of the reward's ten lines stand for the whole list; at() throws if the
    // list is too short.
    EXPECT_EQ(resultTexts(h).at(0), (Text{"Great !!!", 504, 8}));
    EXPECT_EQ(resultTexts(h).at(8), (Text{"70 EXP", 374, 328}));
}

// The result panel never reaches into the restart square at the top right, so a finger on
// the panel cannot also throw the match away.
TEST(ChallengeResults, ThePanelKeepsClearOfTheRestartSquare) {
    Harness h("en", shell::kStartScreen);
    openMatch(h, 0, 5);
    endGame(h, true);
    const runtime::Object* button = h.world().find(challenge::MATCH_Return_MenuMatch_Vict::kKind);
    ASSERT_NE(button, nullptr);
    // Centre plus half width is the right edge only for a box that is not turned, so the angle is
    // checked first. That edge must stay left of 840 - 128 = 712.
    const runtime::Box box = button->box();
    EXPECT_EQ(box.angle, 0);
    EXPECT_LT(box.center.x + box.half.x, 840 - 128);
}

// With nowhere to go (no opponent choice screen in this world), a settled button stays on
// screen: it still takes no further press.
TEST(ChallengeResults, ASettledButtonTakesNoMorePresses) {
    runtime::Assets assets;
    art::registerAll(assets);
    runtime::Catalog catalog;
    challenge::registerResults(catalog);
    catalog.addScreen(runtime::Screen{"RESULT", {}, {}});
    runtime::Rng rng{1};
    runtime::Input input;
    runtime::RecordingSound sound;
    runtime::NullCanvas canvas;
    state::GameValues values;
    runtime::Services services;
    // A career result saves: into a folder of the test's own.
    testing_support::TempFolder folder;
    services.storageFolder = folder.path();
    services.sound = &sound;
    services.rng = &rng;
    services.input = &input;
    services.assets = &assets;
    runtime::World world(catalog, services, &values);
    world.enter("RESULT");
    // Quick play counts nothing, so a second settling could be seen only in the career.
    values.shell.DEMO = state::PlayMode::Career;
    world.create(challenge::MATCH_Return_MenuMatch_Vict::kKind, kButtonAt.x, kButtonAt.y);
    auto frame = [&] {
        // Without the harness the test steps the input itself, before the world's frame uses it.
        input.beginFrame();
        world.frame(canvas);
    };
    for (int press = 0; press < 3; ++press) {
        input.touchDown(0, kButtonAt);
        frame();
        // These frames outlast the 40-frame wait, so each press has its full chance to settle
        // before the next.
        input.touchUp(0);
        for (int i = 0; i < 45; ++i) frame();
    }
    EXPECT_EQ(values.profile.Player_Wins, 1);
    EXPECT_EQ(world.screenName(), "RESULT");
    // Read back into fresh values, so the count comes from the file and not from memory.
    state::GameValues saved;
    shell::loadProfile(saved, runtime::IniStore(folder.file(shell::kSaveFileName)));
    EXPECT_EQ(saved.profile.Player_Wins, 1);
}

}  // namespace
