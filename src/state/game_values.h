#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "state/joystick_direction.h"

namespace state {

// Rows of TAB_LOCK: the drills in Drill_Kind order, then challenges and tournaments.
constexpr int kLockRows = 6;
constexpr std::array<int, kLockRows> kLockRowWidths{4, 4, 4, 4, 16, 16};
constexpr int Lock_Row_Challenge = 4;
constexpr int Lock_Row_Tournament = 5;
constexpr int kTournaments = 16;

// The per-frame input record of a rally screen.
struct InputRecord {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool W_Size = false;
    bool X_Size = false;
    bool C_Size = false;
    bool W_Size_R = false;
    bool X_Size_R = false;
    bool C_Size_R = false;
};

// Challenge matches: one row of the opponent table TAB_CPU or of the preset players
// TAB_PLAYER. Each member's comment gives its column; columns 6 to 8 and 11 hold nothing.
struct CPU_Entry {
    int level = 0;                // 0: play level 1 to 4
    std::string lock1;            // 1: "" when open, "NOT AVAILABLE" when locked
    std::string name;             // 2: upper-case surname; "" when locked
    std::string code;             // 3: three-letter country code; "" when locked
    int flag = 0;                 // 4: Flag_Id of the code, or the locked placeholder
    std::string star;             // 5: the label's star picture
    std::string preview;          // 9: outfit preview picture
    int outfit = 0;               // 10: outfit colour
    std::array<int, 6> skills{};  // 12 to 17: Clear, Drop, Drive, Serve, Speed, Stamina
    std::string label;            // 18: "ROOKIE", "ADVANCED", "PRO", "MASTER"; "" when locked
    int townX = 0;                // 19
    int townY = 0;                // 20
    std::string lock2;            // 21: "" when open, "NEEDS <n> EXP" when locked

    friend bool operator==(const CPU_Entry&, const CPU_Entry&) = default;
    // For dumps: the row as its 22 columns, the empty ones null.
    template <class Json>
    friend void to_json(Json& j, const CPU_Entry& e) {
        j = Json::array({e.level,     e.lock1,     e.name,      e.code,      e.flag,
                         e.star,      nullptr,     nullptr,     nullptr,     e.preview,
                         e.outfit,    nullptr,     e.skills[0], e.skills[1], e.skills[2],
                         e.skills[3], e.skills[4], e.skills[5], e.label,     e.townX,
                         e.townY,     e.lock2});
    }
};

// One first-win reward: six skill amounts and an experience amount.
struct Bonus_Entry {
    int Clear = 0;
    int Drop = 0;
    int Drive = 0;
    int Serve = 0;
    int Speed = 0;
    int Stamina = 0;
    int XP = 0;

    friend bool operator==(const Bonus_Entry&, const Bonus_Entry&) = default;
    template <class Json>
    friend void to_json(Json& j, const Bonus_Entry& b) {
        j = Json{{"Clear", b.Clear}, {"Drop", b.Drop},       {"Drive", b.Drive}, {"Serve", b.Serve},
                 {"Speed", b.Speed}, {"Stamina", b.Stamina}, {"XP", b.XP}};
    }
};

// The language table: one row of texts per line of the file, and each key's first row.
struct TranslationTable {
    std::vector<std::vector<std::string>> locData;
    std::map<std::string, std::size_t, std::less<>> translations;
};

// The game-wide values: everything that outlives a screen. Names are the game's own.
struct GameValues {
    // Player_Profile
    std::string Player_Name = "PLAYER";
    int Pays_Player = 0;  // a Flag_Id; 0 is the default flag
    std::string Pays_Abv = "???";
    int XP_Clear = 0;
    int XP_Drop = 0;
    int XP_Drive = 0;
    int XP_Serve = 0;
    int XP_Speed = 0;
    int XP_Stamina = 0;
    int XP_General = 0;
    int JO_Color = 2;
    std::array<std::array<int, 16>, kLockRows> TAB_LOCK{};
    int Player_Wins = 0;
    int Player_Lost = 0;
    // Player_T150_Wins_0 .. Player_T500_Wins_15, by tournament index.
    std::array<int, kTournaments> Player_T_Wins{};

