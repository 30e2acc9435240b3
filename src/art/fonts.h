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
    // Baked into pictures.
    FontEntry{"Font_Art_Title", "DejaVu Sans:bold", 76},
    FontEntry{"Font_Art_Tagline", "DejaVu Sans:bold", 26},
};

void addFonts(runtime::Assets& assets);

}  // namespace art
