// The resets that several screens share clear exactly their members and leave the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "state/values/fatigue.h"
#include "state/values/match_state.h"

namespace {

using state::Fatigue;

struct FatigueReset {
    const char* name;
    void (Fatigue::*reset)();
    // The members this reset must bring to 0; the test expects the ones not listed here to keep
    // their values.
    std::vector<double Fatigue::*> cleared;
};

// The two lists differ in servePenalty alone, so rest() is also held to leaving that member as it
// was.
const FatigueReset kFatigueResets[] = {
    // The opponent's keeper: its serve members are never written.
    {"rest",
     &Fatigue::rest,
     {&Fatigue::effort, &Fatigue::clearPenalty, &Fatigue::dropPenalty, &Fatigue::drivePenalty,
      &Fatigue::speedPenalty}},
    // The user's keeper and the controls help.
    {"restWithServe",
     &Fatigue::restWithServe,
     {&Fatigue::effort, &Fatigue::clearPenalty, &Fatigue::dropPenalty, &Fatigue::drivePenalty,
      &Fatigue::servePenalty, &Fatigue::speedPenalty}},
};

TEST(SectionResets, FatigueRestClearsTheEffortAndItsPenaltiesOnly) {
    for (const FatigueReset& r : kFatigueResets) {
        Fatigue f;
        // Each member gets its position plus one, so index 0 holds 1 and index 4 holds 5. None
        // starts at 0, which makes a clearing visible.
        for (std::size_t i = 0; i < Fatigue::kMembers.size(); ++i) {
            f.*Fatigue::kMembers[i] = static_cast<double>(i + 1);
        }
        (f.*r.reset)();
        for (std::size_t i = 0; i < Fatigue::kMembers.size(); ++i) {
            // Pointers to members are equal only when they name the same member. A listed one must
            // now be 0, while an unlisted one at index 6 must still hold 7.
            const bool cleared =
                std::ranges::find(r.cleared, Fatigue::kMembers[i]) != r.cleared.end();
            EXPECT_EQ(f.*Fatigue::kMembers[i], cleared ? 0 : static_cast<double>(i + 1))
                << r.name << " member " << i;
        }
    }
}

TEST(SectionResets, ClearingTheResultLeavesTheScore) {
    // Each field starts away from 0, None or Running, so a reset that touches too much shows up
    // below. Designated initializers must follow the order in which MatchState declares its
    // fields.
    state::MatchState match{.scorej = 7,
                            .scoreadv = 9,
                            .serviceover = state::ServiceOver::UserServes,
                            .victory = state::Victory::OpponentWon,
                            .faute = 1,
                            .PointsMAX = 11,
                            .Open_Floor = 3,
                            .Old_Cligno = 2,
                            .Cligno = 1,
                            .i_Coup = 425};
    match.clearResult();
    EXPECT_EQ(match.serviceover, state::ServiceOver::None);
    EXPECT_EQ(match.victory, state::Victory::Running);
    EXPECT_EQ(match.scorej, 7);
    EXPECT_EQ(match.scoreadv, 9);
    EXPECT_EQ(match.faute, 1);
    EXPECT_EQ(match.PointsMAX, 11);
    EXPECT_EQ(match.Open_Floor, 3);
    EXPECT_EQ(match.Old_Cligno, 2);
    EXPECT_EQ(match.Cligno, 1);
    EXPECT_EQ(match.i_Coup, 425);
}

}  // namespace
