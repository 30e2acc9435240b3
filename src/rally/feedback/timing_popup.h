#pragma once

#include <string_view>

#include "rally/feedback/timing.h"
#include "runtime/canvas.h"
#include "runtime/color.h"
#include "state/game_object.h"

namespace rally {

// One timing word as it shows beside the player.
struct PopupLook {
    TimingWord word;
    std::string_view kind;
    std::string_view text;
    runtime::Color colour;
    double textTop;  // from the player's y
};

// How long a word stays, in frames.
constexpr int kPopupFrames = 30;

const PopupLook& popupLook(TimingWord word);

// A timing word: drawn beside the player, wherever it was made, for 30 frames.
class TimingPopup : public state::GameObject {
  public:
    static constexpr int kEndTimer = 0;

    void create() override;
    void draw(runtime::Canvas&) override {}
    void drawOverlay(runtime::Canvas& canvas) override;
    void onTimer(int index) override;

  protected:
    explicit TimingPopup(TimingWord word) : word_(word) {}

  private:
    TimingWord word_;
};

class Timing_Perfect final : public TimingPopup {
  public:
    static constexpr const char* kKind = "Timing_Perfect";
    Timing_Perfect() : TimingPopup(TimingWord::Perfect) {}
};

class Timing_Good final : public TimingPopup {
  public:
    static constexpr const char* kKind = "Timing_Good";
    Timing_Good() : TimingPopup(TimingWord::Good) {}
};

class Timing_Soon final : public TimingPopup {
  public:
    static constexpr const char* kKind = "Timing_Soon";
    Timing_Soon() : TimingPopup(TimingWord::Soon) {}
};

class Timing_Late final : public TimingPopup {
  public:
    static constexpr const char* kKind = "Timing_Late";
    Timing_Late() : TimingPopup(TimingWord::Late) {}
};

}  // namespace rally
