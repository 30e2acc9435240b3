#pragma once

#include <string>

#include "runtime/canvas.h"
#include "shell/picture_button.h"
#include "state/game_object.h"

namespace drills {

// An intro panel: a picture telling the user what to do, until the first step on the spot.
class IntroPanel final : public state::GameObject {
  public:
    explicit IntroPanel(std::string look) : picture_(std::move(look)) {}
    void create() override;

  private:
    std::string picture_;
};

// Leaves a drill at any moment, to the main menu in career and to the quick training menu
// in quick play; nothing is counted, paid or saved.
class Practice_Quit final : public shell::PictureButton {
  public:
    static constexpr const char* kKind = "Practice_Quit";
    Practice_Quit() : PictureButton("Button_Quit", "Button_Quit_Press", "Snd_Menu_Valid") {}
    void create() override;

  protected:
    void act() override;
};

// The drills' floor and court, beneath everything else.
class Practice_Floor final : public state::GameObject {
  public:
    static constexpr const char* kKind = "Practice_Floor";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;
};

constexpr runtime::Vec2 kPracticeQuitAt{124, 52};

}  // namespace drills
