#pragma once

#include <array>

#include "runtime/canvas.h"
#include "runtime/catalog.h"
#include "shell/capped_add.h"
#include "shell/picture_button.h"
#include "state/game_object.h"

namespace challenge {

// The experience of each opponent's first win; every skill gains kBonusSkill besides.
inline constexpr std::array<int, 16> CPU_Bonus_XP{30,  35,  40,  45,  60,  70,  80,  90,
                                                  120, 140, 160, 180, 240, 280, 320, 360};
constexpr int kBonusSkill = 8;

// Each opponent's reward from its first-win flag: the full reward while the flag is 0, and
// nothing otherwise (a hand-edited cell holding anything but 0 never pays).
void fixRewards(state::GameValues& g);
// Adds the reward to the profile; a huge value stops at the largest int.
void payReward(state::GameValues& g, const state::Bonus_Entry& reward);
// The results' counts and amounts stop at the largest int.
using shell::addCapped;

// The frames between a result button's last press and its effects.
constexpr int kResultWait = 40;

// The career result overlay: fixes the rewards when the match opens, then shows the result.
class GEST_BONUS_MATCH_CHALLENGE final : public state::GameObject {
  public:
    static constexpr const char* kKind = "GEST_BONUS_MATCH_CHALLENGE";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;
};

// The quick-play result overlay: the texts only.
class GEST_BONUS_MATCH_CHALLENGE_DEMO final : public state::GameObject {
  public:
    static constexpr const char* kKind = "GEST_BONUS_MATCH_CHALLENGE_DEMO";
    void create() override;
    void draw(runtime::Canvas& canvas) const override;
};

// A result button: each press starts its wait again, and the wait's end settles the match
// once (in career: counts, pays and saves); after that the button takes no press.
class ResultButton : public shell::PictureButton {
  public:
    explicit ResultButton(int wait = kResultWait)
        : PictureButton("Bvert_XL", "Bvert_Press_XL", ""), wait_(wait) {}
    void create() override;
    void onTimer(int timer) override;
    bool settled() const { return settled_; }

  protected:
    void act() override;
    virtual void settle() = 0;

  private:
    int wait_;
    bool settled_ = false;
};

class MATCH_Return_MenuMatch_Lost final : public ResultButton {
  public:
    static constexpr const char* kKind = "MATCH_Return_MenuMatch_Lost";

  protected:
    void settle() override;
};

class MATCH_Return_MenuMatch_Vict final : public ResultButton {
  public:
    static constexpr const char* kKind = "MATCH_Return_MenuMatch_Vict";

  protected:
    void settle() override;
};

// Leaves the match at once; in career it counts a loss and saves it.
class Match_Quit final : public shell::PictureButton {
  public:
    static constexpr const char* kKind = "Match_Quit";
    Match_Quit() : PictureButton("Button_Quit", "Button_Quit_Press", "Snd_Menu_Valid") {}
    void create() override;

  protected:
    void act() override;

  private:
    bool left_ = false;
};

// Starts the screen again; counts nothing.
class Return_Match final : public shell::PictureButton {
  public:
    static constexpr const char* kKind = "Return_Match";
    Return_Match() : PictureButton("Button_Reset", "Button_Reset_Press", "Snd_Menu_Valid") {}
    void create() override;

  protected:
    void act() override;
};

void registerResults(runtime::Catalog& catalog);

}  // namespace challenge
