#pragma once

#include <array>
#include <string_view>

#include "runtime/assets.h"

namespace art {

struct FontEntry {
    std::string_view name;
    std::string_view family;  // a fontconfig pattern
    int size;                 // pixel size of the em; a line is about 1.17 times taller
};

// Every font the game names. Menu labels must fit from x 160 inside the 840-pixel screen.
inline constexpr std::array kFonts{
    FontEntry{"Font18_Accueil", "DejaVu Sans:bold", 64},  // "Tournament": 442 x 75
    FontEntry{"Font18_Start_Traduction", "DejaVu Sans", 32},
    // The player card and the skill bars.
    FontEntry{"font0", "DejaVu Sans:bold", 30},  // the country code, drawn at 1.6
    FontEntry{"font3", "DejaVu Sans:bold", 28},  // "WORLD SERIES 150 : " fits left of x 460
    FontEntry{"font9", "DejaVu Sans:bold", 22},
    // The training menu's gate texts: "Needs 1470 XP" fits between two level columns; the
    // bracket's "NEW ZEALAND Open" ends inside the screen from x 610.
    FontEntry{"font7", "DejaVu Sans:bold", 19},
    // The bracket's country codes: "SWE" ends left of the small flag, 40 px from the edge.
    FontEntry{"Font16", "DejaVu Sans:bold", 15},
    // Player creation: the name grid, its labels, the country and the typed name.
    FontEntry{"font5", "DejaVu Sans:bold", 38},  // a grid cell is 65 x 48
    // The controls help: its longest line must fit between x 25 and the screen's edge.
    FontEntry{"Font11", "DejaVu Sans:bold", 26},
    // Rally words: "TOO LATE" must fit a 140-pixel plate; the timing bar's legend.
    FontEntry{"font2", "DejaVu Sans:bold", 22},
    // The Open cards: "NEW ZEALAND Open" centred at x 605 ends inside the screen.
    FontEntry{"font10", "DejaVu Sans:bold", 40},
    // Baked into pictures.
    FontEntry{"Font_Art_Title", "DejaVu Sans:bold", 66},  // "BADMINTON": 458 wide
    FontEntry{"Font_Art_Tagline", "DejaVu Sans:bold", 26},
    FontEntry{"Font_Art_Button", "DejaVu Sans:bold", 52},  // "TOURNAMENT" in a 640 plate
    FontEntry{"Font_Art_Button_Small", "DejaVu Sans:bold", 34},
    FontEntry{"Font_Art_Label", "DejaVu Sans:bold", 21},
    FontEntry{"Font_Art_Menu_Title", "DejaVu Sans:bold", 76},  // "MAIN MENU": 492 wide
    FontEntry{"Font_Art_Stroke", "DejaVu Sans:bold", 23},      // "CLEAR" inside a 108 disc
    FontEntry{"Font_Art_Edit_Title", "DejaVu Sans:bold", 50},  // "NEW PLAYER" in 380
    FontEntry{"Font_Art_Edit_Button", "DejaVu Sans:bold", 36},
    FontEntry{"Font_Art_Edit_Tab", "DejaVu Sans:bold", 18},  // "QUICK PLAY" in a 156 tag
    FontEntry{"Font_Art_Flag", "DejaVu Sans:bold", 44},
    // The match: scoreboards (names and codes drawn at 1.3: an 11-letter name fits the
    // 175-pixel board), and the umpire's flyers and server markers baked into pictures.
    FontEntry{"Font14", "DejaVu Sans:bold", 15},
    FontEntry{"Font15", "DejaVu Sans:bold", 60},               // "30" inside an 88 x 87 box
    FontEntry{"font8", "DejaVu Sans:bold", 30},                // "LOST" left of the drill count
    FontEntry{"Font_Art_Flyer", "DejaVu Sans:bold", 54},       // "LOVE ALL" between shuttles
    FontEntry{"Font_Art_Flyer_Long", "DejaVu Sans:bold", 46},  // "SERVICE OVER" in 560
    FontEntry{"Font_Art_Flyer_End", "DejaVu Sans:bold", 64},
    FontEntry{"Font_Art_Marker", "DejaVu Sans:bold", 20},
};

void addFonts(runtime::Assets& assets);

}  // namespace art
