#pragma once

#include <optional>

#include "shell/picture_button.h"

namespace shell {

// One menu button: its pictures and the play mode it sets when it comes into being (none: it
// leaves DEMO alone). The screen a press opens is handed in at its registration.
struct MenuButtonEntry {
    const char* kind;
    const char* normal;
    const char* pressed;
    std::optional<state::PlayMode> demoOnCreate{};
};

// A picture button that plays the menu sound and opens its screen at once.
template <const MenuButtonEntry& S>
class MenuButton : public PictureButton {
  public:
    static constexpr const char* kKind = S.kind;

    explicit MenuButton(const char* opens)
        : PictureButton(S.normal, S.pressed, "Snd_Menu_Valid"), opens_(opens) {}

    void create() override {
        PictureButton::create();
        if (S.demoOnCreate) values().shell.DEMO = *S.demoOnCreate;
    }

  protected:
    void act() override { world().goTo(opens_); }

  private:
    const char* opens_;
};

}  // namespace shell
