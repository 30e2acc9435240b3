#include "challenge/results.h"

#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "challenge/reward_amounts.h"
#include "challenge/setup_screens.h"
#include "shell/main_menu.h"
#include "shell/profile.h"
#include "shell/start_menu.h"
#include "state/game_values.h"

namespace challenge {

namespace {

constexpr runtime::Color kGreen{0, 255, 0, 255};
// Above the court and its players; the texts above their button.
constexpr double kButtonDepth = -900;
constexpr double kTextDepth = -950;
constexpr double kQuitDepth = -1000;

enum class Result { Lost, FirstWin, RepeatWin, QuickWin };

struct Line {
    Result result;
    std::string_view words;
    double x;
    double y;  // the text's top
    runtime::Align align;
    Amount amount;
};

constexpr auto C = runtime::Align::Center;
constexpr auto L = runtime::Align::Left;

// clang-format off
constexpr std::array<Line, 18> kLines{{
    {Result::Lost,      "Try Again !",             504, 168, C, Amount::None},
    {Result::Lost,      " Press to Continue ",     504, 420, C, Amount::None},
    {Result::FirstWin,  "Great !!!",               504,   8, C, Amount::None},
    {Result::FirstWin,  "You win many XP points:", 504,  48, C, Amount::None},
    {Result::FirstWin,  " Clear XP",               374,  88, L, Amount::Clear},
    {Result::FirstWin,  " Drop  XP",               374, 128, L, Amount::Drop},
    {Result::FirstWin,  " Drive XP",               374, 168, L, Amount::Drive},
    {Result::FirstWin,  " Serve XP",               374, 208, L, Amount::Serve},
    {Result::FirstWin,  " Speed XP",               374, 248, L, Amount::Speed},
    {Result::FirstWin,  " Stamina XP",             374, 288, L, Amount::Stamina},
    {Result::FirstWin,  " EXP",                    374, 328, L, Amount::XP},
    {Result::FirstWin,  " Press to Continue ",     287, 420, L, Amount::None},
    {Result::RepeatWin, "Great !!!",               504,   8, C, Amount::None},
    {Result::RepeatWin, "But You have already",    504, 168, C, Amount::None},
    {Result::RepeatWin, "won this stage",          504, 208, C, Amount::None},
    {Result::RepeatWin, " Press to Continue ",     504, 420, C, Amount::None},
    {Result::QuickWin,  "Great !!!",               504, 168, C, Amount::None},
    {Result::QuickWin,  " Press to Continue ",     287, 420, L, Amount::None},
}};
// clang-format on

void drawLines(runtime::Canvas& canvas, Result result, const state::Bonus_Entry& reward) {
    runtime::TextStyle style;
    style.font = "font8";
    style.color = kGreen;
    for (const Line& line : kLines) {
        if (line.result != result) continue;
        style.align = line.align;
        canvas.text(line.x, line.y, withAmount(reward, line.amount, line.words), style);
    }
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

void addCapped(int& to, int amount) {
    const long long sum = static_cast<long long>(to) + amount;
    to = sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                               : static_cast<int>(sum);
}

void payReward(state::GameValues& g, const state::Bonus_Entry& reward) {
    addCapped(g.profile.XP.Clear, reward.Clear);
    addCapped(g.profile.XP.Drop, reward.Drop);
    addCapped(g.profile.XP.Drive, reward.Drive);
    addCapped(g.profile.XP.Serve, reward.Serve);
    addCapped(g.profile.XP.Speed, reward.Speed);
    addCapped(g.profile.XP.Stamina, reward.Stamina);
    addCapped(g.profile.XP_General, reward.XP);
}

void GEST_BONUS_MATCH_CHALLENGE::create() {
    depth = kTextDepth;
    fixRewards(values());
}

void GEST_BONUS_MATCH_CHALLENGE::draw(runtime::Canvas& canvas) const {
    const auto& g = values();
    if (world().exists(MATCH_Return_MenuMatch_Lost::kKind)) {
        drawLines(canvas, Result::Lost, {});
        return;
    }
    if (!world().exists(MATCH_Return_MenuMatch_Vict::kKind)) return;
    const int* flag = challengeFlag(g, g.shell.CPU_ADV);
    if (flag != nullptr && *flag == 0) {
        drawLines(canvas, Result::FirstWin,
                  g.challenge.B_M[static_cast<std::size_t>(g.shell.CPU_ADV)]);
    } else {
        drawLines(canvas, Result::RepeatWin, {});
    }
}

void GEST_BONUS_MATCH_CHALLENGE_DEMO::create() {
    depth = kTextDepth;
}

void GEST_BONUS_MATCH_CHALLENGE_DEMO::draw(runtime::Canvas& canvas) const {
    if (world().exists(MATCH_Return_MenuMatch_Lost::kKind)) {
        drawLines(canvas, Result::Lost, {});
    } else if (world().exists(MATCH_Return_MenuMatch_Vict::kKind)) {
        drawLines(canvas, Result::QuickWin, {});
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
    addCapped(g.profile.Player_Lost, 1);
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
    addCapped(g.profile.Player_Wins, 1);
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
        addCapped(g.profile.Player_Lost, 1);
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
