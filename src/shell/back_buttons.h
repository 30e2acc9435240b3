#pragma once

#include "runtime/catalog.h"
#include "shell/picture_button.h"

namespace shell {

// The career screens' way back to the main menu: at once, without a sound, saving nothing.
class Return final : public PictureButton {
  public:
    static constexpr const char* kKind = "Return";
    Return() : PictureButton("B_RETURN", "B_RETURN_S", "") {}
    void create() override;

  protected:
    void act() override;
};

// The quick-play screens' way back to the start screen; it writes nothing.
class Return_Training_Demo final : public PictureButton {
  public:
    static constexpr const char* kKind = "Return_Training_Demo";
    Return_Training_Demo() : PictureButton("BACK_Match", "BACK_Match_Press", "Snd_Menu_Valid") {}
    void create() override;

  protected:
    void act() override;
};

void registerBackButtons(runtime::Catalog& catalog);

}  // namespace shell
