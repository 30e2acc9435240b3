#include "state/game_values.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "support/harness.h"

namespace {

using state::GameValues;

// Every dumped value's name, in the order dumps and hashes read them; typed from the dump
// of the game before its values were split into sections. Scripts and outside checks read
// these names, so this list only grows on purpose.
const std::vector<std::string> kDumpKeys{
    "Player_Name",
    "Pays_Player",
    "Pays_Abv",
    "XP_Clear",
    "XP_Drop",
    "XP_Drive",
    "XP_Serve",
    "XP_Speed",
    "XP_Stamina",
    "XP_General",
    "JO_Color",
    "TAB_LOCK",
    "Player_Wins",
    "Player_Lost",
    "Player_T_Wins",
    "username",
    "locale",
    "DEMO",
    "CPU_ADV",
    "Pays_ADV",
    "Pays_ADV_Abv",
    "Pays_ADV_Flag",
    "ADV_Color",
    "niveau_ADV",
    "Clear_ADV",
    "A_Drop",
    "A_Drive",
    "A_Stamina",
    "vitesse_ADV",
    "ADV_IA",
    "A_Serve",
    "scorej",
    "scoreadv",
    "serviceover",
    "victory",
    "faute",
    "PointsMAX",
    "Open_Floor",
    "Old_Cligno",
    "Cligno",
    "i_Coup",
    "i_SO",
    "i_SO1",
    "i_SO2",
    "myTime",
    "myTime1",
    "myTime2",
    "fanion_Hitbox_Circle",
    "fanion_Hitbox_Circle_ADV",
    "fanion_Hitbox_LineVORCO",
    "derniercoup",
    "st1",
    "fanion",
    "scoreIN",
    "scoreOUT",
    "i_In",
    "i_Out",
    "i_VO_Compteur",
    "nb",
    "NB_LEVEL",
    "loterie_Serve",
    "loterie_Clear_Adv",
    "loterie_Drop_Adv",
    "loterie_Drive_Adv",
    "loterie_Clear_Exp",
    "loterie_Drop_Exp",
    "loterie_Drive_Exp",
    "B_T",
    "JO_stamina_depart",
    "JO_stamina",
    "JO_stamina_ratio",
    "c_stamina_JO",
    "c_fatigue",
    "XP_Clear_Seuil",
    "XP_Drop_Seuil",
    "XP_Drive_Seuil",
    "XP_Serve_Seuil",
    "XP_Speed_Seuil",
    "XP_Clear_Virtuel",
    "XP_Drop_Virtuel",
    "XP_Drive_Virtuel",
    "XP_Serve_Virtuel",
    "XP_Speed_Virtuel",
    "ADV_stamina_depart",
    "ADV_stamina",
    "ADV_stamina_ratio",
    "c_stamina_ADV",
    "c_fatigue_ADV",
    "XP_ADV_Clear_Seuil",
    "XP_ADV_Drop_Seuil",
    "XP_ADV_Drive_Seuil",
    "XP_ADV_Speed_Seuil",
    "XP_ADV_Clear_Virtuel",
    "XP_ADV_Drop_Virtuel",
    "XP_ADV_Drive_Virtuel",
    "XP_ADV_Speed_Virtuel",
    "ADV_Hit_Damage",
    "Y_Clear",
    "Y_Drop",
    "Y_Smash",
    "Y_Drop_serv",
    "i_L1",
    "i_L2",
    "i_L3",
    "i_L4",
    "ADV_strategie",
    "ADV_DEF_STRATEGIE",
    "ADV_SERV_STRATEGIE",
    "ADV_SERV_X",
    "ADV_SERV_Y",
    "fanion_CC",
    "JO_Position",
    "ADV_ANIM",
    "profondeur",
    "variation",
    "i_Pair",
    "Joystick_Val",
    "input",
    "Rplus",
    "Rmoins",
    "JO_Y_Drop",
    "JO_Y_Smash",
    "JO_Y_Clear",
    "i_CFx",
    "i_CFy",
    "JO_Lim",
    "i_Serv",
    "varjsf",
    "JO_Hit_Damage",
    "JO_ANIM",
    "CTE",
    "deltaX",
    "deltaY",
    "deltax",
    "deltay",
    "i_Disc",
    "i_Timing",
    "fanion_Timing",
    "feu_vert",
    "PLAYER_FLAG",
    "POINTS_FLAG",
    "TAB_CPU",
    "TAB_PLAYER",
    "TAB_POINTS",
    "i_D",
    "B_M",
    "TAB_GAME",
    "TAB_MAP",
    "HS",
    "TT",
    "SH",
    "P",
    "G",
    "TAB_RESULT",
    "n",
    "j",
    "k",
    "m",
    "n_Init",
    "j_Init",
    "i_Tour",
    "Player_define",
    "Player_IA",
    "Player_Level",
    "B_TR",
    "NB_FLAG",
    "menu",
    "horz",
    "vert",
    "P_Clear",
    "P_Drop",
    "P_Drive",
    "P_Serve",
    "P_Speed",
    "P_Stamina",
    "NbMatchs",
    "Rate",
    "Ttotal",
    "TMtotal",
    "TC",
    "TD",
    "TH",
    "TS",
    "TM",
    "Curseur",
    "Tab_HELP",
};

std::vector<std::string> dumpedNames(const GameValues& v) {
    std::vector<std::string> names;
    GameValues::visit(v, [&](const char* name, const auto&) { names.emplace_back(name); });
    return names;
}

TEST(GameValuesVisit, NamesEveryDumpedValueInTheDumpsOrder) {
    const GameValues v;
    EXPECT_EQ(dumpedNames(v), kDumpKeys);
}

TEST(GameValuesVisit, NamesNoValueTwice) {
    const GameValues v;
    const std::vector<std::string> names = dumpedNames(v);
    const std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size());
}

