// The trophy after a won final, the reward texts over it and the first-win reward it pays.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "challenge/setup_screens.h"
#include "runtime/catalog.h"
#include "runtime/ini_store.h"
#include "runtime/input.h"
#include "runtime/recording_canvas.h"
#include "runtime/rng.h"
#include "runtime/sound.h"
#include "runtime/world.h"
#include "shell/main_menu.h"
#include "shell/profile.h"
#include "state/game_values.h"
#include "support/harness.h"
#include "support/rally_world.h"
#include "tournament/bracket_screens.h"
#include "tournament/tournament.h"
#include "tournament/trophy_button.h"
#include "tournament/trophy_overlay.h"

using state::code;

namespace {

// The trophy is created here and the fingers go down here, so both must use the same point for a
// press to hit it.
constexpr runtime::Vec2 kTrophyAt{356, 272};
// The row of TAB_LOCK that holds one first-win flag for each Open: 0 while its reward is still to
// be paid, 1 once it has been.
constexpr std::size_t kRow = state::Lock_Row_Tournament;

// Equality takes in the position, so comparing two vectors of these checks wording, place, number
// and drawing order at once.
struct Text {
    std::string words;
    double x;
    double y;
    bool operator==(const Text&) const = default;
};

// Lets a failed comparison print words and position instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Text& t) {
    return os << '"' << t.words << "\" at (" << t.x << ", " << t.y << ")";
}

// Keeps every text of the last frame with its whole style.
class TextCanvas : public runtime::RecordingCanvas {
  public:
    struct Drawn {
        Text text;
        runtime::TextStyle style;
    };
    using RecordingCanvas::RecordingCanvas;
    // Emptying the list on each clear is what keeps it to a single frame; without it texts would
    // pile up from frame to frame and the exact comparisons would fail.
    void clear(runtime::Color c) override {
        drawn.clear();
        RecordingCanvas::clear(c);
    }
    void text(double x, double y, std::string_view words,
              const runtime::TextStyle& style) override {
        // The words arrive as a view, which need not outlive the call, so they are copied into a
        // string.
        drawn.push_back({{std::string(words), x, y}, style});
        RecordingCanvas::text(x, y, words, style);
    }
    std::vector<Drawn> drawn;
};

// The bracket screen of a won tournament on a world of its own: the overlay and the trophy
// are created as the bracket controller creates them, and the screens the trophy leads to
// stand empty.
class Trophy {
  public:
    // Sets up the state just after a won final but enters no screen, so a test can still change
    // flags or rewards in g before enterBracket() lets the overlay read them.
    Trophy(state::PlayMode mode, int open) {
        tournament::registerTournament(catalog_);
        for (const char* screen : {tournament::kBracketScreen, shell::kMainMenuScreen,
                                   challenge::kMatchSetupDemoScreen}) {
            catalog_.addScreen(runtime::Screen{screen, {}, {}});
        }
        // The services and the world point at members of this object, so the tests build a Trophy
        // in place and leave it there.
        runtime::Services services;
        services.storageFolder = folder_.path();
        services.sound = &sound;
        services.rng = &rng_;
        services.input = &input_;
        services.assets = &testing_support::pictureBook();
        world = std::make_unique<runtime::World>(catalog_, services, &g);
        g.shell.DEMO = mode;
        g.shell.CPU_ADV = open;
        g.match.victory = state::Victory::UserWon;
        g.profile.Player_Wins = 12;
        // Six different skill values, so a reward added to the wrong skill shows: 8 on each must
        // give 108, 118, 128, 138, 148 and 158.
        g.profile.XP = {100, 110, 120, 130, 140, 150};
        g.profile.XP_General = 7400;
    }

    // An entry to the bracket screen: the overlay of the mode, then, after the won final
    // only, the trophy.
    void enterBracket(bool wonFinal = true) {
        world->enter(tournament::kBracketScreen);
        world->create(g.shell.DEMO == state::PlayMode::Career
                          ? tournament::GEST_BONUS_TOURNOI::kKind
                          : tournament::GEST_BONUS_TOURNOI_DEMO::kKind,
                      0, 0);
        if (wonFinal) world->create(tournament::TOURNOI_Vict::kKind, kTrophyAt.x, kTrophyAt.y);
        // One frame puts the first texts on the canvas, so texts() can be read right after this
        // call.
        frames(1);
    }

