#pragma once

#include <array>
#include <string_view>

#include "state/game_values.h"

namespace shell {

constexpr int kHelpPages = 3;
constexpr int kHelpRows = 9;  // the page's picture, then its eight text lines

// One column of the help table: row 0 the picture, rows 1 to 8 the text lines. The trailing
// spaces are part of the texts.
using HelpPage = std::array<std::string_view, kHelpRows>;

inline constexpr std::array<HelpPage, kHelpPages> kHelpPageTexts{{
    {"HELP_Page_Clear", "Use the joystick to move your player", "AT SERVE: Make a long service",
     "DURING MATCH: If player is under a blue or",
     "green shuttlecock, a blue or green disc appears", "under player.   ",
     "Press 'CLEAR' button and hold the joystick to ",
     "direct the stroke. Release button when drop target", "is located where you wish to play."},
    {"HELP_Page_Drop", "Use the joystick to move your player",
     "AT SERVE: Select a long or a short service", "DURING MATCH: If player is under a blue or",
     "green shuttlecock, a blue or green disc appears", "under player.   ",
     "Press 'DROP' button and hold the joystick to ",
     "direct the stroke. Release button when drop target", "is located where you wish to play."},
    {"HELP_Page_Drive", "Use the joystick to move your player", "AT SERVE: Make a short service",
     "DURING MATCH: ", "Player under a red shuttlecock,",
     "Press 'DRIVE' button to make a Smash stroke.", "Player under a blue or green shuttlecock,",
     "Press 'DRIVE' button to make a Drive stroke.", "Hold Joystick to direct the stroke."},
}};

// Where each row is written: row 1 above the page's picture, rows 2 to 8 down the court.
struct HelpLinePlace {
    double x;
    double y;
};
inline constexpr std::array<HelpLinePlace, kHelpRows> kHelpLinePlaces{{
    {0, 0},  // row 0 is the picture
    {25, 125},
    {25, 500},
    {25, 600},
    {25, 700},
    {25, 800},
    {25, 900},
    {25, 1000},
    {25, 1100},
}};

// The page's picture is drawn centred here, at 0.8 times its size.
inline constexpr HelpLinePlace kHelpPicturePlace{407, 310};
constexpr double kHelpPictureScale = 0.8;

// Fills Tab_HELP, one column per page.
void fillHelpTable(state::GameValues& g);

}  // namespace shell
