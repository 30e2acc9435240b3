/*
 * Copies the chosen table rows into the state and then opens the single match screen. Both confirm
 * actions share handOffOpponent; the quick one also puts a preset in the player's place.
 */
#include "challenge/handoff.h"

#include "challenge/opponents.h"
#include "challenge/skill_fields.h"
#include "play/match_screens.h"

namespace challenge {

namespace {
constexpr bool inRange(int i, int size) {
    return i >= 0 && i < size;
}
}  // namespace

void handOffOpponent(state::GameValues& g, const state::CPU_Entry& row) {
    g.opponentSetup.Pays_ADV = row.name;
    g.opponentSetup.Pays_ADV_Abv = row.code;
    g.opponentSetup.Pays_ADV_Flag = row.flag;
    g.opponentSetup.ADV_Color = row.outfit;
    g.opponentSetup.niveau_ADV = row.level;
    spreadOpponentSkills(g.opponentSetup, row.skills);
}

// Overwrites the profile's own country code, flag, outfit and skills; nothing here keeps the old
// values.
void writePresetOverProfile(state::GameValues& g, const state::CPU_Entry& row) {
    g.profile.Pays_Abv = row.code;
    g.profile.Pays_Player = row.flag;
    g.profile.JO_Color = row.outfit;
    g.profile.XP.assign(row.skills);
}

void handOffPreset(state::GameValues& g, const state::CPU_Entry& row) {
    g.shell.username = row.name;
    writePresetOverProfile(g, row);
}

void Confirm_Menu_Match::act() {
    auto& g = values();
    g.match.Open_Floor = 0;
    // The thresholds decide, not the row's lock lines.
    const int c = g.shell.CPU_ADV;
    // Comes before the table is indexed; a locked opponent leaves the user on this screen with
    // only Open_Floor changed.
    if (!isOpen(c, g.profile.XP_General)) return;
    handOffOpponent(g, g.challenge.TAB_CPU[static_cast<std::size_t>(c)]);
    g.shell.username = g.profile.Player_Name;
    g.profile.JO_Color = 2;
    world().goTo(play::kSingleMatchScreen);
}

void Confirm_Menu_Match_Demo::act() {
    auto& g = values();
    g.match.Open_Floor = 0;
    // An index out of range keeps the PointsMAX already set and does not stop the match.
    if (inRange(g.challenge.POINTS_FLAG, kGameLengths)) {
        g.match.PointsMAX =
            g.challenge.TAB_POINTS[static_cast<std::size_t>(g.challenge.POINTS_FLAG)];
    }
    // Both choices are checked before either row is copied, so a bad one never leaves just one
    // side set.
    if (!inRange(g.shell.CPU_ADV, kQuickOpponents) || !inRange(g.challenge.PLAYER_FLAG, kPresets))
        return;
    handOffOpponent(g, g.challenge.TAB_CPU[static_cast<std::size_t>(g.shell.CPU_ADV)]);
    handOffPreset(g, g.challenge.TAB_PLAYER[static_cast<std::size_t>(g.challenge.PLAYER_FLAG)]);
    g.shell.DEMO = state::PlayMode::QuickPlay;
    world().goTo(play::kSingleMatchScreen);
}

void registerHandOff(runtime::Catalog& catalog) {
    catalog.addKind<Confirm_Menu_Match>();
    catalog.addKind<Confirm_Menu_Match_Demo>();
}

}  // namespace challenge
