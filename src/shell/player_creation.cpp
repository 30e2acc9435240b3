/*
 * Builds the player creation screen and its quick-play twin and draws their still parts. One
 * function lays out both screens from one button table, swapping only the controller and the
 * confirm button. The controller's draw reads the chosen row, NB_FLAG, which the country arrows
 * change in the shared game values; the name grid is left to Name_Input, a separate object on the
 * same screen.
 */
#include "shell/player_creation.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "shell/countries.h"
#include "shell/player_creation_buttons.h"
#include "shell/player_creation_grid.h"

namespace shell {

namespace {

constexpr runtime::Color kTextColor{255, 255, 255, 255};

// Where the buttons stand: the country arrows beside the flag, confirm and return between
// the name field and the grid, the cursor arrows and VALID along the bottom.
struct Place {
    const char* kind;
    double x;
    double y;
};
constexpr std::array<Place, 9> kButtons{{
    {EDIT_Name_Left::kKind, 92, 1402},
    {EDIT_Name_Up::kKind, 204, 1402},
    {EDIT_Name_Down::kKind, 316, 1402},
    {EDIT_Name_Right::kKind, 428, 1402},
    {EDIT_Valid::kKind, 644, 1402},
    {MATCH_BArrow_Left_Flag::kKind, 190, 380},
    {MATCH_BArrow_Right_Flag::kKind, 610, 380},
    {EDIT_Confirm_obj::kKind, 420, 790},
    {EDIT_RETURN::kKind, 420, 930},
}};

runtime::Screen creationScreen(const char* name, const char* controller, const char* confirm) {
    runtime::Screen screen;
    screen.name = name;
    screen.objects.push_back({controller, 0, 0});
    screen.objects.push_back({Name_Input::kKind, 0, 0});
    for (const Place& p : kButtons) {
        // Compared through string_view by content, since == on two const char* would compare
        // addresses. For quick play the entry at (420, 790) becomes EDIT_Confirm_obj_Demo, and the
        // other eight go in unchanged.
        const bool isConfirm = std::string_view(p.kind) == EDIT_Confirm_obj::kKind;
        screen.objects.push_back({isConfirm ? confirm : p.kind, p.x, p.y});
    }
    return screen;
}

}  // namespace

void GESTION_EDIT_PLAYER::create() {
    // The quick-play twin inherits this, so both screens start at the first country row whenever
    // their controller is created.
    values().creation.NB_FLAG = 0;
}

void GESTION_EDIT_PLAYER::draw(runtime::Canvas& canvas) const {
    const auto& g = values();
    const double w = world().width();
    const double h = world().height();
    canvas.picture(runtime::PictureDraw{"BG_Menu", 0, 0, 0});
    canvas.picture(runtime::PictureDraw{"EDIT_Keyboard", 0, w / 2, h - 222});
    if (quickPlay()) canvas.picture(runtime::PictureDraw{"T_Demo", 0, 150, 50});

    // The clamp covers only this read and writes nothing back: a row of -1 would draw row 0 while
    // NB_FLAG stays -1.
    const CountryRow& country =
        Country_Table[static_cast<std::size_t>(std::clamp(g.creation.NB_FLAG, 0, kCountries - 1))];
    canvas.picture(runtime::PictureDraw{"Titre_Edit_Player", 0, 420, 80});
    canvas.picture(runtime::PictureDraw{"Titre_Country_vert", 0, 100, 200});
    runtime::TextStyle name;
    name.font = "font5";
    name.color = kTextColor;
    name.align = runtime::Align::Center;
    canvas.text(400, 220, country.TAB_NAME_PAYS, name);
    canvas.picture(runtime::PictureDraw{flagPicture(country.TAB_PAYS), 0, 400, 380, 2, 2});
    canvas.picture(runtime::PictureDraw{"EDIT_Name", 0, 100, 560});
}

void registerPlayerCreation(runtime::Catalog& catalog) {
    catalog.addKind<GESTION_EDIT_PLAYER>();
    catalog.addKind<GESTION_EDIT_PLAYER_DEMO>();
    catalog.addKind<Name_Input>();
    addPlayerCreationButtons(catalog);
    catalog.addScreen(
        creationScreen(kPlayerCreationScreen, GESTION_EDIT_PLAYER::kKind, EDIT_Confirm_obj::kKind));
    catalog.addScreen(creationScreen(kPlayerCreationDemoScreen, GESTION_EDIT_PLAYER_DEMO::kKind,
                                     EDIT_Confirm_obj_Demo::kKind));
}

}  // namespace shell
