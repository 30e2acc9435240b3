#pragma once

#include <optional>

#include "shell/picture_button.h"

namespace shell {

// One menu button: its pictures, the screen a press opens, and the play mode it sets when
// it comes into being (none: it leaves DEMO alone).
struct MenuButtonEntry {
    const char* kind;
    const char* normal;
    const char* pressed;
    const char* opens;
    std::optional<state::PlayMode> demoOnCreate{};
};

// A picture button that plays the menu sound and opens its screen at once. A screen that is
// not built yet is ignored by the world, so the button then only sounds.
template <const MenuButtonEntry& S>
class MenuButton : public PictureButton {
  public:
    static constexpr const char* kKind = S.kind;

    MenuButton() : PictureButton(S.normal, S.pressed, "Snd_Menu_Valid") {}

    void create() override {
        PictureButton::create();
        if (S.demoOnCreate) values().shell.DEMO = *S.demoOnCreate;
    }

  protected:
    void act() override { world().goTo(S.opens); }
};

}  // namespace shell
