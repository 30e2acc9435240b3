#include "challenge/results.h"

#include <string>
#include <string_view>
#include <utility>

#include "challenge/setup_screens.h"
#include "shell/main_menu.h"
#include "shell/profile.h"
#include "shell/result_lines.h"
#include "shell/start_menu.h"
#include "state/game_values.h"

namespace challenge {

namespace {

// Above the court and its players; the texts above their button.
constexpr double kButtonDepth = -900;
constexpr double kTextDepth = -950;
constexpr double kQuitDepth = -1000;

using shell::ResultLine;
constexpr auto C = runtime::Align::Center;
constexpr auto L = runtime::Align::Left;

// clang-format off
constexpr std::array<ResultLine, 2> kLost{{
    {.words = "Try Again !",          .x = 504, .y = 168, .align = C},
    {.words = " Press to Continue ",  .x = 504, .y = 420, .align = C},
}};
constexpr std::array<ResultLine, 4> kRepeatWin{{
    {.words = "Great !!!",            .x = 504, .y =   8, .align = C},
    {.words = "But You have already", .x = 504, .y = 168, .align = C},
    {.words = "won this stage",       .x = 504, .y = 208, .align = C},
    {.words = " Press to Continue ",  .x = 504, .y = 420, .align = C},
}};
constexpr std::array<ResultLine, 2> kQuickWin{{
    {.words = "Great !!!",            .x = 504, .y = 168, .align = C},
    {.words = " Press to Continue ",  .x = 287, .y = 420, .align = L},
}};
// clang-format on

constexpr shell::FirstWinPanel kFirstWin{
    .middleX = 504, .top = 8, .rewardX = 374, .pressAt = {287, 420}};

runtime::TextStyle textStyle() {
    runtime::TextStyle style;
    style.font = "font8";
    style.color = runtime::kGreen;
    return style;
}

// Row 4, column c of TAB_LOCK, if c names an opponent.
const int* challengeFlag(const state::GameValues& g, int c) {
    const auto& row = g.profile.TAB_LOCK[static_cast<std::size_t>(state::Lock_Row_Challenge)];
    if (c < 0 || c >= static_cast<int>(g.challenge.B_M.size())) return nullptr;
    return &row[static_cast<std::size_t>(c)];
}
int* challengeFlag(state::GameValues& g, int c) {
    return const_cast<int*>(challengeFlag(std::as_const(g), c));
}

bool anySettled(const runtime::World& world) {
    for (const char* kind :
         {MATCH_Return_MenuMatch_Lost::kKind, MATCH_Return_MenuMatch_Vict::kKind}) {
        for (const runtime::Object* o : world.all(kind)) {
            if (static_cast<const ResultButton*>(o)->settled()) return true;
        }
    }
    return false;
}

bool career(const state::GameValues& g) {
    return g.shell.DEMO == state::PlayMode::Career;
}

// A career count or reward reaches the save file in the step that makes it, before the
// screen changes: the next save point may never come (the game closed on the next screen).
// Only career calls this, so quick play's preset skills in memory never reach the career's
// file. A failed save keeps the old file and play goes on with the profile in memory.
void keepCareer(runtime::World& world) {
    shell::Save_Parameters(world);
}

}  // namespace

void fixRewards(state::GameValues& g) {
    for (std::size_t c = 0; c < g.challenge.B_M.size(); ++c) {
        const int flag = *challengeFlag(g, static_cast<int>(c));
        g.challenge.B_M[c] =
            flag == 0 ? state::Bonus_Entry{kBonusSkill, kBonusSkill, kBonusSkill,    kBonusSkill,
                                           kBonusSkill, kBonusSkill, CPU_Bonus_XP[c]}
                      : state::Bonus_Entry{};
    }
}

void payReward(state::GameValues& g, const state::Bonus_Entry& reward) {
    state::raiseCount(g.profile.XP.Clear, reward.Clear);
    state::raiseCount(g.profile.XP.Drop, reward.Drop);
    state::raiseCount(g.profile.XP.Drive, reward.Drive);
    state::raiseCount(g.profile.XP.Serve, reward.Serve);
    state::raiseCount(g.profile.XP.Speed, reward.Speed);
    state::raiseCount(g.profile.XP.Stamina, reward.Stamina);
    state::raiseCount(g.profile.XP_General, reward.XP);
}

void GEST_BONUS_MATCH_CHALLENGE::create() {
    depth = kTextDepth;
    fixRewards(values());
}

void GEST_BONUS_MATCH_CHALLENGE::draw(runtime::Canvas& canvas) const {
    const auto& g = values();
    if (world().exists(MATCH_Return_MenuMatch_Lost::kKind)) {
        shell::drawResultLines(canvas, kLost, textStyle());
        return;
    }
    if (!world().exists(MATCH_Return_MenuMatch_Vict::kKind)) return;
    const int* flag = challengeFlag(g, g.shell.CPU_ADV);
    if (flag != nullptr && *flag == 0) {
        shell::drawFirstWin(canvas, kFirstWin,
                            g.challenge.B_M[static_cast<std::size_t>(g.shell.CPU_ADV)],
                            textStyle());
    } else {
        shell::drawResultLines(canvas, kRepeatWin, textStyle());
    }
}

void GEST_BONUS_MATCH_CHALLENGE_DEMO::create() {
    depth = kTextDepth;
}

void GEST_BONUS_MATCH_CHALLENGE_DEMO::draw(runtime::Canvas& canvas) const {
    if (world().exists(MATCH_Return_MenuMatch_Lost::kKind)) {
        shell::drawResultLines(canvas, kLost, textStyle());
    } else if (world().exists(MATCH_Return_MenuMatch_Vict::kKind)) {
        shell::drawResultLines(canvas, kQuickWin, textStyle());
    }
}

void ResultButton::create() {
    PictureButton::create();
    depth = kButtonDepth;
}

void ResultButton::act() {
    // Every press starts the wait again; once settled, the screen is on its way out.
    if (!settled_) timer[0] = wait_;
}

void ResultButton::onTimer(int t) {
    if (t != 0 || settled_) return;
    settled_ = true;
    settle();
}

void MATCH_Return_MenuMatch_Lost::settle() {
    auto& g = values();
    g.match.victory = state::Victory::Running;
    if (!career(g)) {
        world().goTo(kMatchSetupDemoScreen);
        return;
    }
    state::raiseCount(g.profile.Player_Lost, 1);
    keepCareer(world());
    world().goTo(kMatchSetupScreen);
}

void MATCH_Return_MenuMatch_Vict::settle() {
    auto& g = values();
    g.match.victory = state::Victory::Running;
    if (!career(g)) {
        world().goTo(kMatchSetupDemoScreen);
        return;
    }
    state::raiseCount(g.profile.Player_Wins, 1);
    // Only the career overlay fixed a reward to pay.
    int* flag = challengeFlag(g, g.shell.CPU_ADV);
    if (flag != nullptr && world().exists(GEST_BONUS_MATCH_CHALLENGE::kKind)) {
        *flag = 1;
        payReward(g, g.challenge.B_M[static_cast<std::size_t>(g.shell.CPU_ADV)]);
    }
    keepCareer(world());
    world().goTo(kMatchSetupScreen);
}

void Match_Quit::create() {
    PictureButton::create();
    depth = kQuitDepth;
}

void Match_Quit::act() {
    // One quit counts one loss, however many fingers land on it; and a match whose result
    // has just been settled is not also lost.
    if (left_ || anySettled(world())) return;
    left_ = true;
    auto& g = values();
    if (career(g)) {
        state::raiseCount(g.profile.Player_Lost, 1);
        keepCareer(world());
        world().goTo(shell::kMainMenuScreen);
    } else {
        world().goTo(shell::kStartScreen);
    }
}

void Return_Match::create() {
    PictureButton::create();
    depth = kQuitDepth;
}

void Return_Match::act() {
    // A settled result has already been counted: the way out goes on, not a new game.
    if (anySettled(world())) return;
    world().restart();
}

void registerResults(runtime::Catalog& catalog) {
    catalog.addKind<GEST_BONUS_MATCH_CHALLENGE>();
    catalog.addKind<GEST_BONUS_MATCH_CHALLENGE_DEMO>();
    catalog.addKind<MATCH_Return_MenuMatch_Lost>();
    catalog.addKind<MATCH_Return_MenuMatch_Vict>();
    catalog.addKind<Match_Quit>();
    catalog.addKind<Return_Match>();
}

}  // namespace challenge
