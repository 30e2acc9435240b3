// The drills' results: the overlays' texts, the first-win rewards and the end buttons, which
// pay once, save at once in career and never touch quick play's profile.
#include "drills/drill_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drills/drill_kinds.h"
#include "drills/drill_rewards.h"
#include "drills/training_menus.h"
#include "runtime/file_text.h"
#include "runtime/null_canvas.h"
#include "shell/main_menu.h"
#include "shell/profile.h"
#include "support/harness.h"

namespace {

using drills::Drill;
using testing_support::Harness;

// Taken from the drill code, so the taps below follow the button if its place changes.
constexpr runtime::Vec2 kButtonAt = drills::kEndButtonAt;
constexpr runtime::Color kGreen{0, 255, 0, 255};
constexpr auto C = runtime::Align::Center;
constexpr auto L = runtime::Align::Left;

// Compared exactly, coordinates included, so a line that moves by one unit fails just as a changed
// word does.
struct Text {
    std::string words;
    double x;
    double y;
    runtime::Align align;
    bool operator==(const Text&) const = default;
};

// Lets gtest print a mismatch as readable text. It has to stay in the same namespace as Text,
// because gtest finds it through the argument's type.
std::ostream& operator<<(std::ostream& os, const Text& t) {
    return os << '"' << t.words << "\" at (" << t.x << ", " << t.y << ")"
              << (t.align == C   ? " centred"
                  : t.align == L ? " left"
                                 : " right");
}

// The result texts of the last frame drawn: font8 in green.
class ResultTexts : public runtime::NullCanvas {
  public:
    // Each clear drops what was collected before, which is what keeps a list to one frame's texts
    // instead of piling up over several.
    void clear(runtime::Color) override { texts.clear(); }
    void text(double x, double y, std::string_view words,
              const runtime::TextStyle& style) override {
        // Font and colour together pick out the result lines; text drawn in another style is
        // ignored, so it cannot upset the exact comparisons.
        if (style.font == "font8" && style.color == kGreen) {
            // Copied into a string, since the view need not outlive this call.
            texts.push_back({std::string(words), x, y, style.align});
        }
    }
    std::vector<Text> texts;
};

// A drill's result screen without the drill: the overlay a drill start makes, and later the
// end button its end makes, on an otherwise empty screen. It hears which screen a button
// asks for, whether or not the training menus are registered yet.
class DrillResult {
  public:
    // The callback holds this object's address, so a DrillResult must stay where it was built; the
    // tests keep it as a local and never copy or move it.
    DrillResult() {
        h.world().watchUnknownNames([this](std::string_view n) { heard.emplace_back(n); });
        clearScreen();
    }

    void clearScreen() {
        // Only objects go. The profile, its first-win flags and the other values stay, which is
        // how a test can play several drills in a row on one profile.
        for (runtime::Object* o : h.world().objects()) h.world().destroy(*o);
        h.frames(1);
    }

    // The drill starts: its length and its overlay by play mode.
    void start(const Drill& drill, int level, state::PlayMode mode) {
        // Mode, level and length are written before the overlay is created, so it never runs with
        // the values of the previous drill.
        drill_ = &drill;
        auto& g = h.values();
        g.shell.DEMO = mode;
        g.practice.NB_LEVEL = level;
        const bool career = mode == state::PlayMode::Career;
        g.match.PointsMAX = career ? drills::kCareerShuttles : drills::kQuickShuttles;
        h.world().create(career ? drills::GEST_BONUS::kKind : drills::GEST_BONUS_DEMO::kKind, 0, 0);
        h.frames(5);
    }

    // The drill ends with `onTarget` shuttles on target: one end button.
    void end(int onTarget) {
        // A win needs more than half of PointsMAX, compared by doubling to avoid rounding. Of 21
        // shuttles, 11 win (22 > 21) and 10 lose (20); of 5, 3 win and 2 lose. The count is stored
        // before the button is made, so both are in place for the frame that follows.
        auto& g = h.values();
        g.practice.i_In = onTarget;
        const bool won = onTarget * 2 > g.match.PointsMAX;
        button_ = won ? drill_->winButton : drills::TRAIN_Lost::kKind;
        h.world().create(button_, kButtonAt.x, kButtonAt.y);
        h.frames(1);
    }

    // Draws by running a real step, so each call also moves the game on by one frame.
    std::vector<Text> texts() {
        ResultTexts canvas;
        h.session().step(canvas);
        return canvas.texts;
    }

