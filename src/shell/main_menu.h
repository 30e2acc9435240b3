#pragma once

#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "shell/activities.h"
#include "shell/picture_button.h"
#include "state/game_object.h"

namespace shell {

// The career main menu's back button: the menu sound, the save, then the career home.
class PRINCIPAL_Back_Save : public PictureButton {
  public:
    static constexpr const char* kKind = "PRINCIPAL_Back_Save";
    PRINCIPAL_Back_Save() : PictureButton("Court_Back", "Court_Back_Press", "Snd_Menu_Valid") {}

  protected:
    void act() override;
};

// The quick-play main menu's controller: it only shows the quick-play tag.
class GESTION_MENU_PRINCIPAL_DEMO : public state::GameObject {
  public:
    static constexpr const char* kKind = "GESTION_MENU_PRINCIPAL_DEMO";
    void draw(runtime::Canvas& canvas) const override;
};

// The menus' title and the line under it; decorations that take no touch.
class MNPR2 : public state::GameObject {
  public:
    static constexpr const char* kKind = "MNPR2";
    void draw(runtime::Canvas& canvas) const override;
};

class MNPR4 : public state::GameObject {
  public:
    static constexpr const char* kKind = "MNPR4";
    void draw(runtime::Canvas& canvas) const override;
};

// The court backdrop under a menu.
class Menu_Backdrop : public state::GameObject {
  public:
    static constexpr const char* kKind = "Menu_Backdrop";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;
};

inline constexpr const char* kMainMenuScreen = "III_MENU_PRINCIPAL";
inline constexpr const char* kMainMenuDemoScreen = "III_MENU_PRINCIPAL_DEMO";

// The activities' buttons open the screens handed in.
void registerMainMenus(runtime::Catalog& catalog, const Activities& activities);

}  // namespace shell