    // Shell
    std::string username;
    int locale = 0;
    TranslationTable Translation_Table;
    int DEMO = 1;  // Play_Mode: 0 career, 1 quick play
    int CPU_ADV = 0;
    double L_Txt1 = 160;
    double L_Txt2 = 280;
    double H_Txt1 = 180;
    double H_Txt2 = 360;
    double H_Txt3 = 520;
    double H_Txt4 = 680;
    double H_Txt5 = 840;
    double H_Txt6 = 1000;
    double H_Txt7 = 1160;

    // ADV_Setup
    std::string Pays_ADV;
    std::string Pays_ADV_Abv;
    int Pays_ADV_Flag = 0;
    int ADV_Color = 1;
    int niveau_ADV = 1;
    int Clear_ADV = 0;
    int A_Drop = 0;
    int A_Drive = 0;
    int A_Stamina = 0;
    int vitesse_ADV = 0;
    int ADV_IA = 0;
    int A_Serve = 0;

    // Match_State
    int scorej = 0;
    int scoreadv = 0;
    int serviceover = 0;
    int victory = 0;
    int faute = 0;
    int PointsMAX = 21;
    int Open_Floor = 0;
    int Old_Cligno = 0;
    int Cligno = 0;
    int i_Coup = 0;

    // Announcement flyers: per kind (service over, love all, play) whether its flyer shrinks
    // (0 full size, 1 shrinking) and its countdown in real seconds, set to 20 by the kind's
    // countdown object; only the first second below 20 is used.
    int i_SO = 0;
    int i_SO1 = 0;
    int i_SO2 = 0;
    double myTime = 0;
    double myTime1 = 0;
    double myTime2 = 0;

    // Court_Lines
    double XL = 309;
    double XR = 705;
    double XM = 511;
    double YH1 = 40;
    double YH2 = 433;
    double YM = 597;
    double YL2 = 755;
    double YL1 = 1154;

    // Rally_Flags
    int fanion_Hitbox_Circle = 0;
    int fanion_Hitbox_Circle_ADV = 0;
    int fanion_Hitbox_LineVORCO = 0;
    int derniercoup = 0;
    int st1 = 0;
    int fanion = 0;

    // Practice_Counters
    int scoreIN = 0;
    int scoreOUT = 0;
    int i_In = 0;
    int i_Out = 0;
    int i_VO_Compteur = 0;
    int nb = 0;
    int NB_LEVEL = 0;
    int loterie_Serve = 0;

    // JO_Fatigue (reset by each screen's JO_Stamina): the pool, its ratio in percent, the
    // effort counter and its threshold, each skill's penalty ceiling (Seuil) and penalty
    // (Virtuel).
    double JO_stamina_depart = 120;
    double JO_stamina = 120;
    double JO_stamina_ratio = 100;
    double c_stamina_JO = 0;
    double c_fatigue = 90;
    double XP_Clear_Seuil = 0;
    double XP_Drop_Seuil = 0;
    double XP_Drive_Seuil = 0;
    double XP_Serve_Seuil = 0;
    double XP_Speed_Seuil = 0;
    double XP_Clear_Virtuel = 0;
    double XP_Drop_Virtuel = 0;
    double XP_Drive_Virtuel = 0;
    double XP_Serve_Virtuel = 0;
    double XP_Speed_Virtuel = 0;

    // ADV_Fatigue (reset by each screen's Stamina_ADV): the opponent's twin of JO_Fatigue,
    // with no serve penalty. ADV_Hit_Damage is set by the opponent's creation.
    double ADV_stamina_depart = 120;
    double ADV_stamina = 120;
    double ADV_stamina_ratio = 100;
    double c_stamina_ADV = 0;
    double c_fatigue_ADV = 70;
    double XP_ADV_Clear_Seuil = 0;
    double XP_ADV_Drop_Seuil = 0;
    double XP_ADV_Drive_Seuil = 0;
    double XP_ADV_Speed_Seuil = 0;
    double XP_ADV_Clear_Virtuel = 0;
    double XP_ADV_Drop_Virtuel = 0;
    double XP_ADV_Drive_Virtuel = 0;
    double XP_ADV_Speed_Virtuel = 0;
    double ADV_Hit_Damage = 2;

