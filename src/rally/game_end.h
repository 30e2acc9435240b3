#pragma once

namespace rally {

// The longest a game can run: whoever reaches this wins, lead or not.
constexpr int kScoreCap = 30;

// victory: who has won a game.
constexpr int kGameOn = 0;
constexpr int kOpponentWon = 1;
constexpr int kUserWon = 2;

// Who has won at these scores: a side with at least `pointsMax` and a lead of two, or a side
// at the cap. The opponent is asked first, as the match controller's update does.
constexpr int gameWinner(int scorej, int scoreadv, int pointsMax) {
    const auto wins = [pointsMax](int mine, int theirs) {
        return mine >= kScoreCap || (mine >= pointsMax && mine - theirs >= 2);
    };
    if (wins(scoreadv, scorej)) return kOpponentWon;
    if (wins(scorej, scoreadv)) return kUserWon;
    return kGameOn;
}

constexpr bool gameEnds(int scorej, int scoreadv, int pointsMax) {
    return gameWinner(scorej, scoreadv, pointsMax) != kGameOn;
}

}  // namespace rally
