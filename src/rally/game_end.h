#pragma once

namespace rally {

// The longest a game can run: whoever reaches this wins, lead or not.
constexpr int kScoreCap = 30;

// Whether the game is over at these scores: a side with at least `pointsMax` and a lead of
// two, or a side at the cap.
constexpr bool gameEnds(int scorej, int scoreadv, int pointsMax) {
    const auto wins = [pointsMax](int mine, int theirs) {
        return mine >= kScoreCap || (mine >= pointsMax && mine - theirs >= 2);
    };
    return wins(scorej, scoreadv) || wins(scoreadv, scorej);
}

}  // namespace rally
