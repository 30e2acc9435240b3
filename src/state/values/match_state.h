#pragma once

#include <iosfwd>

#include "state/value_fields.h"

namespace state {

// serviceover: who serves next, once a point is settled.
enum class ServiceOver : int { None = 0, OpponentServes = 1, UserServes = 2 };
// victory: who won the game; on a drill, OpponentWon is the drill lost and UserWon won.
enum class Victory : int { Running = 0, OpponentWon = 1, UserWon = 2 };

// Both print their game number.
std::ostream& operator<<(std::ostream& os, ServiceOver s);
std::ostream& operator<<(std::ostream& os, Victory v);

// Match_State: the score and what the last point decided.
struct MatchState {
    int scorej = 0;
    int scoreadv = 0;
    ServiceOver serviceover = ServiceOver::None;
    Victory victory = Victory::Running;
    int faute = 0;
    int PointsMAX = 21;
    int Open_Floor = 0;
    int Old_Cligno = 0;
    int Cligno = 0;
    int i_Coup = 0;

    // Nothing won and no serve pending.
    constexpr void clearResult() {
        victory = Victory::Running;
        serviceover = ServiceOver::None;
    }

    template <class F>
    static constexpr void fields(F&& f) {
        f("scorej", &MatchState::scorej);
        f("scoreadv", &MatchState::scoreadv);
        f("serviceover", &MatchState::serviceover);
        f("victory", &MatchState::victory);
        f("faute", &MatchState::faute);
        f("PointsMAX", &MatchState::PointsMAX);
        f("Open_Floor", &MatchState::Open_Floor);
        f("Old_Cligno", &MatchState::Old_Cligno);
        f("Cligno", &MatchState::Cligno);
        f("i_Coup", &MatchState::i_Coup);
    }
};

}  // namespace state
