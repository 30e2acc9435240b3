#include "tournament/roster_loading.h"

#include <algorithm>
#include <cstddef>

#include "shell/countries.h"
#include "tournament/rosters.h"

namespace tournament {

namespace {

constexpr int kDrawnRows = 30;
constexpr int kSwaps = 10;

std::size_t at(int row) {
    return static_cast<std::size_t>(row);
}

// A picked real number counts by its whole part.
std::size_t rowOf(double pick) {
    return static_cast<std::size_t>(std::clamp(static_cast<int>(pick), 0, kDrawnRows - 1));
}

}  // namespace

std::string rosterLabel(int row) {
    const int number = row + 1;
    return (number < 10 ? " " : "") + std::to_string(number) + ". ";
}

void loadRoster(state::GameValues& g) {
    // The selection screens hand over 0 to 15; anything else must still load a roster.
    const int open = std::clamp(g.shell.CPU_ADV, 0, state::kOpens - 1);
    const Roster& roster = Open_Rosters[at(open)];
    for (int r = 0; r < state::kBracketEntries; ++r) {
        state::Roster_Entry& e = g.tournament.HS[at(r)];
        e.label = rosterLabel(r);
        if (r == kUserRow) {
            e.flag = g.profile.Pays_Player;
            e.code = g.profile.Pays_Abv;
            e.name = g.profile.Player_Name;
            e.marker = kUserMarker;
            e.level = kOpenUserLevel[at(open)];
            e.outfit = g.profile.JO_Color;
            continue;
        }
        const RosterRow& row = roster[at(r)];
        e.flag = shell::flagOf(row.code);
        e.code = std::string(row.code);
        e.name = std::string(rosterSurname(row.name));
        e.marker = kComputerMarker;
        e.level = row.level;
        e.outfit = row.outfit;
    }
}

void drawBracketWith(state::Tournament& t, const std::function<double()>& pickRow) {
    t.G = 0;
    t.P = 0;
    t.SH.fill({});
    t.TT = t.HS;
    for (t.j = 0; t.j < kSwaps; ++t.j) {
        t.P = pickRow();
        const std::size_t p = rowOf(t.P);
        t.SH[p] = t.TT[p];
        t.G = pickRow();
        const std::size_t q = rowOf(t.G);
        t.TT[p] = t.TT[q];
        t.TT[q] = t.SH[p];
    }
}

void drawBracket(state::Tournament& t, runtime::Rng& rng) {
    // A seed of the generator's own, not of the clock: two draws differ, a seeded run
    // repeats.
    rng.reseed();
    drawBracketWith(t, [&rng] { return rng.real(0, kDrawnRows); });
}

}  // namespace tournament
