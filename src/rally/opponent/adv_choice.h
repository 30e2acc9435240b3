#pragma once

#include <string_view>

#include "rally/opponent/adv_tables.h"
#include "runtime/rng.h"

namespace rally {

// What the opponent does with the returned shuttle on a frame of waiting.
enum class AdvChoice { Wait, Smash, Middle, Low, Drive, Late, Idle };

// What the choice reads on that frame.
struct AdvSituation {
    int level = 1;                 // niveau_ADV
    std::string_view heightClass;  // the returned shuttle's
    bool inReach = false;          // fanion_Hitbox_Circle_ADV
    int cell = 0;                  // JO_Position
    int coin = 0;                  // ADV_strategie
    double staminaRatio = 100;     // ADV_stamina_ratio
    int faute = 0;
};

// On the line of the user's drive the level plays no part.
AdvChoice chooseOnLine(const AdvSituation& s);
// On the landing marker the choice goes by level and height class.
AdvChoice chooseOnMarker(const AdvSituation& s);

// The stroke a choice plays; none for waiting, the late pose and idling.
const AdvStroke* strokeFor(AdvChoice choice);

// Draws i_Coup for a stroke from the user's cell; returns false when the cell draws
// nothing (the landing x is then the cell's fixed lane).
bool drawLane(runtime::Rng& rng, AdvStrokeKind kind, int cell, double userX, int& iCoup);
// The landing x of a stroke from the user's cell and the drawn i_Coup.
double landingX(int cell, int iCoup);

// The skills the depths read, each less its fatigue penalty.
struct AdvSkills {
    double clear = 0;
    double drop = 0;
    double drive = 0;
};
struct AdvBaseDepths {
    double yClear = 1004;  // Y_Clear
    double yDrop = 790;    // Y_Drop
    double ySmash = 832;   // Y_Smash
};
// The y of the landing point of a stroke from the user's cell.
double landingY(AdvStrokeKind kind, int cell, int coin, const AdvSkills& skills,
                const AdvBaseDepths& base);
// The flight profile of a stroke from the user's cell: the middle and low strokes clear
// from the front and side cells and drop from the centre and the back row.
std::string_view strokeProfile(AdvStrokeKind kind, int cell);

// ADV_DEF_STRATEGIE drawn for a level; the value stays at level 0.
int drawRecovery(runtime::Rng& rng, int level, int current);

}  // namespace rally
