#pragma once

#include "state/values/match_state.h"

namespace rally {

// The longest a game can run: whoever reaches this wins, lead or not.
constexpr int kScoreCap = 30;

// Who has won at these scores: a side with at least `pointsMax` and a lead of two, or a side
// at the cap. The opponent is asked first, as the match controller's update does.
constexpr state::Victory gameWinner(int scorej, int scoreadv, int pointsMax) {
    const auto wins = [pointsMax](int mine, int theirs) {
        return mine >= kScoreCap || (mine >= pointsMax && mine - theirs >= 2);
    };
    if (wins(scoreadv, scorej)) return state::Victory::OpponentWon;
    if (wins(scorej, scoreadv)) return state::Victory::UserWon;
    return state::Victory::Running;
}

constexpr bool gameEnds(int scorej, int scoreadv, int pointsMax) {
    return gameWinner(scorej, scoreadv, pointsMax) != state::Victory::Running;
}

}  // namespace rally