    // The opponent (ADV), set by its creation: the base depths of its clear, drop, smash and
    // short serve; the direction limits of its running pictures; its coin, recovery choice,
    // serve choice and serve offsets; whether it reached the recovery zone in this flight; the
    // user's grid cell; and ADV_ANIM holds ADV_ANIM_0 .. ADV_ANIM_17, the pictures of the
    // outfit ADV_Color.
    double Y_Clear = 1004;
    double Y_Drop = 790;
    double Y_Smash = 832;
    double Y_Drop_serv = 918;
    double i_L1 = 20;
    double i_L2 = 160;
    double i_L3 = 200;
    double i_L4 = 340;
    int ADV_strategie = 0;
    int ADV_DEF_STRATEGIE = 0;
    int ADV_SERV_STRATEGIE = 0;
    int ADV_SERV_X = 0;
    int ADV_SERV_Y = 0;
    int fanion_CC = 0;
    int JO_Position = 0;
    std::array<std::string, 18> ADV_ANIM{};

    // The user's aim, court and controls
    double profondeur = 0;
    double variation = 0;
    int i_Pair = 1;
    JoyDirection Joystick_Val = JoyDirection::None;
    InputRecord input;

    // The user's player: set when it is created (JO_ANIM holds JO_ANIM_0 .. JO_ANIM_19,
    // the pictures of the outfit JO_Color), and its serve.
    double Rplus = 0.6;
    double Rmoins = 0.6;
    double JO_Y_Drop = 404;
    double JO_Y_Smash = 350;
    double JO_Y_Clear = 288;
    double i_CFx = 0;
    double i_CFy = 0;
    double JO_Lim = 11;
    int i_Serv = 0;
    int varjsf = 0;
    double JO_Hit_Damage = 2;
    std::array<std::string, 20> JO_ANIM{};

    // Shuttle flight: the speed added to the early rows of a returned serve's high arc.
    double CTE = 0;

    // Shuttle shadow (Ombre): the disc's far corner (deltaX, deltaY) and near corner (deltax,
    // deltay), in pixels right of and below the shuttle.
    double deltaX = 40;
    double deltaY = 40;
    double deltax = 20;
    double deltay = 20;

    // Timing feedback (CoordinationJOVO): the disc's measure this frame, the measure taken at
    // the last release within reach, whether it waits to be graded, whether the grader is armed.
    int i_Disc = 0;
    int i_Timing = 0;
    int fanion_Timing = 0;
    int feu_vert = 0;

    // QuickPlay_Presets selectors
    int PLAYER_FLAG = 0;
    int POINTS_FLAG = 0;

    // Challenge matches: the opponent table (16 career rows, or the 3 quick-play opponents
    // in rows 0 to 2), the preset players, the game lengths (row 0 of TAB_POINTS), as the
    // setup screens last wrote them; the setup screens' lower panel offset; the first-win
    // rewards B_M0_Clear .. B_M15_XP, B_M[c] for opponent c.
    std::array<CPU_Entry, 16> TAB_CPU{};
    std::array<CPU_Entry, 3> TAB_PLAYER{};
    std::array<int, 3> TAB_POINTS{};
    int i_D = 0;
    std::array<Bonus_Entry, 16> B_M{};

    // Player creation: the country being chosen (a Country_Table row) and the name grid's
    // cursor (menu 0 the character grid, 1 the DEL/END row; horz the column; vert the row).
    int NB_FLAG = 0;
    int menu = 0;
    int horz = 0;
    int vert = 0;

    // Player card: the six skill percentages (the match set-up screens write them too), and
    // the card's own working figures. TC, TD, TH and TS hold TC0..TC3, TD0..TD3, TH0..TH3
    // and TS0..TS3 (clear, drop, drive and serve drill, by level); TM holds TM0..TM15.
    int P_Clear = 0;
    int P_Drop = 0;
    int P_Drive = 0;
    int P_Serve = 0;
    int P_Speed = 0;
    int P_Stamina = 0;
    int NbMatchs = 0;
    int Rate = 0;
    int Ttotal = 0;
    int TMtotal = 0;
    std::array<int, 4> TC{};
    std::array<int, 4> TD{};
    std::array<int, 4> TH{};
    std::array<int, 4> TS{};
    std::array<int, 16> TM{};

    // Controls help: the page shown (0 to 2) and the help table, Tab_HELP[row][page]: row 0
    // the page's picture, rows 1 to 8 its text lines.
    int Curseur = 0;
    std::array<std::array<std::string, 3>, 9> Tab_HELP{};

