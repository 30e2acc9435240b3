#pragma once

#include "state/value_fields.h"

namespace state {

// Match_State: the score and what the last point decided.
struct MatchState {
    int scorej = 0;
    int scoreadv = 0;
    int serviceover = 0;
    int victory = 0;
    int faute = 0;
    int PointsMAX = 21;
    int Open_Floor = 0;
    int Old_Cligno = 0;
    int Cligno = 0;
    int i_Coup = 0;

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