    // Times a screen was asked for: heard while it is still to be built, entered once it is.
    int asked(std::string_view screen) {
        // Adds the two ways a request can show up: names the world did not know, and screens
        // really entered. The maximum keeps the screen now shown from being counted again: after
        // four presses that each entered the menu, entered gives 4, the shown screen gives 1, and
        // the result is 4. When touches bypass pressButton, entered is empty and the shown screen
        // supplies the 1.
        int n = 0;
        for (const std::string& name : heard) n += name == screen ? 1 : 0;
        int entries = 0;
        for (const std::string& name : entered) entries += name == screen ? 1 : 0;
        // Touches made by hand enter at most once: the screen now shown.
        return n + std::max(entries, h.screen() == screen ? 1 : 0);
    }

    // A press that takes the button away has entered the screen now shown.
    void pressButton() {
        // Records a screen only if the button stood before the tap and is gone after it, so
        // tapping an empty place adds no entry.
        const bool standing = h.world().exists(button_);
        h.tap(kButtonAt.x, kButtonAt.y);
        if (standing && !h.world().exists(button_)) entered.push_back(h.screen());
    }

    Harness h;
    std::vector<std::string> heard;
    std::vector<std::string> entered;

  private:
    // Starts at a real drill rather than null, so end always has something to follow; start
    // replaces it.
    const Drill* drill_ = &drills::kClearDrill;
    // Set by end. It is a view and owns nothing, so it may only refer to names that outlive the
    // test, as the kind constants do.
    std::string_view button_;
};

// The seven numbers a payment can change, gathered so one comparison shows both what was paid and
// that nothing else moved. The first-win flags are not among them and need their own check.
struct Profile {
    int clear, drop, drive, serve, speed, stamina, xp;
    bool operator==(const Profile&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Profile& p) {
    return os << "{" << p.clear << ", " << p.drop << ", " << p.drive << ", " << p.serve << ", "
              << p.speed << ", " << p.stamina << ", " << p.xp << "}";
}

Profile profileOf(const state::GameValues& g) {
    const auto& s = g.profile.XP;
    return {s.Clear, s.Drop, s.Drive, s.Serve, s.Speed, s.Stamina, g.profile.XP_General};
}

// The seven values all differ, so a reward added to the wrong one shows up in the comparison. The
// flags are cleared, which leaves every level's first win still to be paid.
void setProfile(state::GameValues& g) {
    g.profile.XP = {100, 200, 300, 400, 50, 60};
    g.profile.XP_General = 500;
    for (int row = 0; row < drills::kDrillKinds; ++row) g.profile.TAB_LOCK[row].fill(0);
}

// The profile as the save file holds it; nothing when there is no save file.
std::optional<state::GameValues> saved(Harness& h) {
    const std::optional<std::string> text = runtime::readFileText(shell::saveFilePath(h.world()));
    // Empty also when a file exists but its text does not load, so a result with a value means the
    // profile was really read back.
    if (!text) return std::nullopt;
    state::GameValues g;
    if (!shell::loadProfileText(g, *text)) return std::nullopt;
    return g;
}

int& flag(state::GameValues& g, const Drill& drill, int level) {
    // Refers to the flag inside g, so tests can set it as well as read it. The pointer is followed
    // without a check; pass levels 0 to 3 only.
    return *drills::firstWinFlag(g, drill.kind, level);
}

TEST(DrillRewards, EachLevelsRewardFollowsItsFlag) {
    state::GameValues g;
    // All rows are set to won, then the drills' own rows are cleared. Any row beyond kDrillKinds
    // stays at 1, so reading the wrong row would show as a missing reward.
    for (auto& row : g.profile.TAB_LOCK) row.fill(1);
    for (int row = 0; row < drills::kDrillKinds; ++row) g.profile.TAB_LOCK[row].fill(0);
    // Rows are drills and columns are levels: this marks the drop drill's level 2 as won. B_T is
    // indexed the other way round, level first.
    g.profile.TAB_LOCK[1][2] = 1;
    g.profile.TAB_LOCK[3][0] = 7;  // only a hand-edited file holds this: it never pays
    // A leftover from an earlier drill, in the drive drill's level 0 place. Fixing the rewards
    // must overwrite it with that level's {11, 2, 2, 25}, not add to it or keep it.
    g.drillRewards.B_T[0][2] = {9, 9, 9, 9};
    drills::fixDrillRewards(g);
    // Skill, speed, stamina and EXP of each level's first win, the same for every drill.
    const state::Drill_Bonus kByLevel[4] = {
        {11, 2, 2, 25}, {11, 2, 2, 35}, {11, 3, 3, 45}, {11, 4, 4, 55}};
    int allFirstWins = 0;
    for (const Drill* drill : drills::kDrills) {
        for (int level = 0; level < 4; ++level) {
            SCOPED_TRACE(std::string(drill->name) + " level " + std::to_string(level));
            const bool won = (drill->kind == drills::DrillKind::Drop && level == 2) ||
                             (drill->kind == drills::DrillKind::Serve && level == 0);
            const state::Drill_Bonus reward = drills::fixedReward(g, drill->kind, level);
            EXPECT_EQ(reward, won ? state::Drill_Bonus{} : kByLevel[level]);
            EXPECT_EQ(g.drillRewards.B_T[level][static_cast<int>(drill->kind)], reward);
            // Sums the full table, including the two levels marked as won: 25 + 35 + 45 + 55 is
            // 160 for one drill, and four drills make 640.
            allFirstWins += kByLevel[level].XP;
        }
        // Levels just outside 0 to 3 give an empty reward instead of reading past the table.
        EXPECT_EQ(drills::fixedReward(g, drill->kind, 4), state::Drill_Bonus{});
        EXPECT_EQ(drills::fixedReward(g, drill->kind, -1), state::Drill_Bonus{});
    }
    EXPECT_EQ(allFirstWins, 640);
}

TEST(DrillRewards, PaymentRaisesTheDrillsSkillUpToTheCountCap) {
    constexpr int kCap = state::kMaxProfileCount;
    state::GameValues g;
    // The drive skill starts 3 below the cap, so a reward of 11 must stop at kCap and not reach
    // kCap + 8. The others have room: speed 5 + 4 = 9, stamina 6 + 4 = 10, general 7 + 55 = 62.
    g.profile.XP = {1, 2, kCap - 3, 4, 5, 6};
    g.profile.XP_General = 7;
    drills::fixDrillRewards(g);
    drills::payDrillReward(g, drills::kDriveDrill, 3);
    EXPECT_EQ(profileOf(g), (Profile{1, 2, kCap, 4, 9, 10, 62}));
    EXPECT_EQ(g.profile.TAB_LOCK[2][3], 1);
    drills::payDrillReward(g, drills::kDriveDrill, 4);  // no such level: nothing happens
    EXPECT_EQ(profileOf(g), (Profile{1, 2, kCap, 4, 9, 10, 62}));
}

// Follows one reward through its whole path: shown on the overlay, unpaid while it is only shown,
// then paid, marked and written to the file by a single press.
TEST(DrillResults, ADropFirstWinShowsPaysAndSavesTheReward) {
    DrillResult r;
    auto& g = r.h.values();
    setProfile(g);
    r.start(drills::kDropDrill, 2, state::PlayMode::Career);
    EXPECT_TRUE(r.texts().empty()) << "a running drill shows no result";
    r.end(15);
    const std::vector<Text> expected{
        {"15 / 21  Great !", 504, 95, C},    {"You win many XP points :", 504, 145, C},
        {"11 Drop XP", 374, 185, L},         {"3 Speed XP", 374, 225, L},
        {"3 Stamina XP", 374, 265, L},       {"45 EXP", 374, 305, L},
        {" Press to Continue", 374, 385, L},
    };
    EXPECT_EQ(r.texts(), expected);
    // Time on the result screen must have no effect. A flag set here already would cost the player
    // the reward if the drill were left without pressing the button.
    r.h.frames(30);
    EXPECT_EQ(flag(g, drills::kDropDrill, 2), 0) << "only the payment marks the level won";
    EXPECT_EQ(saved(r.h), std::nullopt);

    r.pressButton();
    // Level 2 pays 11, 3, 3 and 45: drop 200 to 211, speed 50 to 53, stamina 60 to 63, general 500
    // to 545. The other three skills keep their values.
    EXPECT_EQ(profileOf(g), (Profile{100, 211, 300, 400, 53, 63, 545}));
    EXPECT_EQ(flag(g, drills::kDropDrill, 2), 1);
    EXPECT_EQ(r.asked(drills::kTrainingMenuScreen), 1);
    EXPECT_EQ(r.h.sounds("Snd_Menu_Valid"), 0) << "an end button is silent";
    const std::optional<state::GameValues> file = saved(r.h);
    ASSERT_TRUE(file.has_value()) << "the reward reaches the save file before the menu";
    EXPECT_EQ(profileOf(*file), profileOf(g));
    EXPECT_EQ(file->profile.TAB_LOCK, g.profile.TAB_LOCK);
}

TEST(DrillResults, ASecondWinShowsAndPaysNothing) {
    DrillResult r;
    auto& g = r.h.values();
    setProfile(g);
    // Set before the drill starts, so the reward is already empty when the overlay shows it. The
    // win text stays the same and only the amounts drop to 0.
    flag(g, drills::kDropDrill, 2) = 1;
    r.start(drills::kDropDrill, 2, state::PlayMode::Career);
    r.end(15);
    const std::vector<Text> expected{
        {"15 / 21  Great !", 504, 95, C},    {"You win many XP points :", 504, 145, C},
        {"0 Drop XP", 374, 185, L},          {"0 Speed XP", 374, 225, L},
        {"0 Stamina XP", 374, 265, L},       {"0 EXP", 374, 305, L},
        {" Press to Continue", 374, 385, L},
    };
    EXPECT_EQ(r.texts(), expected);
    const Profile before = profileOf(g);
    r.pressButton();
    EXPECT_EQ(profileOf(g), before);
    EXPECT_EQ(r.asked(drills::kTrainingMenuScreen), 1);
}

// A won drill left without its win button (by its quit button) pays nothing, and the level
// is still unwon: the next win pays it.
TEST(DrillResults, LeavingAWonDrillKeepsItsRewardForTheNextWin) {
    DrillResult r;
    auto& g = r.h.values();
    setProfile(g);
    const Profile before = profileOf(g);
    r.start(drills::kClearDrill, 1, state::PlayMode::Career);
    r.end(12);
    r.h.frames(60);
    // Leaves by entering another screen, so the win button goes without ever being pressed.
    r.h.world().enter(shell::kMainMenuScreen);
    r.h.frames(1);
    EXPECT_EQ(profileOf(g), before);
    EXPECT_EQ(flag(g, drills::kClearDrill, 1), 0);

    r.clearScreen();
    r.start(drills::kClearDrill, 1, state::PlayMode::Career);
    // 11 is the smallest winning count of 21. The reward depends on the level, not on the score,
    // so it is the same one the 12 would have earned.
    r.end(11);
    EXPECT_EQ(r.texts().at(2), (Text{"11 Clear XP", 374, 185, L}));
    r.pressButton();
    // Paid once although the level was won twice: clear 100 + 11, speed and stamina + 2 each,
    // general 500 + 35.
    EXPECT_EQ(profileOf(g), (Profile{111, 200, 300, 400, 52, 62, 535}));
    EXPECT_EQ(flag(g, drills::kClearDrill, 1), 1);
}

TEST(DrillResults, FirstWinsOfEveryDrillsFirstLevelOpenOnlyTheClearDrillsSecond) {
    DrillResult r;
    auto& g = r.h.values();
    // Starts from a fresh profile, so the totals below come from the four wins alone: 11 for each
    // skill, 4 times 2 for speed and stamina, and 4 times 25 for the general count.
    g.profile = state::Profile{};
    for (const Drill* drill : drills::kDrills) {
        r.clearScreen();
        r.start(*drill, 0, state::PlayMode::Career);
        r.end(11);
        r.pressButton();
        EXPECT_EQ(flag(g, *drill, 0), 1) << drill->name;
    }
    EXPECT_EQ(g.profile.XP_General, 100);
    EXPECT_EQ(profileOf(g), (Profile{11, 11, 11, 11, 8, 8, 100}));
    // The same 100 points are measured against each drill's own threshold: enough for the clear
    // drill's level 1, too few for the other three.
    EXPECT_TRUE(drills::levelOpen(drills::kClearDrill, 1, g.profile.XP_General));
    for (const Drill* drill : {&drills::kDropDrill, &drills::kDriveDrill, &drills::kServeDrill}) {
        EXPECT_FALSE(drills::levelOpen(*drill, 1, g.profile.XP_General)) << drill->name;
    }
    EXPECT_EQ(r.asked(drills::kTrainingMenuScreen), 4);
}

// Where each drill's win texts stand: the clear drill's score line, the serve drill's first
// level's " Press to Continue", each drill's skill line.
TEST(DrillResults, EachDrillPlacesItsWinTexts) {
    struct Case {
        const Drill* drill;
        int level;
        double scoreX;
        std::string skillLine;
        double pressY;
    };
    // Two exceptions stand out: the clear drill centres its score line at 417 instead of 504, and
    // the serve drill puts its last line at 345 at level 0 but at 385 at the later levels tried.
    const Case cases[] = {
        {&drills::kClearDrill, 0, 417, "11 Clear XP", 385},
        {&drills::kClearDrill, 3, 417, "11 Clear XP", 385},
        {&drills::kDropDrill, 0, 504, "11 Drop XP", 385},
        {&drills::kDriveDrill, 1, 504, "11 Drive/Smash XP", 385},
        {&drills::kServeDrill, 0, 504, "11 Serve XP", 345},
        {&drills::kServeDrill, 1, 504, "11 Serve XP", 385},
        {&drills::kServeDrill, 3, 504, "11 Serve XP", 385},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.drill->name) + " level " + std::to_string(c.level));
        DrillResult r;
        setProfile(r.h.values());
        r.start(*c.drill, c.level, state::PlayMode::Career);
        r.end(20);
        const std::vector<Text> texts = r.texts();
        // A plain check instead of an ASSERT, which would end the whole test. The continue keeps
        // the indexing below in range and still lets the remaining cases run.
        if (texts.size() != 7u) {
            ADD_FAILURE() << texts.size() << " lines";
            continue;
        }
        EXPECT_EQ(texts[0], (Text{"20 / 21  Great !", c.scoreX, 95, C}));
        EXPECT_EQ(texts[2], (Text{c.skillLine, 374, 185, L}));
        EXPECT_EQ(texts[6], (Text{" Press to Continue", 374, c.pressY, L}));
    }
}

