#pragma once

#include "runtime/catalog.h"
#include "shell/picture_button.h"
#include "state/game_values.h"

namespace challenge {

// Back: down by one, resting at 0. Cycle: up by one, from the last choice back to 0; a
// value outside the choices starts again at 0.
enum class Step { Back, Cycle };

constexpr int stepped(int value, int choices, Step step) {
    if (step == Step::Back) return value > 0 ? (value < choices ? value : choices) - 1 : 0;
    return value >= 0 && value < choices - 1 ? value + 1 : 0;
}

// A button that steps one game-wide choice, with the selection tick.
struct SelectorEntry {
    const char* kind;
    const char* normal;
    const char* pressed;
    int& (*value)(state::GameValues&);
    int choices;
    Step step;
};

template <const SelectorEntry& S>
class Selector final : public shell::PictureButton {
  public:
    static constexpr const char* kKind = S.kind;
    Selector() : PictureButton(S.normal, S.pressed, "Snd_Menu_Select") {}

  protected:
    void act() override {
        int& v = S.value(values());
        v = stepped(v, S.choices, S.step);
    }
};

// The choices the selectors step.
inline constexpr auto kCpuAdv = [](state::GameValues& g) -> int& { return g.shell.CPU_ADV; };
inline constexpr auto kPlayerFlag = [](state::GameValues& g) -> int& {
    return g.challenge.PLAYER_FLAG;
};
inline constexpr auto kPointsFlag = [](state::GameValues& g) -> int& {
    return g.challenge.POINTS_FLAG;
};

// clang-format off
inline constexpr SelectorEntry kArrowLeftAdv{"MATCH_BArrow_Left_Adv", "MATCH_Arrow_Left",
    "MATCH_Arrow_Left_Press", kCpuAdv, 16, Step::Back};
// The career screen's forward selector, stepping like the tournament's Open selector.
inline constexpr SelectorEntry kArrowRightAdv{"MATCH_BArrow_Right_Adv", "MATCH_Arrow_Right",
    "MATCH_Arrow_Right_Press", kCpuAdv, 16, Step::Cycle};
inline constexpr SelectorEntry kSelectCpuDemo{"MATCH_Select_CPU_Demo", "CHANGE_Orange",
    "CHANGE_Orange_Press", kCpuAdv, 3, Step::Cycle};
// These two stand on the quick-play tournament screen as well.
inline constexpr SelectorEntry kSelectPlayer{"MATCH_Select_Player", "CHANGE_Lime",
    "CHANGE_Lime_Press", kPlayerFlag, 3, Step::Cycle};
inline constexpr SelectorEntry kSelectPoints{"MATCH_Select_Points", "CHANGE_Points",
    "CHANGE_Points_Press", kPointsFlag, 3, Step::Cycle};
// clang-format on

using MATCH_BArrow_Left_Adv = Selector<kArrowLeftAdv>;
using MATCH_BArrow_Right_Adv = Selector<kArrowRightAdv>;
using MATCH_Select_CPU_Demo = Selector<kSelectCpuDemo>;
using MATCH_Select_Player = Selector<kSelectPlayer>;
using MATCH_Select_Points = Selector<kSelectPoints>;

void registerSelectors(runtime::Catalog& catalog);

}  // namespace challenge
