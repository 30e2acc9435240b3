#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "play/match_screens.h"
#include "state/values/tournament.h"
#include "support/harness.h"
#include "tournament/bracket_screens.h"

namespace bracket_test {

using Bracket = std::array<state::Roster_Entry, state::kBracketEntries>;

constexpr int kNoUser = -1;
constexpr const char* kUserName = "NOVA";

// A drawn bracket: entrant i is "E<i>" at level level(i); the user (marker 6) at userRow.
inline Bracket drawnBracket(int userRow, const std::function<int(int)>& level) {
    Bracket tt{};
    for (int i = 0; i < state::kBracketEntries; ++i) {
        auto& e = tt[static_cast<std::size_t>(i)];
        e.flag = 100 + i;
        e.code = "C" + std::to_string(i);
        e.name = i == userRow ? kUserName : "E" + std::to_string(i);
        e.marker = i == userRow ? 6 : 1;
        e.level = level(i);
        e.outfit = 1 + i % 6;
    }
    return tt;
}

// Levels that make every kind of pair: upper stronger, lower stronger, equal.
inline int mixedLevel(int i) {
    return 1 + (i * 7 + i / 3) % 4;
}

inline Bracket drawnBracket(int userRow) {
    return drawnBracket(userRow, mixedLevel);
}

constexpr std::array<const char*, 9> kSteppers{
    "ButtonTournoi_Init",    "ButtonTournoi2",      "ButtonTournoiQuarter",
    "ButtonTournoiQuarter2", "ButtonTournoiSemi",   "ButtonTournoiSemi2",
    "ButtonTournoiFinal",    "ButtonTournoiFinal2", "ButtonTournoiEnd"};

constexpr std::array<const char*, 5> kConfirms{"Confirm_Tournament", "Confirm_TournamentQuarter",
                                               "Confirm_TournamentSemi", "Confirm_TournamentFinal",
                                               "Confirm_TournamentEnd"};

// The one active step button, or "" for none.
inline std::string activeStepper(testing_support::Harness& h) {
    std::string found;
    int count = 0;
    for (const char* kind : kSteppers) {
        count += h.world().count(kind);
        if (h.world().exists(kind)) found = kind;
    }
    return count == 1 ? found : count == 0 ? "" : "several";
}

inline std::string activeConfirm(testing_support::Harness& h) {
    for (const char* kind : kConfirms) {
        if (h.world().exists(kind)) return kind;
    }
    return "";
}

// TOURNOI_Init with the given draw in place of the roster's.
inline void openBracket(testing_support::Harness& h, const Bracket& tt, state::PlayMode mode,
                        int open = 0) {
    h.values().shell.DEMO = mode;
    h.values().shell.CPU_ADV = open;
    h.values().profile.Player_Name = kUserName;
    h.world().enter(tournament::kBracketStartScreen);
    h.values().tournament.TT = tt;
    h.frames(1);
}

inline bool pressStepper(testing_support::Harness& h) {
    const std::string kind = activeStepper(h);
    if (kind.empty() || kind == "several") return false;
    return h.tapOn(kind);
}

// Confirms the user's match and ends it with the given result button, pressed at once.
inline bool playMatch(testing_support::Harness& h, bool userWins) {
    const std::string confirm = activeConfirm(h);
    if (confirm.empty() || !h.tapOn(confirm) || h.screen() != play::kTournamentMatchScreen)
        return false;
    const char* result = userWins ? "TOURNOI_Match_Victory" : "TOURNOI_Match_Lost";
    h.world().create(result, 497, 712);
    h.frames(1);
    return h.tapOn(result);
}

// Presses the step button until the user's confirm shows; false if it never does.
inline bool stepToUsersMatch(testing_support::Harness& h) {
    for (int i = 0; i < 40 && activeConfirm(h).empty(); ++i) {
        if (!pressStepper(h)) return false;
    }
    return !activeConfirm(h).empty();
}

struct Cursors {
    int n, j, k, m;
    bool operator==(const Cursors&) const = default;
};

inline Cursors cursors(const testing_support::Harness& h) {
    const auto& t = const_cast<testing_support::Harness&>(h).values().tournament;
    return {t.n, t.j, t.k, t.m};
}

inline std::ostream& operator<<(std::ostream& os, const Cursors& c) {
    return os << "n " << c.n << ", j " << c.j << ", k " << c.k << ", m " << c.m;
}

}  // namespace bracket_test