TEST(DrillResults, TheEndScreensOfQuickPlayAndOfALoss) {
    struct Case {
        const Drill* drill;
        state::PlayMode mode;
        int onTarget;
        std::vector<Text> texts;
    };
    // Whole lists are compared, so lines that must be absent are covered too: a career loss has no
    // line asking for a press, and a quick-play win shows no reward lines. The last two cases sit
    // on either side of a sure win, as 3 of 5 is the smallest winning count and 5 the largest.
    const Case cases[] = {
        {&drills::kDriveDrill,
         state::PlayMode::Career,
         9,
         {{"9 / 21", 504, 200, C}, {"You lose, Try Again !", 504, 300, C}}},
        {&drills::kServeDrill,
         state::PlayMode::QuickPlay,
         2,
         {{"2 / 5", 504, 200, C},
          {"You lose, Try Again !", 504, 300, C},
          {" Press to Continue", 474, 345, C}}},
        {&drills::kDropDrill,
         state::PlayMode::QuickPlay,
         3,
         {{"3 / 5  Great !", 504, 95, C}, {" Press to Continue", 474, 345, C}}},
        {&drills::kClearDrill,
         state::PlayMode::QuickPlay,
         5,
         {{"5 / 5  Great !", 417, 95, C}, {" Press to Continue", 474, 345, C}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.drill->name) + " " + std::to_string(c.onTarget));
        DrillResult r;
        r.start(*c.drill, 0, c.mode);
        r.end(c.onTarget);
        EXPECT_EQ(r.texts(), c.texts);
    }
}