    // Calls f(name, member) for every value, in one fixed order: dumps and hashes use it.
    template <class Self, class F>
    static void visit(Self& v, F&& f);
};

template <class Self, class F>
void GameValues::visit(Self& v, F&& f) {
    f("Player_Name", v.Player_Name);
    f("Pays_Player", v.Pays_Player);
    f("Pays_Abv", v.Pays_Abv);
    f("XP_Clear", v.XP_Clear);
    f("XP_Drop", v.XP_Drop);
    f("XP_Drive", v.XP_Drive);
    f("XP_Serve", v.XP_Serve);
    f("XP_Speed", v.XP_Speed);
    f("XP_Stamina", v.XP_Stamina);
    f("XP_General", v.XP_General);
    f("JO_Color", v.JO_Color);
    f("TAB_LOCK", v.TAB_LOCK);
    f("Player_Wins", v.Player_Wins);
    f("Player_Lost", v.Player_Lost);
    f("Player_T_Wins", v.Player_T_Wins);
    f("username", v.username);
    f("locale", v.locale);
    f("DEMO", v.DEMO);
    f("CPU_ADV", v.CPU_ADV);
    f("Pays_ADV", v.Pays_ADV);
    f("Pays_ADV_Abv", v.Pays_ADV_Abv);
    f("Pays_ADV_Flag", v.Pays_ADV_Flag);
    f("ADV_Color", v.ADV_Color);
    f("niveau_ADV", v.niveau_ADV);
    f("Clear_ADV", v.Clear_ADV);
    f("A_Drop", v.A_Drop);
    f("A_Drive", v.A_Drive);
    f("A_Stamina", v.A_Stamina);
    f("vitesse_ADV", v.vitesse_ADV);
    f("ADV_IA", v.ADV_IA);
    f("A_Serve", v.A_Serve);
    f("scorej", v.scorej);
    f("scoreadv", v.scoreadv);
    f("serviceover", v.serviceover);
    f("victory", v.victory);
    f("faute", v.faute);
    f("PointsMAX", v.PointsMAX);
    f("Open_Floor", v.Open_Floor);
    f("Old_Cligno", v.Old_Cligno);
    f("Cligno", v.Cligno);
    f("i_Coup", v.i_Coup);
    f("i_SO", v.i_SO);
    f("i_SO1", v.i_SO1);
    f("i_SO2", v.i_SO2);
    f("myTime", v.myTime);
    f("myTime1", v.myTime1);
    f("myTime2", v.myTime2);
    f("fanion_Hitbox_Circle", v.fanion_Hitbox_Circle);
    f("fanion_Hitbox_Circle_ADV", v.fanion_Hitbox_Circle_ADV);
    f("fanion_Hitbox_LineVORCO", v.fanion_Hitbox_LineVORCO);
    f("derniercoup", v.derniercoup);
    f("st1", v.st1);
    f("fanion", v.fanion);
    f("scoreIN", v.scoreIN);
    f("scoreOUT", v.scoreOUT);
    f("i_In", v.i_In);
    f("i_Out", v.i_Out);
    f("i_VO_Compteur", v.i_VO_Compteur);
    f("nb", v.nb);
    f("NB_LEVEL", v.NB_LEVEL);
    f("loterie_Serve", v.loterie_Serve);
    f("JO_stamina_depart", v.JO_stamina_depart);
    f("JO_stamina", v.JO_stamina);
    f("JO_stamina_ratio", v.JO_stamina_ratio);
    f("c_stamina_JO", v.c_stamina_JO);
    f("c_fatigue", v.c_fatigue);
    f("XP_Clear_Seuil", v.XP_Clear_Seuil);
    f("XP_Drop_Seuil", v.XP_Drop_Seuil);
    f("XP_Drive_Seuil", v.XP_Drive_Seuil);
    f("XP_Serve_Seuil", v.XP_Serve_Seuil);
    f("XP_Speed_Seuil", v.XP_Speed_Seuil);
    f("XP_Clear_Virtuel", v.XP_Clear_Virtuel);
    f("XP_Drop_Virtuel", v.XP_Drop_Virtuel);
    f("XP_Drive_Virtuel", v.XP_Drive_Virtuel);
    f("XP_Serve_Virtuel", v.XP_Serve_Virtuel);
    f("XP_Speed_Virtuel", v.XP_Speed_Virtuel);
    f("ADV_stamina_depart", v.ADV_stamina_depart);
    f("ADV_stamina", v.ADV_stamina);
    f("ADV_stamina_ratio", v.ADV_stamina_ratio);
    f("c_stamina_ADV", v.c_stamina_ADV);
    f("c_fatigue_ADV", v.c_fatigue_ADV);
    f("XP_ADV_Clear_Seuil", v.XP_ADV_Clear_Seuil);
    f("XP_ADV_Drop_Seuil", v.XP_ADV_Drop_Seuil);
    f("XP_ADV_Drive_Seuil", v.XP_ADV_Drive_Seuil);
    f("XP_ADV_Speed_Seuil", v.XP_ADV_Speed_Seuil);
    f("XP_ADV_Clear_Virtuel", v.XP_ADV_Clear_Virtuel);
    f("XP_ADV_Drop_Virtuel", v.XP_ADV_Drop_Virtuel);
    f("XP_ADV_Drive_Virtuel", v.XP_ADV_Drive_Virtuel);
    f("XP_ADV_Speed_Virtuel", v.XP_ADV_Speed_Virtuel);
    f("ADV_Hit_Damage", v.ADV_Hit_Damage);
    f("Y_Clear", v.Y_Clear);
    f("Y_Drop", v.Y_Drop);
    f("Y_Smash", v.Y_Smash);
    f("Y_Drop_serv", v.Y_Drop_serv);
    f("i_L1", v.i_L1);
    f("i_L2", v.i_L2);
    f("i_L3", v.i_L3);
    f("i_L4", v.i_L4);
    f("ADV_strategie", v.ADV_strategie);
    f("ADV_DEF_STRATEGIE", v.ADV_DEF_STRATEGIE);
    f("ADV_SERV_STRATEGIE", v.ADV_SERV_STRATEGIE);
    f("ADV_SERV_X", v.ADV_SERV_X);
    f("ADV_SERV_Y", v.ADV_SERV_Y);
    f("fanion_CC", v.fanion_CC);
    f("JO_Position", v.JO_Position);
    f("ADV_ANIM", v.ADV_ANIM);
    f("profondeur", v.profondeur);
    f("variation", v.variation);
    f("i_Pair", v.i_Pair);
    f("Joystick_Val", v.Joystick_Val);
    f("input", v.input);
    f("Rplus", v.Rplus);
    f("Rmoins", v.Rmoins);
    f("JO_Y_Drop", v.JO_Y_Drop);
    f("JO_Y_Smash", v.JO_Y_Smash);
    f("JO_Y_Clear", v.JO_Y_Clear);
    f("i_CFx", v.i_CFx);
    f("i_CFy", v.i_CFy);
    f("JO_Lim", v.JO_Lim);
    f("i_Serv", v.i_Serv);
    f("varjsf", v.varjsf);
    f("JO_Hit_Damage", v.JO_Hit_Damage);
    f("JO_ANIM", v.JO_ANIM);
    f("CTE", v.CTE);
    f("deltaX", v.deltaX);
    f("deltaY", v.deltaY);
    f("deltax", v.deltax);
    f("deltay", v.deltay);
    f("i_Disc", v.i_Disc);
    f("i_Timing", v.i_Timing);
    f("fanion_Timing", v.fanion_Timing);
    f("feu_vert", v.feu_vert);
    f("PLAYER_FLAG", v.PLAYER_FLAG);
    f("POINTS_FLAG", v.POINTS_FLAG);
    f("TAB_CPU", v.TAB_CPU);
    f("TAB_PLAYER", v.TAB_PLAYER);
    f("TAB_POINTS", v.TAB_POINTS);
    f("i_D", v.i_D);
    f("B_M", v.B_M);
    f("NB_FLAG", v.NB_FLAG);
    f("menu", v.menu);
    f("horz", v.horz);
    f("vert", v.vert);
    f("P_Clear", v.P_Clear);
    f("P_Drop", v.P_Drop);
    f("P_Drive", v.P_Drive);
    f("P_Serve", v.P_Serve);
    f("P_Speed", v.P_Speed);
    f("P_Stamina", v.P_Stamina);
    f("NbMatchs", v.NbMatchs);
    f("Rate", v.Rate);
    f("Ttotal", v.Ttotal);
    f("TMtotal", v.TMtotal);
    f("TC", v.TC);
    f("TD", v.TD);
    f("TH", v.TH);
    f("TS", v.TS);
    f("TM", v.TM);
    f("Curseur", v.Curseur);
    f("Tab_HELP", v.Tab_HELP);
}

}  // namespace state
