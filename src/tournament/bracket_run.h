#pragma once

#include "state/values/tournament.h"

namespace tournament {

// The bracket's cursors walk 16 round-1 pairs of TT, then 15 pairs of TAB_RESULT rows (k,
// k + 1) into row m; these keep every read and write inside the two tables.
constexpr int kRoundOneEnd = state::kBracketEntries;  // n once round 1 is complete
constexpr int kFirstLaterRow = 16;                    // m of the first round-2 match
constexpr int kChampionRow = state::kBracketResults - 1;

// Which side of a pair holds the user: 0 neither, 1 the upper entrant, 2 the lower one.
enum Side { kNoUser = 0, kUpper = 1, kLower = 2 };

constexpr bool isUser(int marker) {
    return marker > 2;
}

// The cursors of a fresh bracket and an empty TAB_RESULT.
void resetBracket(state::Tournament& t);

// Round 1: the pair of TT rows n, n + 1, decided into TAB_RESULT row j.
bool roundOneInRange(const state::Tournament& t);
Side userInRoundOne(const state::Tournament& t);
void decideRoundOne(state::Tournament& t);
// n + 2, j + 1 while round 1 lasts; false once it is complete.
bool advanceRoundOne(state::Tournament& t);

// Rounds 2 to 5: TAB_RESULT rows k, k + 1 decided into row m.
bool laterInRange(const state::Tournament& t);
Side userInLaterRound(const state::Tournament& t);
void decideLaterRound(state::Tournament& t);
// k + 2, m + 1, j + 1 up to the final; false once the cursor stands on it.
bool advanceLaterRound(state::Tournament& t);

// A round-1 entrant as a decided winner.
state::Result_Entry resultOf(const state::Roster_Entry& e);

}  // namespace tournament
