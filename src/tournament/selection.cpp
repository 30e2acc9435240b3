/*
 * Runs the career and quick-play screens on which an Open is chosen, up to the jump to the
 * bracket. Entering a screen resets the choice indexes in the shared GameValues and then fills the
 * card rows. Drawing and the PLAY buttons read those same values back. CPU_ADV holds the choice on
 * both screens, but in career it is the Open's own number and in quick play a row of
 * kQuickOpenShown. PLAY stores the chosen Open's floor before it changes screen.
 */
#include "tournament/selection.h"

#include <cmath>

#include "challenge/handoff.h"
#include "challenge/opponents.h"
#include "challenge/setup_drawing.h"
#include "challenge/setup_screens.h"
#include "shell/back_buttons.h"
#include "tournament/bracket_screens.h"
#include "tournament/open_cards.h"
#include "tournament/open_table.h"
#include "tournament/selection_drawing.h"

namespace tournament {

namespace {

// Clock units added per step: the career clock wraps after about 934 steps (840 / 0.9), the
// quick-play clock after about 1400 (840 / 0.6).
constexpr double kCareerClockStep = 0.9;
constexpr double kQuickClockStep = 0.6;
// A multiple of every animated picture's frame count, so no animation jumps at the wrap.
constexpr double kClockWrap = 840;
// The screen's own drawing lies under its buttons.
constexpr double kControllerDepth = 100;
// The preset's preview frame and preview, before the panel's offset.
constexpr runtime::Vec2 kPresetFrame{105, 895};
constexpr runtime::Vec2 kPresetPreview{105, 900};

// The sign is tested before the cast, so signed and unsigned are not compared. With size 2,
// indexes 0 and 1 pass while -1 and 2 fail; an empty table fails every index.
constexpr bool inRange(int i, std::size_t size) {
    return i >= 0 && static_cast<std::size_t>(i) < size;
}

}  // namespace

void resetCareerChoice(state::GameValues& g) {
    g.challenge.i_D = challenge::kPanelOffset;
    g.shell.CPU_ADV = 0;
    g.opponentSetup.ADV_Color = 0;
    g.opponentSetup.Clear_ADV = 0;
    g.opponentSetup.A_Drop = 0;
    g.opponentSetup.A_Drive = 0;
    g.opponentSetup.A_Serve = 0;
    g.opponentSetup.A_Stamina = 0;
}

// Zero in PLAYER_FLAG and POINTS_FLAG selects the first preset and the first game length.
void resetQuickChoice(state::GameValues& g) {
    resetCareerChoice(g);
    g.challenge.PLAYER_FLAG = 0;
    g.challenge.POINTS_FLAG = 0;
    g.profile.JO_Color = 0;
    g.opponentSetup.niveau_ADV = 0;
}

// A locked Open still gets its town, so only its card differs. The lock is judged once, on entry,
// and PLAY_Tournoi::act asks openIsOpen again.
void buildCareerCards(state::GameValues& g) {
    auto& t = g.tournament;
    for (int i = 0; i < state::kOpens; ++i) {
        const std::size_t row = static_cast<std::size_t>(i);
        t.TAB_MAP[row] = open(i).town;
        t.TAB_GAME[row] = openIsOpen(i, g.profile.XP_General) ? openCard(i) : lockedCard(i);
    }
}

// Rows are numbered by place in kQuickOpenShown, not by Open. Rows beyond its size keep what they
// held.
void buildQuickCards(state::GameValues& g) {
    auto& t = g.tournament;
    for (std::size_t row = 0; row < kQuickOpenShown.size(); ++row) {
        const int shown = kQuickOpenShown[row];
        t.TAB_MAP[row] = open(shown).town;
        t.TAB_GAME[row] = openCard(shown);
    }
}

void SelectionController::create() {
    depth = kControllerDepth;
}

// fmod keeps the remainder at the wrap, so the pace stays even: 839.7 + 0.9 gives 0.6, not 0.
void SelectionController::step() {
    clock_ = std::fmod(clock_ + clockStep_, kClockWrap);
}

GESTION_MENU_TOURNOI::GESTION_MENU_TOURNOI() : SelectionController(kCareerClockStep) {}

void GESTION_MENU_TOURNOI::create() {
    SelectionController::create();
    resetCareerChoice(values());
    buildCareerCards(values());
}

void GESTION_MENU_TOURNOI::draw(runtime::Canvas& canvas) const {
    drawSelection(canvas, values(), kCareerCard, clock());
}

TOURNOI_GESTION_MENU::TOURNOI_GESTION_MENU() : SelectionController(kQuickClockStep) {}

void TOURNOI_GESTION_MENU::create() {
    SelectionController::create();
    auto& g = values();
    resetQuickChoice(g);
    buildQuickCards(g);
    challenge::loadQuickPlayPresets(g);
}

// An index outside the table falls back to row 0, so the panel still has a preset to draw; this
// needs at least one row. The result refers into TAB_PLAYER and is not a copy.
const state::CPU_Entry& TOURNOI_GESTION_MENU::preset() const {
    const auto& presets = values().challenge.TAB_PLAYER;
    const int pick = values().challenge.PLAYER_FLAG;
    return presets[inRange(pick, presets.size()) ? static_cast<std::size_t>(pick) : 0];
}

// The percentages are worked out anew on each call, so a changed PLAYER_FLAG shows without the
// selector having to report it.
void TOURNOI_GESTION_MENU::lateStep() {
    values().card.P.assign(shell::skillPercents(preset().skills));
}

void TOURNOI_GESTION_MENU::draw(runtime::Canvas& canvas) const {
    const auto& g = values();
    drawSelection(canvas, g, kQuickCard, clock());
    challenge::drawUserPanel(canvas, challenge::presetSide(preset()), kPresetFrame, kPresetPreview,
                             g.challenge.i_D, clock());
    challenge::drawGameLength(canvas, g);
}

// On a locked Open the press changes neither the floor nor the screen.
void PLAY_Tournoi::act() {
    auto& g = values();
    const int c = g.shell.CPU_ADV;
    if (!openIsOpen(c, g.profile.XP_General)) return;
    g.match.Open_Floor = open(c).floor;
    world().goTo(kBracketStartScreen);
}

// A game length out of range leaves PointsMAX as it was and play goes on; a preset or Open out of
// range stops the start.
void PLAY_Tournoi_Demo::act() {
    auto& g = values();
    const auto& c = g.challenge;
    if (inRange(c.POINTS_FLAG, c.TAB_POINTS.size())) {
        g.match.PointsMAX = c.TAB_POINTS[static_cast<std::size_t>(c.POINTS_FLAG)];
    }
    // Checked before the first write to the profile, so a refused start leaves the user's name and
    // skills alone.
    if (!inRange(c.PLAYER_FLAG, c.TAB_PLAYER.size()) ||
        !inRange(g.shell.CPU_ADV, kQuickOpenShown.size()))
        return;
    const state::CPU_Entry& preset = c.TAB_PLAYER[static_cast<std::size_t>(c.PLAYER_FLAG)];
    // The bracket names the user after the profile, so the preset's surname goes there.
    g.profile.Player_Name = preset.name;
    challenge::writePresetOverProfile(g, preset);
    // TOURNOI_Vict::settle reads this mode after a won final and, outside career, leaves without
    // counting, paying or saving.
    g.shell.DEMO = state::PlayMode::QuickPlay;
    // CPU_ADV is a row here, so shownOpen has to translate it; open() would take it for an Open
    // number.
    g.match.Open_Floor = shownOpen(g.shell.CPU_ADV, true).floor;
    world().goTo(kBracketStartScreen);
}

void registerSelection(runtime::Catalog& catalog) {
    catalog.addKind<GESTION_MENU_TOURNOI>();
    catalog.addKind<TOURNOI_GESTION_MENU>();
    catalog.addKind<TOURNOI_Select_Open>();
    catalog.addKind<TOURNOI_Select_Open_Demo2>();
    catalog.addKind<PLAY_Tournoi>();
    catalog.addKind<PLAY_Tournoi_Demo>();

    runtime::Screen career;
    career.name = kSelectionScreen;
    career.objects = {
        {GESTION_MENU_TOURNOI::kKind, 0, 0},
        {TOURNOI_Select_Open::kKind, kSelectOpenAt.x, kSelectOpenAt.y},
        {PLAY_Tournoi::kKind, challenge::kPlayAt.x, challenge::kPlayAt.y},
        {shell::Return::kKind, challenge::kBackAt.x, challenge::kBackAt.y},
    };
    catalog.addScreen(std::move(career));

    // The quick-play main menu's tournament button and the start screen's item lead to the
    // same screen under two names.
    for (const char* name : {kSelectionDemo2Screen, kSelectionDemoScreen}) {
        // Built afresh on each pass, because the screen is moved into the catalog at the end.
        runtime::Screen quick;
        quick.name = name;
        quick.objects = {
            {TOURNOI_GESTION_MENU::kKind, 0, 0},
            {TOURNOI_Select_Open_Demo2::kKind, kSelectOpenAt.x, kSelectOpenAt.y},
            {challenge::MATCH_Select_Player::kKind, challenge::kPlayerChangeAt.x,
             challenge::kPlayerChangeAt.y},
            {challenge::MATCH_Select_Points::kKind, challenge::kPointsChangeAt.x,
             challenge::kPointsChangeAt.y},
            {PLAY_Tournoi_Demo::kKind, challenge::kPlayAt.x, challenge::kPlayAt.y},
            {shell::Return_Training_Demo::kKind, challenge::kBackAt.x, challenge::kBackAt.y},
        };
        catalog.addScreen(std::move(quick));
    }
}

}  // namespace tournament
