#pragma once

#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "shell/picture_button.h"
#include "state/game_object.h"

namespace challenge {

// The lower panel of both setup screens is drawn this far down.
constexpr int kPanelOffset = 340;

// The career opponent choice: prepares the table on entry and draws the whole screen.
class GESTION_MENU_MATCH final : public state::GameObject {
  public:
    static constexpr const char* kKind = "GESTION_MENU_MATCH";
    void create() override;
    void step() override;
    void draw(runtime::Canvas& canvas) override;

  private:
    double clock_ = 0;
};

// The quick-play match setup: preset player, preset opponent, game length.
class GESTION_MENU_MATCH_DEMO final : public state::GameObject {
  public:
    static constexpr const char* kKind = "GESTION_MENU_MATCH_DEMO";
    void create() override;
    void step() override;
    void draw(runtime::Canvas& canvas) override;

  private:
    double clock_ = 0;
};

// The career screen's way back: one of the profile's save points.
class Return_Menu_Match final : public shell::PictureButton {
  public:
    static constexpr const char* kKind = "Return_Menu_Match";
    Return_Menu_Match() : PictureButton("BACK_Match", "BACK_Match_Press", "Snd_Menu_Valid") {}

  protected:
    void act() override;
};

// What entering either setup screen resets.
void resetChoice(state::GameValues& g);

void registerSetupScreens(runtime::Catalog& catalog);

}  // namespace challenge