// The sections list as many members as they hold (the build checks that); here each
// listed member is a different one, so every member is reached exactly once.
TEST(GameValuesFields, ReachEveryMemberOnce) {
    GameValues v;
    std::set<const void*> seen;
    int reached = 0;
    auto at = [&](auto, const auto& member) {
        seen.insert(&member);
        ++reached;
    };
    state::walkFields(v, at);
    EXPECT_EQ(static_cast<int>(seen.size()), reached);
}

// The values dumps leave out: working tables and layout that follow from the screen, and
// the opponent's serve penalty, which it does not have.
TEST(GameValuesFields, LeaveOutOfDumpsExactlyTheseMembers) {
    GameValues v;
    const std::set<const void*> expected{
        &v.shell.Translation_Table,
        &v.shell.L_Txt1,
        &v.shell.L_Txt2,
        &v.shell.H_Txt1,
        &v.shell.H_Txt2,
        &v.shell.H_Txt3,
        &v.shell.H_Txt4,
        &v.shell.H_Txt5,
        &v.shell.H_Txt6,
        &v.shell.H_Txt7,
        &v.court.XL,
        &v.court.XR,
        &v.court.XM,
        &v.court.YH1,
        &v.court.YH2,
        &v.court.YM,
        &v.court.YL2,
        &v.court.YL1,
        &v.opponentFatigue.serveCeiling,
        &v.opponentFatigue.servePenalty,
    };
    std::set<const void*> left;
    auto at = [&](auto name, const auto& member) {
        if constexpr (std::is_same_v<decltype(name), state::NotDumped>) left.insert(&member);
    };
    state::walkFields(v, at);
    EXPECT_EQ(left, expected);
}

// The member counter behind the build's check, on the kinds of members the sections hold.
struct Counted {
    int number = 0;
    double real = 1;
    std::string text = "x";
    std::array<std::string, 3> texts{};
    state::Skills skills;  // an aggregate member counts once
    state::InputRecord record;
    state::TranslationTable table;
};
static_assert(state::memberCount<Counted>() == 7);
static_assert(state::memberCount<state::Skills>() == 6);
static_assert(state::memberCount<state::Fatigue>() == 15);

// A fresh game's dump keeps one flat object of the game's names, whatever the sections.
TEST(GameValuesDump, ValuesAreOneFlatObjectOfTheGamesNames) {
    testing_support::Harness h;
    const nlohmann::json values = h.session().dump()["values"];
    ASSERT_TRUE(values.is_object());
    std::set<std::string> keys;
    for (const auto& item : values.items()) keys.insert(item.key());
    EXPECT_EQ(keys, std::set<std::string>(kDumpKeys.begin(), kDumpKeys.end()));
    EXPECT_EQ(values["XP_Clear"], 0);
    EXPECT_EQ(values["c_fatigue"], 90);
    EXPECT_EQ(values["c_fatigue_ADV"], 70);
    EXPECT_EQ(values["PointsMAX"], 21);
}

// The coded values dump as the game's numbers, as they did when they were plain ints.
TEST(GameValuesDump, CodedValuesDumpAsTheGamesNumbers) {
    testing_support::Harness h;
    auto& v = h.values();
    v.match.serviceover = state::ServiceOver::UserServes;
    v.match.victory = state::Victory::OpponentWon;
    v.shell.DEMO = state::PlayMode::Career;
    const nlohmann::json values = h.session().dump()["values"];
    EXPECT_EQ(values["serviceover"], 2);
    EXPECT_EQ(values["victory"], 1);
    EXPECT_EQ(values["DEMO"], 0);
}

}  // namespace