// Quick play's skills are zeroed in memory and its drills fix no reward: whatever the
// profile and the reward values hold, and whichever overlay stands, nothing is paid, marked
// or saved, and the quick-play menu opens.
TEST(DrillResults, QuickPlayNeverPaysMarksOrSaves) {
    struct Case {
        const char* what;
        const char* overlay;
        bool won;
    };
    const Case cases[] = {
        {"win", drills::GEST_BONUS_DEMO::kKind, true},
        {"win under the career overlay", drills::GEST_BONUS::kKind, true},
        {"loss", drills::GEST_BONUS_DEMO::kKind, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrillResult r;
        auto& g = r.h.values();
        setProfile(g);
        // Fixes real rewards on purpose, so that there is something to pay and any payment in
        // quick play would change the profile.
        drills::fixDrillRewards(g);
        g.shell.DEMO = state::PlayMode::QuickPlay;
        g.practice.NB_LEVEL = 0;
        g.match.PointsMAX = 5;
        g.practice.i_In = c.won ? 4 : 1;
        // Built by hand rather than through start, which would always pair quick play with its own
        // overlay; the second case needs the career one.
        r.h.world().create(c.overlay, 0, 0);
        r.h.world().create(c.won ? drills::kServeDrill.winButton : drills::TRAIN_Lost::kKind,
                           kButtonAt.x, kButtonAt.y);
        r.h.frames(2);
        const Profile before = profileOf(g);
        const auto locks = g.profile.TAB_LOCK;
        r.pressButton();
        EXPECT_EQ(profileOf(g), before);
        EXPECT_EQ(g.profile.TAB_LOCK, locks);
        EXPECT_EQ(saved(r.h), std::nullopt);
        // Both menus are checked, because the play mode has to choose the menu even when the
        // career overlay stands.
        EXPECT_EQ(r.asked(drills::kTrainingMenuDemoScreen), 1);
        EXPECT_EQ(r.asked(drills::kTrainingMenuScreen), 0);
    }
}

TEST(DrillResults, ALostCareerDrillPaysNothing) {
    DrillResult r;
    auto& g = r.h.values();
    setProfile(g);
    r.start(drills::kServeDrill, 0, state::PlayMode::Career);
    // The highest losing count: 10 doubled is 20, one short of 21.
    r.end(10);
    const Profile before = profileOf(g);
    r.pressButton();
    EXPECT_EQ(profileOf(g), before);
    EXPECT_EQ(flag(g, drills::kServeDrill, 0), 0);
    EXPECT_EQ(r.asked(drills::kTrainingMenuScreen), 1);
}

// Fingers landing together, or one tap after another, on one end button.
TEST(DrillResults, AnEndButtonActsOnceHoweverItIsTouched) {
    struct Case {
        const char* what;
        bool won;
        int fingers;
        int taps;
        Profile after;
    };
    // One payment for the drive drill's level 3: 300 + 11, 50 + 4, 60 + 4 and 500 + 55. A second
    // payment would show as 322 in the drive skill.
    constexpr Profile kPaidOnce{100, 200, 311, 400, 54, 64, 555};
    constexpr Profile kUnpaid{100, 200, 300, 400, 50, 60, 500};
    const Case cases[] = {
        {"win, three fingers at once", true, 3, 1, kPaidOnce},
        {"win, three taps in a row", true, 1, 3, kPaidOnce},
        {"loss, two fingers at once, twice", false, 2, 2, kUnpaid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrillResult r;
        auto& g = r.h.values();
        setProfile(g);
        r.start(drills::kDriveDrill, 3, state::PlayMode::Career);
        r.end(c.won ? 21 : 0);
        for (int t = 0; t < c.taps; ++t) {
            // All fingers go down before the frame runs, so the button meets them in the same
            // step. In the cases with several taps, the later ones land where the button stood
            // after the first has already been handled.
            for (int s = 0; s < c.fingers; ++s) r.h.session().input().touchDown(s, kButtonAt);
            r.h.frames(1);
            for (int s = 0; s < c.fingers; ++s) r.h.session().input().touchUp(s);
            r.h.frames(1);
        }
        EXPECT_EQ(profileOf(g), c.after);
        // These touches do not go through pressButton, so a single entry is read from the screen
        // now shown, while repeated requests for an unknown screen would still add up.
        EXPECT_EQ(r.asked(drills::kTrainingMenuScreen), 1);
    }
}

// The end button's panel never reaches into the restart square at the top right, so a finger
// on it cannot also restart the drill.
TEST(DrillResults, ThePanelKeepsClearOfTheRestartSquare) {
    for (const bool won : {true, false}) {
        DrillResult r;
        r.start(drills::kServeDrill, 0, state::PlayMode::Career);
        r.end(won ? 20 : 1);
        const runtime::Object* button =
            r.h.world().find(won ? drills::kServeDrill.winButton : drills::TRAIN_Lost::kKind);
        ASSERT_NE(button, nullptr);
        const runtime::Box box = button->box();
        // With no rotation, centre plus half width is the panel's true right edge; a turned box
        // would make the next comparison meaningless.
        EXPECT_EQ(box.angle, 0);
        // The limit is 712. Staying left of it keeps the panel out of the square at any height, so
        // the vertical extent needs no check.
        EXPECT_LT(box.center.x + box.half.x, 840 - 128);
    }
}

}  // namespace