    // Input and world advance in step, one beginFrame() to each world frame, so the counts in the
    // tests are frames the game has really run.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            input_.beginFrame();
            world->frame(canvas);
        }
    }

    // Fingers going down on the trophy in the same frame: the press frame.
    void press(int fingers = 1) {
        // All fingers go down before the one frame runs, so the world sees them together, and they
        // lift only after it. A press therefore takes one frame itself: press, 19 frames and a
        // second press put the two presses 20 frames apart.
        for (int s = 0; s < fingers; ++s) input_.touchDown(s, kTrophyAt);
        frames(1);
        for (int s = 0; s < fingers; ++s) input_.touchUp(s);
    }

    // Returns the texts in drawing order and without their style; a test that needs font or
    // alignment reads canvas.drawn.
    std::vector<Text> texts() const {
        std::vector<Text> out;
        for (const auto& d : canvas.drawn) out.push_back(d.text);
        return out;
    }

    const std::string& screen() const { return world->screenName(); }
    std::string savePath() const { return folder_.file(shell::kSaveFileName); }
    bool saved() const { return std::filesystem::exists(savePath()); }

    state::GameValues g;
    runtime::RecordingSound sound;
    TextCanvas canvas;
    std::unique_ptr<runtime::World> world;

  private:
    testing_support::TempFolder folder_;
    runtime::Catalog catalog_;
    runtime::Rng rng_{1};
    runtime::Input input_;
};

