#pragma once

#include "runtime/catalog.h"
#include "shell/main_menu.h"
#include "shell/picture_button.h"
#include "shell/player_creation_rules.h"

namespace shell {

// A touch arrow of the name grid: one step; the grid settles the cursor in the same frame.
class CursorArrow : public PictureButton {
  public:
    CursorArrow(const char* normal, const char* pressed, CursorMove move)
        : PictureButton(normal, pressed, "Snd_Menu_Select"), move_(move) {}

  protected:
    void act() override;

  private:
    CursorMove move_;
};

class EDIT_Name_Left : public CursorArrow {
  public:
    static constexpr const char* kKind = "EDIT_Name_Left";
    EDIT_Name_Left()
        : CursorArrow("MATCH_Arrow_Left", "MATCH_Arrow_Left_Press", CursorMove::Left) {}
};

class EDIT_Name_Right : public CursorArrow {
  public:
    static constexpr const char* kKind = "EDIT_Name_Right";
    EDIT_Name_Right()
        : CursorArrow("MATCH_Arrow_Right", "MATCH_Arrow_Right_Press", CursorMove::Right) {}
};

class EDIT_Name_Up : public CursorArrow {
  public:
    static constexpr const char* kKind = "EDIT_Name_Up";
    EDIT_Name_Up() : CursorArrow("EDIT_Arrow_High", "EDIT_ArrowHigh_Press", CursorMove::Up) {}
};

class EDIT_Name_Down : public CursorArrow {
  public:
    static constexpr const char* kKind = "EDIT_Name_Down";
    EDIT_Name_Down() : CursorArrow("EDIT_Arrow_Down", "EDIT_Arrow_Down_Press", CursorMove::Down) {}
};

// Select, touch form.
class EDIT_Valid : public PictureButton {
  public:
    static constexpr const char* kKind = "EDIT_Valid";
    EDIT_Valid() : PictureButton("VALID", "VALID_Press", "Snd_Menu_Valid") {}

  protected:
    void act() override;
};

// The country arrows: one row along the table; at its ends only the sound.
class CountryArrow : public PictureButton {
  public:
    CountryArrow(const char* normal, const char* pressed, int delta)
        : PictureButton(normal, pressed, "Snd_Menu_Select"), delta_(delta) {}

  protected:
    void act() override;

  private:
    int delta_;
};

class MATCH_BArrow_Left_Flag : public CountryArrow {
  public:
    static constexpr const char* kKind = "MATCH_BArrow_Left_Flag";
    MATCH_BArrow_Left_Flag() : CountryArrow("MATCH_Arrow_Left", "MATCH_Arrow_Left_Press", -1) {}
};

class MATCH_BArrow_Right_Flag : public CountryArrow {
  public:
    static constexpr const char* kKind = "MATCH_BArrow_Right_Flag";
    MATCH_BArrow_Right_Flag() : CountryArrow("MATCH_Arrow_Right", "MATCH_Arrow_Right_Press", 1) {}
};

// The commit: a new player, then the main menu.
class EDIT_Confirm_obj : public PictureButton {
  public:
    static constexpr const char* kKind = "EDIT_Confirm_obj";
    EDIT_Confirm_obj() : PictureButton("EDIT_Confirm", "EDIT_Confirm_Press", "Snd_Menu_Valid") {}

  protected:
    void act() override;
    virtual int xpSpeed() const { return 0; }
    virtual const char* mainMenu() const { return kMainMenuScreen; }
};

// Quick play starts with some speed and goes to its own main menu.
class EDIT_Confirm_obj_Demo : public EDIT_Confirm_obj {
  public:
    static constexpr const char* kKind = "EDIT_Confirm_obj_Demo";

  protected:
    int xpSpeed() const override { return 60; }
    const char* mainMenu() const override { return kMainMenuDemoScreen; }
};

// Back to the career home; the profile stays as it was.
class EDIT_RETURN : public PictureButton {
  public:
    static constexpr const char* kKind = "EDIT_RETURN";
    EDIT_RETURN()
        : PictureButton("EDIT_Return_Accueil", "EDIT_Return_Accueil_Press", "Snd_Menu_Valid") {}

  protected:
    void act() override;
};

void addPlayerCreationButtons(runtime::Catalog& catalog);

}  // namespace shell
