#pragma once

#include "runtime/catalog.h"
#include "shell/picture_button.h"
#include "state/game_values.h"

namespace challenge {

// The opponent of a row into ADV_Setup, all but its Serve skill.
void handOffOpponent(state::GameValues& g, const state::CPU_Entry& row);
// A preset's code, flag, outfit and six skills over the profile's values in memory; the
// experience total and the names stay.
void writePresetOverProfile(state::GameValues& g, const state::CPU_Entry& row);
// A preset player into the user's side, over the profile's values in memory.
void handOffPreset(state::GameValues& g, const state::CPU_Entry& row);

// The career PLAY: opens the match only against an opponent the experience has opened.
class Confirm_Menu_Match final : public shell::PictureButton {
  public:
    static constexpr const char* kKind = "Confirm_Menu_Match";
    Confirm_Menu_Match() : PictureButton("PLAY", "PLAY_Press", "Snd_Menu_Valid") {}

  protected:
    void act() override;
};

// The quick-play PLAY: the chosen preset against the chosen opponent, to the chosen length.
class Confirm_Menu_Match_Demo final : public shell::PictureButton {
  public:
    static constexpr const char* kKind = "Confirm_Menu_Match_Demo";
    Confirm_Menu_Match_Demo() : PictureButton("PLAY", "PLAY_Press", "Snd_Menu_Valid") {}

  protected:
    void act() override;
};

void registerHandOff(runtime::Catalog& catalog);

}  // namespace challenge
