#pragma once

#include <string>

#include "shell/picture_button.h"

namespace tournament {

// A picture button whose press acts once, however many touches land on it: the screen it
// opens is on its way. Its sound, if any, comes with that one press.
class OnceButton : public shell::PictureButton {
  public:
    OnceButton(std::string normal, std::string pressed, std::string sound)
        : PictureButton(std::move(normal), std::move(pressed), ""), sound_(std::move(sound)) {}

    bool acted() const { return acted_; }

  protected:
    void act() final {
        if (acted_) return;
        acted_ = true;
        if (!sound_.empty()) world().sound().play(sound_, 10);
        actOnce();
    }
    virtual void actOnce() = 0;

  private:
    std::string sound_;
    bool acted_ = false;
};

}  // namespace tournament
