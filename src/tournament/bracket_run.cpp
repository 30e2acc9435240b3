/*
 * Runs the knockout as two walks over the tables in the tournament state. Round 1 reads pairs of
 * TT and writes winners to TAB_RESULT; the later rounds read pairs of those winners and append
 * further ones to the same table. Deciding and advancing are separate calls, so a pair must be
 * decided before the cursors leave it.
 */
#include "tournament/bracket_run.h"

#include <cstddef>

namespace tournament {

namespace {

template <class Row>
const Row& at(const std::array<Row, state::kBracketEntries>& rows, int i) {
    return rows[static_cast<std::size_t>(i)];
}
template <class Row>
Row& at(std::array<Row, state::kBracketResults>& rows, int i) {
    return rows[static_cast<std::size_t>(i)];
}
template <class Row>
const Row& at(const std::array<Row, state::kBracketResults>& rows, int i) {
    return rows[static_cast<std::size_t>(i)];
}

constexpr bool resultRow(int i) {
    return i >= 0 && i < state::kBracketResults;
}

Side sideOf(int upperMarker, int lowerMarker) {
    if (isUser(upperMarker)) return kUpper;
    if (isUser(lowerMarker)) return kLower;
    return kNoUser;
}

}  // namespace

void resetBracket(state::Tournament& t) {
    t.n = 0;
    t.j = 0;
    t.k = 0;
    t.m = kFirstLaterRow;
    t.TAB_RESULT = {};
}

state::Result_Entry resultOf(const state::Roster_Entry& e) {
    return {.name = e.name,
            .flag = e.flag,
            .level = e.level,
            .marker = e.marker,
            .code = e.code,
            .outfit = e.outfit};
}

bool roundOneInRange(const state::Tournament& t) {
    // An even n keeps the pairs aligned: 30 is the last valid value, reading rows 30 and 31.
    return t.n >= 0 && t.n + 1 < state::kBracketEntries && t.n % 2 == 0 && resultRow(t.j);
}

Side userInRoundOne(const state::Tournament& t) {
    if (!roundOneInRange(t)) return kNoUser;
    return sideOf(at(t.TT, t.n).marker, at(t.TT, t.n + 1).marker);
}

// Compares levels alone, even when the user is in the pair; `userInRoundOne` tells a caller that
// beforehand.
void decideRoundOne(state::Tournament& t) {
    if (!roundOneInRange(t)) return;
    const state::Roster_Entry& upper = at(t.TT, t.n);
    const state::Roster_Entry& lower = at(t.TT, t.n + 1);
    // Ties go to the upper entrant.
    at(t.TAB_RESULT, t.j) = resultOf(upper.level >= lower.level ? upper : lower);
}

bool advanceRoundOne(state::Tournament& t) {
    // Leaving the last pair still returns true, with n at 32 and j at 16; the next call returns
    // false.
    if (t.n >= kRoundOneEnd) return false;
    t.n += 2;
    t.j += 1;
    return true;
}

bool laterInRange(const state::Tournament& t) {
    // Both source rows must lie before the target row, so a decision never overwrites its own
    // input.
    return t.k >= 0 && resultRow(t.k + 1) && t.k + 1 < t.m && resultRow(t.m);
}

Side userInLaterRound(const state::Tournament& t) {
    if (!laterInRange(t)) return kNoUser;
    return sideOf(at(t.TAB_RESULT, t.k).marker, at(t.TAB_RESULT, t.k + 1).marker);
}

void decideLaterRound(state::Tournament& t) {
    if (!laterInRange(t)) return;
    const state::Result_Entry& upper = at(t.TAB_RESULT, t.k);
    const state::Result_Entry& lower = at(t.TAB_RESULT, t.k + 1);
    // The whole row is copied, marker included, which lets the user be found again in the next
    // round.
    at(t.TAB_RESULT, t.m) = upper.level >= lower.level ? upper : lower;
}

bool advanceLaterRound(state::Tournament& t) {
    // The final is the last pair: once row 30 is the target the run goes no further.
    if (t.m >= kChampionRow || !laterInRange(t)) return false;
    t.k += 2;
    t.m += 1;
    t.j += 1;
    return true;
}

}  // namespace tournament
