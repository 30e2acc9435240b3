/*
 * Runs the career and quick-play setup screens and registers them with their buttons. On entry a
 * controller resets the shared choices and fills the tables; after that the selectors change only
 * indexes in the game values. Each draw looks the chosen rows up again, so a new choice shows
 * without any message between button and controller.
 */
#include "challenge/setup_screens.h"

#include <cmath>

#include "challenge/handoff.h"
#include "challenge/opponents.h"
#include "challenge/selectors.h"
#include "challenge/setup_drawing.h"
#include "shell/back_buttons.h"
#include "shell/experience_level.h"
#include "shell/main_menu.h"
#include "shell/profile.h"

namespace challenge {

namespace {

// The markers, stars and previews step 0.6 sub-images a frame. The clock wraps where every
// animated picture's frame count divides it, so no animation jumps.
constexpr double kClockStep = 0.6;
constexpr double kClockWrap = 840;
// The screen's own drawing lies under its buttons.
constexpr double kControllerDepth = 100;

// fmod keeps what passes the wrap instead of dropping to 0: 839.8 steps to 840.4 and becomes 0.4,
// so the pace stays even.
double tick(double clock) {
    return std::fmod(clock + kClockStep, kClockWrap);
}

// An index outside the table, negative ones included, gives an empty row. That row is static so
// the returned reference stays valid.
const state::CPU_Entry& rowOf(const state::GameValues& g) {
    static const state::CPU_Entry kNone{};
    const std::size_t c = static_cast<std::size_t>(g.shell.CPU_ADV);
    return c < g.challenge.TAB_CPU.size() ? g.challenge.TAB_CPU[c] : kNone;
}

}  // namespace

// CPU_ADV is shared by both modes, so it must go back to 0: a career choice of 9 would otherwise
// point quick play at a row beyond its three opponents.
void resetChoice(state::GameValues& g) {
    g.challenge.i_D = kPanelOffset;
    g.shell.CPU_ADV = 0;
    g.profile.JO_Color = 0;
    g.opponentSetup.ADV_Color = 0;
    g.opponentSetup.niveau_ADV = 0;
    g.opponentSetup.Clear_ADV = 0;
    g.opponentSetup.A_Drop = 0;
    g.opponentSetup.A_Drive = 0;
    g.opponentSetup.A_Stamina = 0;
    g.opponentSetup.A_Serve = 0;
}

void SetupController::create() {
    depth = kControllerDepth;
    resetChoice(values());
}

void SetupController::step() {
    clock_ = tick(clock_);
}

// Worked out afresh from the concrete screen's user(), so a change of preset reaches the card
// without the selector knowing about it.
void SetupController::lateStep() {
    values().card.P.assign(shell::skillPercents(user().skills));
}

// The table is built on entry only; experience gained later opens no row until the screen is
// created again.
void GESTION_MENU_MATCH::create() {
    SetupController::create();
    buildCareerTable(values());
}

UserSide GESTION_MENU_MATCH::user() const {
    const auto& g = values();
    const shell::ExperienceLevel level = shell::experienceLevel(g.profile.XP_General);
    UserSide user;
    user.flag = g.profile.Pays_Player;
    user.name = g.profile.Player_Name;
    user.label = level.name;
    user.star = level.star;
    user.code = g.profile.Pays_Abv;
    user.preview = "JO_FWI_Bas_Noir";
    user.skills = shell::userSkills(g);
    return user;
}

void GESTION_MENU_MATCH::draw(runtime::Canvas& canvas) const {
    const auto& g = values();
    drawSetup(canvas, g, kCareerLayout, user(), rowOf(g), std::nullopt, clock());
}

// The base call clears the opponent choice, and the two flags here clear the preset and the
// length. Rows of TAB_CPU past 2 may still hold career data, but the selector cycles 0, 1, 2, 0
// and does not reach them.
void GESTION_MENU_MATCH_DEMO::create() {
    SetupController::create();
    auto& g = values();
    g.challenge.PLAYER_FLAG = 0;
    g.challenge.POINTS_FLAG = 0;
    loadQuickPlayPresets(g);
    loadQuickPlayOpponents(g);
}

// Unlike rowOf, a choice outside the table falls back to the first preset, not to an empty row.
const state::CPU_Entry& GESTION_MENU_MATCH_DEMO::preset() const {
    const auto& g = values();
    const std::size_t pick = static_cast<std::size_t>(g.challenge.PLAYER_FLAG);
    return g.challenge.TAB_PLAYER[pick < g.challenge.TAB_PLAYER.size() ? pick : 0];
}

UserSide GESTION_MENU_MATCH_DEMO::user() const {
    return presetSide(preset());
}

void GESTION_MENU_MATCH_DEMO::draw(runtime::Canvas& canvas) const {
    const auto& g = values();
    const state::CPU_Entry& p = preset();
    const runtime::Vec2 town{static_cast<double>(p.townX), static_cast<double>(p.townY)};
    drawSetup(canvas, g, kQuickLayout, user(), rowOf(g), town, clock());
}

// Placed on the career screen and not on the quick-play one, where a preset may lie over the
// profile in memory and a save would write it to the file.
void Return_Menu_Match::act() {
    // Saved whatever the screen shows; a failed save leaves the profile in memory.
    shell::Save_Parameters(world());
    world().goTo(shell::kMainMenuScreen);
}

// The screens list their objects by kind name; the selectors and PLAY buttons have register
// functions of their own, registerSelectors and registerHandOff.
void registerSetupScreens(runtime::Catalog& catalog) {
    catalog.addKind<GESTION_MENU_MATCH>();
    catalog.addKind<GESTION_MENU_MATCH_DEMO>();
    catalog.addKind<Return_Menu_Match>();

    runtime::Screen career;
    career.name = kMatchSetupScreen;
    career.objects = {
        {GESTION_MENU_MATCH::kKind, 0, 0},
        {MATCH_BArrow_Left_Adv::kKind, kArrowLeftAt.x, kArrowLeftAt.y},
        {MATCH_BArrow_Right_Adv::kKind, kArrowRightAt.x, kArrowRightAt.y},
        {Confirm_Menu_Match::kKind, kPlayAt.x, kPlayAt.y},
        {Return_Menu_Match::kKind, kBackAt.x, kBackAt.y},
    };
    catalog.addScreen(std::move(career));

    runtime::Screen quick;
    quick.name = kMatchSetupDemoScreen;
    quick.objects = {
        {GESTION_MENU_MATCH_DEMO::kKind, 0, 0},
        {MATCH_Select_Player::kKind, kPlayerChangeAt.x, kPlayerChangeAt.y},
        {MATCH_Select_CPU_Demo::kKind, kOpponentChangeAt.x, kOpponentChangeAt.y},
        {MATCH_Select_Points::kKind, kPointsChangeAt.x, kPointsChangeAt.y},
        {Confirm_Menu_Match_Demo::kKind, kPlayAt.x, kPlayAt.y},
        {shell::Return_Training_Demo::kKind, kBackAt.x, kBackAt.y},
    };
    catalog.addScreen(std::move(quick));
}

}  // namespace challenge