// A flat copy of the profile fields a win may change. The tests fill it by position, so the order
// wins, six skills, experience must stay in line with profileOf().
struct Profile {
    int wins, clear, drop, drive, serve, speed, stamina, xp;
    bool operator==(const Profile&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Profile& p) {
    return os << "wins " << p.wins << ", skills " << p.clear << " " << p.drop << " " << p.drive
              << " " << p.serve << " " << p.speed << " " << p.stamina << ", xp " << p.xp;
}

Profile profileOf(const state::GameValues& g) {
    const auto& p = g.profile;
    return {p.Player_Wins, p.XP.Clear, p.XP.Drop,    p.XP.Drive,
            p.XP.Serve,    p.XP.Speed, p.XP.Stamina, p.XP_General};
}

// The first-win texts of an Open whose first win is worth `xp`.
std::vector<Text> firstWinTexts(const std::string& xp) {
    return {
        {"Great !!!", 374, 18},   {"You win many XP points:", 374, 58},
        {"8 Clear XP", 274, 98},  {"8 Drop  XP", 274, 138},
        {"8 Drive XP", 274, 178}, {"8 Serve XP", 274, 218},
        {"8 Speed XP", 274, 258}, {"8 Stamina XP", 274, 298},
        {xp + " EXP", 274, 338},  {" Press to Continue ", 214, 420},
    };
}

// Shown when the Open's flag was already set on entry: no reward lines, since nothing will be
// paid.
const std::vector<Text> kWonBeforeTexts{
    {"Great !!!", 374, 18},
    {" But You have already ", 214, 168},
    {" won this stage ", 214, 208},
    {" Press to Continue ", 214, 420},
};

// Quick play pays nothing in any case, so only the greeting and the prompt appear.
const std::vector<Text> kQuickPlayTexts{
    {"Great !!!", 374, 18},
    {" Press to Continue ", 214, 420},
};

TEST(TrophyRewards, EachOpenIsFixedFromItsOwnFlag) {
    state::GameValues g;
    auto& row = g.profile.TAB_LOCK[kRow];
    row.fill(0);
    // Two flags far apart, in groups worth 150 and 350, show that each Open looks up its own cell
    // and not a neighbour's or a whole group's.
    row[2] = 1;
    row[9] = 1;
    // Leftover values in every record: an Open that the call skipped would keep 1 to 7, and a won
    // Open must be cleared to zeros, not merely left alone.
    g.tournament.B_TR.fill({1, 2, 3, 4, 5, 6, 7});
    tournament::fixOpenRewards(g);
    // The experience by Open index, in steps of four up to Open 11: 150, 250, 350, then 500 for
    // Opens 12 to 14 and 610 for the last.
    constexpr std::array<int, 16> kFirstWinXP{150, 150, 150, 150, 250, 250, 250, 250,
                                              350, 350, 350, 350, 500, 500, 500, 610};
    for (std::size_t i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const state::Bonus_Entry full{8, 8, 8, 8, 8, 8, kFirstWinXP[i]};
        EXPECT_EQ(g.tournament.B_TR[i], (i == 2 || i == 9) ? state::Bonus_Entry{} : full);
    }
}

// Every visit before the final's win: nothing shows, though the career overlay still fixes.
TEST(Trophy, NothingIsDrawnWhileNoTrophyStands) {
    for (const auto mode : {state::PlayMode::Career, state::PlayMode::QuickPlay}) {
        SCOPED_TRACE(code(mode));
        Trophy t(mode, 1);
        t.g.profile.TAB_LOCK[kRow].fill(0);
        t.enterBracket(false);
        t.frames(5);
        EXPECT_TRUE(t.texts().empty());
        // The career overlay fixes the reward on entry, before any win: Open 1 gets 8 for each
        // skill and 150 experience. The quick-play overlay leaves the record at its zeros.
        const state::Bonus_Entry fixed = mode == state::PlayMode::Career
                                             ? state::Bonus_Entry{8, 8, 8, 8, 8, 8, 150}
                                             : state::Bonus_Entry{};
        EXPECT_EQ(t.g.tournament.B_TR[1], fixed);
    }
}

TEST(Trophy, TheFirstWinOfOpenEightShowsItsReward) {
    Trophy t(state::PlayMode::Career, 8);
    t.enterBracket();
    EXPECT_EQ(t.texts(), firstWinTexts("350"));
    for (const auto& d : t.canvas.drawn) {
        SCOPED_TRACE(d.text.words);
        EXPECT_EQ(d.style.font, "font7");
        EXPECT_EQ(d.style.scale, 1.5);
        EXPECT_EQ(d.style.color, (runtime::Color{0, 255, 0, 255}));
    }
    // One entry for each text in drawing order: the two heading lines are centered, the six
    // skills, the experience and the prompt are left-aligned.
    const std::vector<runtime::Align> aligns{
        runtime::Align::Center, runtime::Align::Center, runtime::Align::Left, runtime::Align::Left,
        runtime::Align::Left,   runtime::Align::Left,   runtime::Align::Left, runtime::Align::Left,
        runtime::Align::Left,   runtime::Align::Left};
    // Fatal, because the loop below indexes both lists by the same number.
    ASSERT_EQ(t.canvas.drawn.size(), aligns.size());
    for (std::size_t i = 0; i < aligns.size(); ++i) {
        EXPECT_EQ(t.canvas.drawn[i].style.align, aligns[i]) << t.canvas.drawn[i].text;
    }
    // The texts over the trophy, the trophy over the bracket.
    EXPECT_EQ(t.world->find(tournament::GEST_BONUS_TOURNOI::kKind)->depth, -1100);
    EXPECT_EQ(t.world->find(tournament::TOURNOI_Vict::kKind)->depth, -1000);
    EXPECT_EQ(t.world->find(tournament::TOURNOI_Vict::kKind)->picture, "Bvert_XL");
}

TEST(Trophy, AFirstCareerWinPaysTheOpensRewardOnceTheWaitEnds) {
    struct Case {
        int open;
        int xp;
    };
    // The last Open, the first Open of the 250 group and Open 0 cover both ends of the index range
    // and three different rewards.
    for (const Case c : {Case{15, 610}, Case{4, 250}, Case{0, 150}}) {
        SCOPED_TRACE(c.open);
        Trophy t(state::PlayMode::Career, c.open);
        t.enterBracket();
        EXPECT_EQ(t.texts(), firstWinTexts(std::to_string(c.xp)));
        // Taken after the entry, so it also shows that fixing and drawing the reward has not yet
        // touched the profile.
        const Profile before = profileOf(t.g);
        t.press();
        // One frame short of the wait's 30: nothing may have been paid, and the bracket must still
        // be on show with the same texts.
        t.frames(29);
        EXPECT_EQ(profileOf(t.g), before);
        EXPECT_EQ(t.screen(), tournament::kBracketScreen);
        EXPECT_EQ(t.texts(), firstWinTexts(std::to_string(c.xp))) << "through the wait";
        t.frames(1);  // 30 frames after the press
        EXPECT_EQ(t.screen(), shell::kMainMenuScreen);
        // Wins go from 12 to 13, each skill rises by 8, and the experience grows by the Open's own
        // reward: 7400 + 610 = 8010 for Open 15, 7650 for Open 4 and 7550 for Open 0.
        EXPECT_EQ(profileOf(t.g), (Profile{13, 108, 118, 128, 138, 148, 158, 7400 + c.xp}));
        const auto& row = t.g.profile.TAB_LOCK[kRow];
        for (std::size_t i = 0; i < 16; ++i) {
            // Exactly one flag is raised; a second one would take away another Open's reward.
            EXPECT_EQ(row[i], static_cast<int>(i) == c.open ? 1 : 0) << i;
        }
        // The result goes back to 0 with the payment, so the won final does not linger in the
        // match state.
        EXPECT_EQ(code(t.g.match.victory), 0);
        EXPECT_EQ(t.sound.count("Snd_Menu_Valid"), 0) << "the trophy is silent";
    }
}

// In the frame in which the wait ends the flag is already set, and the screen changes only
// at the frame's end: what that frame shows is still what was paid.
TEST(Trophy, TheSettlingFrameStillShowsWhatItPays) {
    Trophy t(state::PlayMode::Career, 15);
    t.enterBracket();
    t.press();
    t.frames(29);
    // Empties the list by hand, so the texts compared below can come only from the frame in which
    // the wait ends.
    t.canvas.drawn.clear();
    t.frames(1);
    EXPECT_EQ(t.g.profile.TAB_LOCK[kRow][15], 1);
    EXPECT_EQ(t.texts(), firstWinTexts("610"));
}

TEST(Trophy, ASecondCareerWinCountsTheWinAndPaysNothing) {
    Trophy t(state::PlayMode::Career, 6);
    // Set before the entry, because the overlay fixes the reward from the flag at that moment;
    // here it becomes an empty record.
    t.g.profile.TAB_LOCK[kRow][6] = 1;
    t.enterBracket();
    EXPECT_EQ(t.texts(), kWonBeforeTexts);
    Profile expected = profileOf(t.g);
    // The win itself still counts, from 12 to 13; skills and experience must stay exactly as they
    // were.
    ++expected.wins;
    t.press();
    t.frames(30);
    EXPECT_EQ(t.screen(), shell::kMainMenuScreen);
    EXPECT_EQ(profileOf(t.g), expected);
    EXPECT_EQ(t.g.profile.TAB_LOCK[kRow][6], 1);
    EXPECT_EQ(t.g.tournament.B_TR[6], state::Bonus_Entry{});
}

// Which texts show turns on the current Open's own flag, never on another's.
TEST(Trophy, TheCaseShownFollowsTheCurrentOpensFlagOnly) {
    struct Case {
        int open;
        bool firstWin;
    };
    // Opens 3 and 12 are flagged, and 4 and 13 are their unflagged neighbours, so a lookup off by
    // one would swap the expected texts.
    for (const Case c : {Case{3, false}, Case{4, true}, Case{12, false}, Case{13, true}}) {
        SCOPED_TRACE(c.open);
        Trophy t(state::PlayMode::Career, c.open);
        auto& row = t.g.profile.TAB_LOCK[kRow];
        row.fill(0);
        row[3] = 1;
        row[12] = 1;
        t.enterBracket();
        EXPECT_EQ(t.texts(),
                  c.firstWin ? firstWinTexts(c.open < 8 ? "250" : "500") : kWonBeforeTexts);
    }
}

TEST(Trophy, QuickPlayChangesNothingOfTheProfile) {
    for (const int open : {0, 1}) {
        SCOPED_TRACE(open);
        Trophy t(state::PlayMode::QuickPlay, open);
        // Nonzero records make any write visible, whether it fixes a reward or clears one.
        t.g.tournament.B_TR.fill({1, 2, 3, 4, 5, 6, 7});
        const auto records = t.g.tournament.B_TR;
        const auto flags = t.g.profile.TAB_LOCK;
        t.enterBracket();
        EXPECT_EQ(t.texts(), kQuickPlayTexts);
        const Profile before = profileOf(t.g);
        t.press();
        t.frames(30);
        EXPECT_EQ(t.screen(), challenge::kMatchSetupDemoScreen);
        EXPECT_EQ(profileOf(t.g), before);
        EXPECT_EQ(t.g.tournament.B_TR, records);
        EXPECT_EQ(t.g.profile.TAB_LOCK, flags);
        EXPECT_EQ(code(t.g.match.victory), 0);
        EXPECT_FALSE(t.saved()) << "quick play's preset skills never reach the file";
    }
}

TEST(Trophy, TwoPressesTwentyFramesApartPayOnceAfterTheSecond) {
    Trophy t(state::PlayMode::Career, 15);
    t.enterBracket();
    t.press();
    t.frames(19);
    t.press();  // 20 frames after the first
    // 29 frames after the second press is 49 after the first, so a wait still counting from the
    // first press would have paid long before.
    t.frames(29);
    EXPECT_EQ(t.g.profile.Player_Wins, 12) << "the second press started the wait again";
    EXPECT_EQ(t.screen(), tournament::kBracketScreen);
    t.frames(1);  // 30 frames after the second press
    EXPECT_EQ(t.screen(), shell::kMainMenuScreen);
    // 7400 + 610 = 8010 and one more win: the two presses together paid a single reward.
    EXPECT_EQ(profileOf(t.g), (Profile{13, 108, 118, 128, 138, 148, 158, 8010}));
}

TEST(Trophy, ManyFingersAtOncePayOnce) {
    Trophy t(state::PlayMode::Career, 15);
    t.enterBracket();
    // Uses every touch slot in the same frame. If each finger paid, wins and experience would rise
    // above 13 and 8010.
    t.press(runtime::kTouchSlots);
    t.frames(30);
    EXPECT_EQ(profileOf(t.g), (Profile{13, 108, 118, 128, 138, 148, 158, 8010}));
}

TEST(Trophy, LeavingTheScreenDuringTheWaitCancelsEverything) {
    Trophy t(state::PlayMode::Career, 15);
    t.enterBracket();
    const Profile before = profileOf(t.g);
    t.press();
    t.frames(10);
    t.world->enter(shell::kMainMenuScreen);
    // 40 more frames outlast the 20 that were left of the wait, so a payment that survived the
    // change of screen would show by now.
    t.frames(40);
    EXPECT_EQ(profileOf(t.g), before);
    EXPECT_EQ(t.g.profile.TAB_LOCK[kRow][15], 0);
    EXPECT_FALSE(t.saved());
}

// The extra win, the reward, the flag and the Open's win counter the bracket raised are on
// disk by the time the main menu opens, where the game may be closed.
TEST(Trophy, TheCareerTrophyIsInTheSaveFileWhenTheMainMenuOpens) {
    Trophy t(state::PlayMode::Career, 15);
    // No bracket controller runs in this fixture, so the test raises the counter itself; the save
    // must then carry it along with the reward.
    t.g.profile.Player_T_Wins[15] = 1;  // raised by the bracket on this entry
    t.enterBracket();
    t.press();
    t.frames(29);
    // The file is written only when the wait ends, not at the press.
    EXPECT_FALSE(t.saved());
    t.frames(1);
    ASSERT_EQ(t.screen(), shell::kMainMenuScreen);
    // Starts from fresh values, so the win, the skills and the flag checked below can come only
    // from the file.
    state::GameValues onDisk;
    shell::loadProfile(onDisk, runtime::IniStore(t.savePath()));
    EXPECT_EQ(profileOf(onDisk), (Profile{13, 108, 118, 128, 138, 148, 158, 8010}));
    EXPECT_EQ(onDisk.profile.TAB_LOCK[kRow][15], 1);
    EXPECT_EQ(onDisk.profile.Player_T_Wins[15], 1);
}

// A first-win cell of a hand-edited file that is neither 0 nor 1 loads as 0: the Open's
// reward is offered and paid, and the cell is a plain 1 afterwards.
TEST(Trophy, AHandEditedFirstWinCellReadsAsNeverWon) {
    // Covers a number above the range, one below it, a fraction and a word that is no number.
    for (const char* cell : {"2", "-1", "0.5", "yes"}) {
        SCOPED_TRACE(cell);
        Trophy t(state::PlayMode::Career, 3);
        // The text repeats the fixture's own experience and wins, so the sums stay the same as in
        // the other tests: 7400 + 150 = 7550 for Open 3.
        ASSERT_TRUE(shell::loadProfileText(
            t.g,
            std::string("[player]\nXP_General = 7400\nWins = 12\n[locked]\nTAB_LOCK[5, 3] = ") +
                cell + "\n"));
        EXPECT_EQ(t.g.profile.TAB_LOCK[kRow][3], 0);
        t.enterBracket();
        EXPECT_EQ(t.texts(), firstWinTexts("150"));
        t.press();
        t.frames(30);
        EXPECT_EQ(t.g.profile.XP_General, 7550);
        // The payment stores 1 over whatever was loaded, so the next win of this Open counts as a
        // repeat.
        EXPECT_EQ(t.g.profile.TAB_LOCK[kRow][3], 1);
    }
}

}  // namespace
