#pragma once

#include <string>

#include "state/game_object.h"

namespace shell {

// A button drawn as a picture: it shows its pressed picture while a pointer is over it, and
// a press plays its sound (if any) and acts at once.
class PictureButton : public state::GameObject {
  public:
    PictureButton(std::string normal, std::string pressed, std::string sound)
        : normal_(std::move(normal)), pressed_(std::move(pressed)), sound_(std::move(sound)) {}

    void create() override {
        touchable = true;
        picture = normal_;
        animSpeed = 0;
    }
    void onEnter() override { picture = pressed_; }
    void onLeave() override { picture = normal_; }
    void onPress() override {
        if (!sound_.empty()) world().sound().play(sound_, 10);
        act();
    }

  protected:
    virtual void act() {}

  private:
    std::string normal_;
    std::string pressed_;
    std::string sound_;
};

}  // namespace shell
