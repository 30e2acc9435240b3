#include "challenge/handoff.h"

#include "challenge/opponents.h"
#include "challenge/skill_fields.h"

namespace challenge {

namespace {
constexpr const char* kMatchScreen = "MATCH_CHALLENGE";

constexpr bool inRange(int i, int size) {
    return i >= 0 && i < size;
}
}  // namespace

void handOffOpponent(state::GameValues& g, const state::CPU_Entry& row) {
    g.Pays_ADV = row.name;
    g.Pays_ADV_Abv = row.code;
    g.Pays_ADV_Flag = row.flag;
    g.ADV_Color = row.outfit;
    g.niveau_ADV = row.level;
    spreadSkills(g, row.skills, kOpponentSkillFields);
}

void handOffPreset(state::GameValues& g, const state::CPU_Entry& row) {
    g.username = row.name;
    g.Pays_Abv = row.code;
    g.Pays_Player = row.flag;
    g.JO_Color = row.outfit;
    spreadSkills(g, row.skills, kUserSkillFields);
}

void Confirm_Menu_Match::act() {
    auto& g = values();
    g.Open_Floor = 0;
    // The thresholds decide, not the row's lock lines.
    const int c = g.CPU_ADV;
    if (!isOpen(c, g.XP_General)) return;
    handOffOpponent(g, g.TAB_CPU[static_cast<std::size_t>(c)]);
    g.username = g.Player_Name;
    g.JO_Color = 2;
    world().goTo(kMatchScreen);
}

void Confirm_Menu_Match_Demo::act() {
    auto& g = values();
    g.Open_Floor = 0;
    if (inRange(g.POINTS_FLAG, kGameLengths)) {
        g.PointsMAX = g.TAB_POINTS[static_cast<std::size_t>(g.POINTS_FLAG)];
    }
    if (!inRange(g.CPU_ADV, kQuickOpponents) || !inRange(g.PLAYER_FLAG, kPresets)) return;
    handOffOpponent(g, g.TAB_CPU[static_cast<std::size_t>(g.CPU_ADV)]);
    handOffPreset(g, g.TAB_PLAYER[static_cast<std::size_t>(g.PLAYER_FLAG)]);
    g.DEMO = 1;
    world().goTo(kMatchScreen);
}

void registerHandOff(runtime::Catalog& catalog) {
    catalog.addKind<Confirm_Menu_Match>();
    catalog.addKind<Confirm_Menu_Match_Demo>();
}

}  // namespace challenge
